#pragma once

#include <filesystem>
#include <string>
#include <string_view>
#include <vector>

namespace bake {

/// The tree of sources. Files are named by their path inside it, as in "stages/drive/road.svg".
class Content {
public:
    explicit Content(std::filesystem::path root);

    /// The sources whose names end so, sorted.
    std::vector<std::string> files(std::string_view ending = "") const;
    bool has(const std::string& file) const;
    std::string read(const std::string& file) const;
    std::filesystem::path path(const std::string& file) const { return root / file; }

    /// The name of a file or folder given on the command line; empty for the root itself.
    std::string name_of(const std::filesystem::path& path) const;

private:
    std::filesystem::path root;
    std::vector<std::string> names;
};

} // namespace bake
