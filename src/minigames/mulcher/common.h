// What all the entities of the mulcher's two scenes rely on.
#pragma once

#include "frame/actor.h"

/// The entity of a type that the scene has exactly one of, from its set-up to its end.
template <class T>
T& the(const Entity& asker) {
    return *asker.world().first<T>();
}

/// Vehicles take 50 frames to drive in or out.
inline constexpr double drive_speed = 0.02;

/// The music steps back for the voice and the saws while either scene lasts.
void lower_music(Game& game);
void restore_music(Game& game);

/// Puts a big and a small saw on a mulcher's skeleton.
void fit_saws(Entity& mulcher, Sprite big, Sprite small);
inline constexpr double saw_scale = 1.65;
inline constexpr std::string_view big_saw_slot = "curcle_1";
inline constexpr std::string_view small_saw_slot = "curcle_2";
