#pragma once

#include "core/files.h"
#include "package.h"

#include <gtest/gtest.h>
#include <nlohmann/json.hpp>

#include <algorithm>
#include <cstdlib>

namespace bake {

/// A throwaway content tree, with a cache and a package of its own.
class Workshop {
public:
    Workshop() = default;
    Workshop(const Workshop&) = delete;
    ~Workshop() { std::filesystem::remove_all(root); }

    void write(const std::string& file, std::string_view text) const {
        write_file(root / "content" / file, text);
    }

    /// Writes an SVG whose `body` starts on line 2.
    void draw(const std::string& file, const std::string& body) const {
        write(file, "<svg>\n" + body + "\n</svg>");
    }

    /// The sorted labels of the jobs that had to run.
    std::vector<std::string> bake() const {
        auto labels = bake_package(Content{root / "content"}, Cache{root / "cache"},
                                   {root / "out/package", root / "out/generated"});
        std::ranges::sort(labels);
        return labels;
    }

    /// What the bake objects to; empty if nothing.
    std::string complaint() const {
        try {
            bake();
            return "";
        } catch (const std::exception& error) {
            return error.what();
        }
    }

    nlohmann::json catalog() const {
        return nlohmann::json::parse(read_file(root / "out/package/catalog.json"));
    }

    /// The package's files and the headers, by their paths under out/.
    std::map<std::string, std::string> outputs() const {
        std::map<std::string, std::string> files;
        for (const std::string& file : files_under(root / "out"))
            if (file != "generated/baked.txt")
                files[file] = read_file(root / "out" / file);
        return files;
    }

    const std::filesystem::path root = mkdtemp((testing::TempDir() + "bake-XXXXXX").data());
};

} // namespace bake
