// The position in a looping animation, and what moving it passes.
#pragma once

#include "platform/skeleton/skeleton.h"
#include "platform/skeleton/skeleton_data.h"

namespace rigging {

class Playhead {
public:
    explicit Playhead(const Animation* animation = nullptr) : playing(animation) {}

    /// Null when there is nothing to play.
    const Animation* animation() const { return playing; }
    double frame() const { return position; }

    /// Passes no events. The length itself is the final pose; anything beyond it wraps.
    void jump_to(double frame);
    /// The events at the start of a pass come with the first move into it, and so not at all if whoever
    /// hears of the end of the pass before changes the animation.
    Skeleton::Passed advance(double speed);

private:
    const Animation* playing;
    double position = 0;
    bool pass_is_new = false;
    bool going_back = false;
};

} // namespace rigging
