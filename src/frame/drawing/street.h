// The street behind the grown-ups' pages: its life over the still picture, and the sun.
#pragma once

#include "platform/world/world.h"

#include <string_view>

class Backdrop;

/// `life` is the rig that moves over the still picture, and the sun keeps to the camera's top-left
/// corner. Both are made at the picture's depth, and so behind whatever the page makes after it.
/// Gives the street's life.
Backdrop& create_street_life(World& world, Vec2 centre, double depth, std::string_view life);
