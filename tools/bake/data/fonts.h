#pragma once

#include "core/content.h"
#include "core/job.h"

namespace bake {

/// Where the system keeps one of the package's fonts, such as "fonts/Comfortaa-Bold.ttf".
std::string installed_font(std::string_view packaged);

/// Copies the game's fonts into the package.
std::vector<Job> plan_fonts(const Content& content);

} // namespace bake
