/*
 * Checks a name's text before joining it to a folder; testing and reading both go through that
 * check.
 */
#include "platform/storage/files.h"

#include <filesystem>
#include <fstream>

namespace fs = std::filesystem;

std::optional<std::string> path_inside(const std::string& folder, std::string_view name) {
    const fs::path relative(name);
    // C file calls would stop at a null character, and joining an absolute path would discard
    // `folder`.
    if (name.empty() || name.find('\0') != std::string_view::npos || relative.has_root_path())
        return std::nullopt;
    // Whole steps are compared: "a..b" passes, "a/../b" does not.
    for (const fs::path& step : relative)
        if (step == "..")
            return std::nullopt;
    return (folder / relative).string();
}

bool file_exists_inside(const std::string& folder, std::string_view name) {
    const auto path = path_inside(folder, name);
    std::error_code error;
    return path && fs::is_regular_file(*path, error);
}

std::optional<std::string> read_file_inside(const std::string& folder, std::string_view name) {
    const auto path = path_inside(folder, name);
    if (!path)
        return std::nullopt;
    std::error_code error;
    const auto size = fs::file_size(*path, error);
    if (error)
        return std::nullopt;
    std::string bytes(size, '\0');
    // A short read fails, so no zero-padded tail is returned.
    if (!std::ifstream(*path, std::ios::binary).read(bytes.data(), std::streamsize(size)))
        return std::nullopt;
    return bytes;
}
