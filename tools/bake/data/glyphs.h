#pragma once

#include "core/error.h"

#include <string_view>

namespace bake {

/// Throws at the first character of a UTF-8 text that none of the game's fonts can draw.
void check_glyphs(std::string_view text, const std::string& file);

} // namespace bake
