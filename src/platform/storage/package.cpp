/*
 * Serves files from one folder and loads its catalog, which may be read ahead on another thread. A
 * single static slot carries that read from `read_catalog_ahead` to the next package of the same
 * folder; any other package reads the catalog itself.
 */
#include "platform/storage/package.h"

#include "platform/log.h"
#include "platform/start_error.h"
#include "platform/storage/files.h"

#include <future>
#include <mutex>
#include <system_error>

namespace {

constexpr std::string_view catalog_file = "catalog.json";

std::optional<Value> read_catalog(const std::string& folder) {
    const auto bytes = read_file_inside(folder, catalog_file);
    return bytes ? Value::parse(*bytes) : std::nullopt;
}

/// The catalog being read ahead, and the folder it is of.
struct ReadAhead {
    std::mutex lock;
    std::string folder;
    std::future<std::optional<Value>> catalog;

    // The outer optional is empty when nothing was read ahead for this folder, the inner one when
    // the read found no sound catalog.
    std::optional<std::optional<Value>> take(const std::string& of) {
        const std::scoped_lock taking(lock);
        if (!catalog.valid() || folder != of)
            return std::nullopt;
        // Waits for the thread if need be, and leaves `catalog` invalid, so a result is taken only
        // once.
        return catalog.get();
    }
};

ReadAhead& read_ahead() {
    static ReadAhead ahead;
    return ahead;
}

} // namespace

void Package::read_catalog_ahead(std::string folder) {
    ReadAhead& ahead = read_ahead();
    const std::scoped_lock starting(ahead.lock);
    try {
        // `async` copies `folder` for the thread, so moving it below does not disturb the read.
        ahead.catalog = std::async(std::launch::async, read_catalog, folder);
    } catch (const std::system_error&) {
        return; // The package reads its catalog itself, as it opens.
    }
    ahead.folder = std::move(folder);
}

Package::Package(std::string package_folder, const Log& log) : folder(std::move(package_folder)), log(log) {
    auto read = read_ahead().take(folder);
    // A read ahead that failed is not tried again: it gives an empty catalog and ends in the throw
    // below.
    auto catalog = read ? std::move(*read) : read_json(catalog_file);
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

std::optional<std::string> Package::read_quietly(std::string_view path) const {
    return read_file_inside(folder, path);
}

std::optional<Value> Package::read_json(std::string_view path) const {
    // A file that is absent and one that does not parse are logged alike.
    const auto bytes = read_file_inside(folder, path);
    auto value = bytes ? Value::parse(*bytes) : std::nullopt;
    if (!value)
        log.missing(path);
    return value;
}
