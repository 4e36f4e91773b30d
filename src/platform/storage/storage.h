// The game's own files, in the user's data folder.
#pragma once

#include "platform/storage/value.h"

class Log;

/// A write replaces the file in one stroke; one that fails leaves the earlier file whole, writes a
/// debug line and answers false. A name that would leave the folder names no file.
class Storage {
public:
    Storage(std::string folder, const Log& log);

    bool exists(std::string_view name) const;
    std::optional<std::string> read(std::string_view name) const;
    bool write(std::string_view name, std::string_view bytes);
    /// Makes the folder and those above it, inside the data folder. False, with a debug line, when it
    /// cannot be made there.
    bool make_folder(std::string_view name);
    /// For journals; unlike `write`, it is not flushed to the disk.
    bool append(std::string_view name, std::string_view bytes);

    /// A protected map file carries a checksum; a missing or damaged one loads as nothing.
    std::optional<Value::Map> load_map(std::string_view name) const;
    /// Before it is replaced, a sound file is kept beside it as "NAME.previous".
    bool save_map(std::string_view name, const Value::Map& map);
    /// For the file's owner, as it starts: like `load_map`, but a file that is there and cannot be
    /// read or fails its check is moved aside as "NAME.damaged" (then ".damaged.2" and so on), and the
    /// save before it stands in. Either writes a debug line.
    std::optional<Value::Map> recover_map(std::string_view name);

private:
    std::string folder;
    const Log& log;
};
