// The street behind the grown-ups' pages: its life over the still picture, and the sun.
#pragma once

#include "platform/world/world.h"

/// Made at the picture's depth, and so behind whatever the page makes after it. Without traffic, only
/// the sun, which keeps to the camera's top-left corner.
void create_street_life(World& world, Vec2 centre, double depth, bool with_traffic);
