// A panel at an edge of the view that slides between two fixed places: out of sight, and in view.
#pragma once

#include "frame/motion/slide.h"

/// Every request heads for one of the two places, so that no run of them can walk the panel off the
/// screen. `panel.slide_in(position.x)`, and in every step `if (panel.step(position.x)) arrive();`.
class EdgeSlide {
public:
    EdgeSlide(const Curve& curve, double curve_speed, double out_x, double in_x)
        : slide(curve, curve_speed), out_x(out_x), in_x(in_x) {}

    /// From `x`, where the panel is now. A slide under way starts again from there; a panel at rest where it
    /// is sent stays at rest.
    void slide_in(double x) { head_for(x, in_x); }
    void slide_out(double x) { head_for(x, out_x); }

    /// Moves `x` on by a frame. True in the frame of arrival, which puts it exactly on its place.
    bool step(double& x) { return slide.step(x); }

    bool moving() const { return slide.moving(); }
    bool heading_in() const { return moving() && slide.target() == in_x; }
    bool heading_out() const { return moving() && slide.target() == out_x; }
    /// At rest in view.
    bool stands_in(double x) const { return !moving() && same(x, in_x); }

    double out_place() const { return out_x; }
    double in_place() const { return in_x; }

private:
    void head_for(double x, double place) {
        if (moving() || !same(x, place))
            slide.start(x, place);
    }

    Slide slide;
    double out_x;
    double in_x;
};
