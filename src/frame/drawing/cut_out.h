// Drawing only what lies inside a rectangle of the scene, as a scene's picture that must not spill past the
// camera's edge or onto the banner.
#pragma once

#include "platform/graphics/painter.h"

/// Set its rectangle `v_rect` (left, top, right, bottom, in scene units) after taking it up.
inline constexpr Shader shd_rectCutOut{"shd_rectCutOut", R"(
uniform vec4 v_rect;
vec4 shade() {
    bool inside = all(greaterThanEqual(scene_position, v_rect.xy)) && all(lessThanEqual(scene_position, v_rect.zw));
    return inside ? sprite_colour() : vec4(0.0);
}
)"};
