// The garage in which vehicles are mended: the service stage and the mulcher's repair break stand in it.
#pragma once

#include "platform/math/geometry.h"

/// The point of the garage's picture, from its top-left corner, that stands at the middle of the view.
inline constexpr Vec2 garage_origin{990, 550};
