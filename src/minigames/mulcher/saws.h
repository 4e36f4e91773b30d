// The two saws on a mulcher's skeleton.
#pragma once

#include "frame/actor.h"

inline constexpr double saw_scale = 1.65;
inline constexpr std::string_view big_saw_slot = "curcle_1";
inline constexpr std::string_view small_saw_slot = "curcle_2";

void fit_saws(Entity& mulcher, Sprite big, Sprite small);
