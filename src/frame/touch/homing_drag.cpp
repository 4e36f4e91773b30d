/*
 * Restarts the frame count and ends a glide on being taken, then follows the finger once
 * `still_frames` have passed.
 */
#include "frame/touch/homing_drag.h"

#include "frame/actor.h"

void HomingDrag::take() {
    holding = true;
    held_for = 0;
    stop_gliding();
}

bool HomingDrag::follow(Actor& dragged, Vec2 finger) {
    if (!holding || ++held_for <= still_frames)
        return false;
    dragged.position = finger;
    if (limits)
        limits(dragged);
    return true;
}
