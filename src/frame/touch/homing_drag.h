// A drag that glides back to its place when it is let go where it does nothing, such as a thing that
// waits on a panel at the view's edge.
#pragma once

#include "frame/motion/slide.h"
#include "frame/touch/drag.h"

class HomingDrag : public Drag {
public:
    HomingDrag(const Curve& glide_curve, double glide_speed, Drag drag)
        : Drag(std::move(drag)), glide(glide_curve, glide_speed) {}

    bool gliding() const { return glide.moving(); }

    /// A glide home stops where it is.
    void take(Game& game) {
        Drag::take(game);
        stop_gliding();
    }

    /// From where it is, whether or not it was held.
    void glide_home(Vec2 from, Vec2 home) { glide.start(from, home); }
    void stop_gliding() { glide.stop(); }
    /// Keeps a glide under way on its time, towards a home that has moved.
    void steer(Vec2 home) { glide.redirect(glide.source(), home); }
    /// Moves a glide on by a frame. True in the frame of arrival, which puts it exactly at home.
    bool step(Vec2& position) { return glide.step(position); }

private:
    Glide glide;
};
