#pragma once

#include <filesystem>
#include <string>
#include <string_view>
#include <vector>

namespace bake {

std::string read_file(const std::filesystem::path& path);

/// Makes the folder if need be. Nobody ever sees the file half written.
void write_file(const std::filesystem::path& path, std::string_view bytes);

/// Leaves a file that already holds these bytes alone, so that its date stays.
void update_file(const std::filesystem::path& path, std::string_view bytes);

/// The relative paths of all files under a folder, sorted; none if there is no such folder.
std::vector<std::string> files_under(const std::filesystem::path& folder);

} // namespace bake
