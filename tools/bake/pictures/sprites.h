#pragma once

#include "pictures/design.h"

namespace bake::pictures {

/// Bakes a source's sprites onto shared pages, with their catalog entries and constants.
Job atlas_job(const std::string& file, std::vector<Design> designs);

/// Bakes a sprite named "spr/x.png" onto the page "spr/x".
Job lone_sprite_job(const std::string& file, Design design);

} // namespace bake::pictures
