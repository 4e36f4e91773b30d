// The read-only files that ship with the game.
#pragma once

#include "platform/storage/value.h"

class Log;

/// Paths are relative to the package, and one that would leave it names no file.
class Package {
public:
    /// Throws `StartError` when `folder` holds no package.
    Package(std::string folder, const Log& log);

    /// Starts reading the catalog of the package in `folder` on a thread of its own, for the next package
    /// made of that folder to take: the game reads it while its window opens.
    static void read_catalog_ahead(std::string folder);

    bool exists(std::string_view path) const;
    /// These two log a file that cannot be had as missing.
    std::optional<std::string> read(std::string_view path) const;
    std::optional<Value> read_json(std::string_view path) const;
    /// Logs nothing, and so may be called on any thread.
    std::optional<std::string> read_quietly(std::string_view path) const;

    /// The bake's index of sprites, skeletons and sounds.
    const Value& catalog() const { return index; }

private:
    std::string folder;
    const Log& log;
    Value index;
};
