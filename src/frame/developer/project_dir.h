// Where the desktop level editors write their data sources back.
#pragma once

#include <filesystem>

/// The developers' working copy of the project, as it was when the game was built. Only the desktop's
/// level editors use it; phones never write there.
std::filesystem::path get_project_dir();
