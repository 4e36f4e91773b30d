// The read-only files that ship with the game.
#pragma once

#include "platform/storage/value.h"

class Log;

/// Paths are relative to the package, and one that would leave it names no file.
class Package {
public:
    /// Throws `StartError` when `folder` holds no package.
    Package(std::string folder, const Log& log);

    bool exists(std::string_view path) const;
    /// These two log a file that cannot be had as missing.
    std::optional<std::string> read(std::string_view path) const;
    std::optional<Value> read_json(std::string_view path) const;

    /// The bake's index of sprites, skeletons and sounds.
    const Value& catalog() const { return index; }

private:
    std::string folder;
    const Log& log;
    Value index;
};
