/*
 * Puts a held object at the finger, then lets the limits correct that position.
 */
#include "frame/touch/drag.h"

#include "frame/actor.h"

void Drag::take(Game& game) {
    tap_sound.play(game, tap);
    holding = true;
    held_for = 0;
}

bool Drag::follow(Actor& dragged, Vec2 finger) {
    // With `still_frames` at 3, the first three calls after a take return false and the fourth
    // moves it.
    if (!holding || ++held_for <= still_frames)
        return false;
    dragged.position = finger;
    if (limits)
        limits(dragged);
    return true;
}
