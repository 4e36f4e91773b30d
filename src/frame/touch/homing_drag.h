// A thing that the child drags out of its place, and that glides back there when it is let go where it
// does nothing: a part in the assembly's band, a tool on the garage's shelf, a chore on the pump's board.
#pragma once

#include "frame/motion/slide.h"

#include <functional>
#include <utility>

class Actor;

class HomingDrag {
public:
    /// Moves what is dragged to where it may be: in view, off the banner and the home button.
    using Limits = std::function<void(Actor&)>;

    HomingDrag(const Curve& glide_curve, double glide_speed, Limits limits)
        : HomingDrag(glide_curve, glide_speed, 0, std::move(limits)) {}
    /// A finger that has just taken it is followed only after `still_frames`.
    HomingDrag(const Curve& glide_curve, double glide_speed, Frames still_frames, Limits limits)
        : glide(glide_curve, glide_speed), limits(std::move(limits)), still_frames(still_frames) {}

    bool held() const { return holding; }
    bool gliding() const { return glide.moving(); }

    /// The finger has it. A glide home stops where it is.
    void take();
    /// Puts `dragged` under the finger, within the limits. False while it keeps still.
    bool follow(Actor& dragged, Vec2 finger);
    /// True if it was held.
    bool let_go() { return std::exchange(holding, false); }

    /// From where it is, whether or not it was held.
    void glide_home(Vec2 from, Vec2 home) { glide.start(from, home); }
    void stop_gliding() { glide.stop(); }
    /// Keeps a glide under way on its time, towards a home that has moved.
    void steer(Vec2 home) { glide.redirect(glide.source(), home); }
    /// Moves a glide on by a frame. True in the frame of arrival, which puts it exactly at home.
    bool step(Vec2& position) { return glide.step(position); }

private:
    Glide glide;
    Limits limits;
    Frames still_frames;
    Frames held_for = 0;
    bool holding = false;
};
