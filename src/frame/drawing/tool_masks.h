// Where the welder's and the cutter's masks lie on their pictures, which the help hand's copies show too.
#pragma once

#include "platform/math/geometry.h"

/// From the tool's position, before its scale.
inline constexpr Vec2 welder_mask_offset{80, -50};
inline constexpr Vec2 cutter_mask_offset{-80, -50};
