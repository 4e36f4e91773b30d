#include "platform/storage/package.h"

#include "platform/log.h"
#include "platform/start_error.h"
#include "platform/storage/files.h"

Package::Package(std::string package_folder, const Log& log) : folder(std::move(package_folder)), log(log) {
    auto catalog = read_json("catalog.json");
    if (!catalog || !catalog->is_map())
        throw StartError("the game's package is missing or damaged: " + folder);
    index = std::move(*catalog);
}

bool Package::exists(std::string_view path) const {
    return file_exists_inside(folder, path);
}

std::optional<std::string> Package::read(std::string_view path) const {
    auto bytes = read_file_inside(folder, path);
    if (!bytes)
        log.missing(path);
    return bytes;
}

std::optional<Value> Package::read_json(std::string_view path) const {
    const auto bytes = read_file_inside(folder, path);
    auto value = bytes ? Value::parse(*bytes) : std::nullopt;
    if (!value)
        log.missing(path);
    return value;
}
