// The controllers that live through every scene change.
#pragma once

#include "platform/math/geometry.h"

class Game;

inline constexpr Vec2 controllers_place{-1000, 0};

/// Makes them all but `mediation`, in the order in which they rely on one another.
void create_persistent_controllers(Game& game);
