// How a sprite or a skeleton is drawn.
#pragma once

#include "platform/math/colour.h"
#include "platform/math/geometry.h"

/// What becomes of a picture's own colours. Changing it costs no draw call.
enum class Paint {
    normal, ///< multiplied by the tint
    flat,   ///< replaced by the tint: a silhouette
    grey,   ///< desaturated, then multiplied by the tint
};

struct Look {
    double frame = 0; ///< rounded down, and wrapped to the sprite's frames
    Vec2 scale{1, 1};
    double angle = 0;
    Colour tint;
    double alpha = 1; ///< held within 0..1
    Paint paint = Paint::normal;
};
