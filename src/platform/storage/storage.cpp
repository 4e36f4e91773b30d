/*
 * Keeps the game's files in the data folder and reports failures through results and debug lines.
 * `write` completes a new file beside the old one and renames it over. Maps carry a hash of their
 * JSON: `save_map` sets the last sound version aside before writing, `load_map` accepts only a
 * matching file, and `recover_map` moves a bad one away and turns to the version before it.
 */
#include "platform/storage/storage.h"

#include "platform/assets.h"
#include "platform/log.h"
#include "platform/storage/files.h"

#include <fmt/core.h>

#include <cerrno>
#include <cstdio>
#include <cstring>
#include <filesystem>
#include <unistd.h>

namespace {

/// A protected map file is this line, then the map as JSON.
std::string map_heading(std::string_view json) {
    // The hash covers the JSON alone, as 16 hex digits padded with zeros. A change to this format
    // or to `hash_name` would make every map already saved unsound.
    return fmt::format("map 1 {:016x}\n", hash_name(json));
}

enum class Writing { replace_durably, append };

bool write_file(const std::string& path, std::string_view bytes, Writing writing) {
    std::FILE* file = std::fopen(path.c_str(), writing == Writing::append ? "ab" : "wb");
    if (!file)
        return false;
    // `fwrite` reports 0 for an empty block, so no bytes count as written without calling it.
    bool written = bytes.empty() || std::fwrite(bytes.data(), bytes.size(), 1, file) == 1;
    // `fflush` hands the library's buffer to the system and must come first, as `fsync` only
    // covers what the system already has.
    if (writing == Writing::replace_durably)
        written = written && std::fflush(file) == 0 && fsync(fileno(file)) == 0;
    // `fclose` stands first so that the file is closed even after a failed write. For an append,
    // buffered bytes may only fail here.
    return std::fclose(file) == 0 && written;
}

std::optional<Value::Map> sound_map(std::string_view bytes) {
    const std::size_t heading_end = bytes.find('\n');
    if (heading_end == std::string_view::npos)
        return std::nullopt;
    const std::string_view json = bytes.substr(heading_end + 1);
    // The heading is worked out anew from the JSON that is there, so a cut or altered file no
    // longer matches its first line.
    if (!bytes.starts_with(map_heading(json)))
        return std::nullopt;
    const auto value = Value::parse(json);
    if (!value || !value->is_map())
        return std::nullopt;
    return value->map();
}

std::string previous_of(std::string_view name) {
    return std::string(name) + ".previous";
}

/// The first of "NAME.damaged", "NAME.damaged.2"... that is free; the last of them once all are taken.
std::string aside_path(const std::string& path) {
    // Twenty files in all: ".damaged", then ".damaged.2" to ".damaged.20". The last name is
    // returned unchecked, and the caller's rename then replaces what it held.
    constexpr int most_kept = 20;
    std::string aside = path + ".damaged";
    for (int number = 2; number <= most_kept; ++number) {
        std::error_code error;
        // `symlink_status` does not follow links, so a link that leads nowhere still counts as
        // taken.
        if (!std::filesystem::exists(std::filesystem::symlink_status(aside, error)))
            break;
        aside = fmt::format("{}.damaged.{}", path, number);
    }
    return aside;
}

bool report_failure(const Log& log, std::string_view name) {
    // Reads `errno`, so callers must come here before another call can change it.
    log.debug(fmt::format("could not save {}: {}", name, std::strerror(errno)));
    return false;
}

} // namespace

Storage::Storage(std::string data_folder, const Log& log) : folder(std::move(data_folder)), log(log) {
    // A folder that cannot be made shows later, as saves that fail.
    std::error_code ignored;
    std::filesystem::create_directories(folder, ignored);
}

bool Storage::exists(std::string_view name) const {
    return file_exists_inside(folder, name);
}

std::optional<std::string> Storage::read(std::string_view name) const {
    return read_file_inside(folder, name);
}

bool Storage::write(std::string_view name, std::string_view bytes) {
    // `path_inside` does not set `errno` when it refuses a name; without this the report would
    // show a leftover error.
    errno = EINVAL;
    const auto path = path_inside(folder, name);
    if (!path)
        return report_failure(log, name);
    // In the same folder as the target, so that the rename stays within one file system and
    // replaces the old file in one step.
    const std::string aside = *path + ".new";
    if (write_file(aside, bytes, Writing::replace_durably) && std::rename(aside.c_str(), path->c_str()) == 0)
        return true;
    // Reported before `unlink`, which may overwrite `errno`.
    report_failure(log, name);
    unlink(aside.c_str());
    return false;
}

bool Storage::make_folder(std::string_view name) {
    const auto path = path_inside(folder, name);
    if (!path) {
        log.debug(fmt::format("could not make the folder {}: it would lie outside", name));
        return false;
    }
    std::error_code error;
    std::filesystem::create_directories(*path, error);
    std::error_code unused;
    // What stands there decides, not `error`: a folder that already existed is a success.
    if (std::filesystem::is_directory(*path, unused))
        return true;
    log.debug(fmt::format("could not make the folder {}: {}", name,
                          error ? error.message() : "something else stands there"));
    return false;
}

bool Storage::append(std::string_view name, std::string_view bytes) {
    errno = EINVAL;
    const auto path = path_inside(folder, name);
    // Adds to the file in place, creating it if needed, without the sync and rename of `write`.
    return (path && write_file(*path, bytes, Writing::append)) || report_failure(log, name);
}

std::optional<Value::Map> Storage::load_map(std::string_view name) const {
    const auto bytes = read(name);
    return bytes ? sound_map(*bytes) : std::nullopt;
}

bool Storage::save_map(std::string_view name, const Value::Map& map) {
    const std::string json = Value(map).json();
    const std::string bytes = map_heading(json) + json;
    // Only a sound and different version becomes the previous one. Saving A, B and B again leaves
    // A there, and a damaged file cannot push out a good one.
    if (const auto earlier = read(name); earlier && *earlier != bytes && sound_map(*earlier))
        write(previous_of(name), *earlier);
    return write(name, bytes);
}

std::optional<Value::Map> Storage::recover_map(std::string_view name) {
    const auto path = path_inside(folder, name);
    if (!path)
        return std::nullopt;
    // A sound file is returned as it is, with nothing moved or logged.
    if (const auto bytes = read(name))
        if (auto map = sound_map(*bytes))
            return map;
    std::error_code error;
    // No file at all means nothing was saved under this name: nothing is logged, and the previous
    // version is not consulted.
    if (!std::filesystem::exists(std::filesystem::symlink_status(*path, error)))
        return std::nullopt;

    const std::string aside = aside_path(*path);
    // With the bad file out of the way, the next `save_map` finds nothing earlier and leaves the
    // previous version alone. A failed move is only logged, and recovery goes on.
    if (std::rename(path->c_str(), aside.c_str()) == 0)
        log.debug(fmt::format("{} could not be read and was moved aside to {}", name, aside));
    else
        log.debug(fmt::format("{} could not be read, nor moved aside: {}", name, std::strerror(errno)));
    // The earlier map is returned but not written back under `name`; that takes another save.
    const auto previous = read(previous_of(name));
    auto map = previous ? sound_map(*previous) : std::nullopt;
    log.debug(map ? fmt::format("{} was taken up from the save before it", name)
                  : fmt::format("{} had no sound save before it and starts afresh", name));
    return map;
}
