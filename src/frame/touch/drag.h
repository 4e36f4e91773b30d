// Something that the child picks up and moves about: it follows the finger, within limits.
#pragma once

#include "frame/audio/solo_sound.h"

#include <functional>
#include <utility>

class Actor;

class Drag {
public:
    /// Moves what is dragged to where it may be: in view, off the banner and the home button.
    using Limits = std::function<void(Actor&)>;

    /// `tap` sounds when it is taken. A finger that has just taken it is followed only after `still_frames`.
    Drag(Sound tap, Frames still_frames, Limits limits)
        : tap(tap), limits(std::move(limits)), still_frames(still_frames) {}
    Drag(Sound tap, Limits limits) : Drag(tap, 0, std::move(limits)) {}

    bool held() const { return holding; }

    void take(Game& game);
    /// Puts `dragged` under the finger, within the limits. False while it is not held, or keeps still.
    bool follow(Actor& dragged, Vec2 finger);
    /// True if it was held.
    bool let_go() { return std::exchange(holding, false); }

private:
    Sound tap;
    SoloSound tap_sound;
    Limits limits;
    Frames still_frames;
    Frames held_for = 0;
    bool holding = false;
};
