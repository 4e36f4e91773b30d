// The game's package as the player's device might hold it after a bad copy: links to the real files,
// but for a few that are damaged or missing.
#pragma once

#include "temporary_folder.h"

#include <filesystem>
#include <fstream>
#include <map>
#include <optional>
#include <string>

class DamagedPackage : private TemporaryFolder {
public:
    /// Each change gives a path's new bytes, or nothing to leave it out.
    using Changes = std::map<std::string, std::optional<std::string>>;

    DamagedPackage(const std::string& original, const Changes& changes) {
        namespace fs = std::filesystem;
        const fs::path copy = folder();
        link_all(original, copy);
        for (const auto& [path, bytes] : changes) {
            fs::path real = copy;
            for (const fs::path& step : fs::path(path).parent_path()) {
                real /= step;
                if (fs::is_symlink(real)) {
                    const fs::path target = fs::read_symlink(real);
                    fs::remove(real);
                    fs::create_directory(real);
                    link_all(target, real);
                }
            }
            fs::remove(copy / path);
            if (bytes)
                std::ofstream(copy / path, std::ios::binary) << *bytes;
        }
    }

    std::string folder() const { return path() + "/package"; }

private:
    static void link_all(const std::filesystem::path& from, const std::filesystem::path& to) {
        std::filesystem::create_directories(to);
        for (const auto& entry : std::filesystem::directory_iterator(from))
            std::filesystem::create_symlink(entry.path(), to / entry.path().filename());
    }
};
