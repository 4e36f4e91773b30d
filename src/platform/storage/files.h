// What the package and the data folder have in common: files that lie inside one folder.
#pragma once

#include <optional>
#include <string>
#include <string_view>

/// Nothing when `name` is empty or absolute, or climbs with "..".
std::optional<std::string> path_inside(const std::string& folder, std::string_view name);

bool file_exists_inside(const std::string& folder, std::string_view name);
std::optional<std::string> read_file_inside(const std::string& folder, std::string_view name);
