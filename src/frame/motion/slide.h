// A move from here to there along a curve: a panel that slides in, a dropped part that glides back.
#pragma once

#include "platform/assets.h"

/// `Slide slide{crv_ease, 0.1};`, then `slide.start(position.x, 64)`, and in every step
/// `if (slide.step(position.x)) arrive();`. A `Glide` does the same with a point.
template <class T>
class CurvedMove {
public:
    /// The curve runs from 0 to 1, and is crossed by `curve_speed` a frame.
    CurvedMove(const CurveChannel& curve, double curve_speed) : curve(curve), curve_speed(curve_speed) {}
    CurvedMove(const Curve& curve, double curve_speed) : CurvedMove(curve.channels.front(), curve_speed) {}

    CurveChannel curve;
    double curve_speed;

    void start(T from, T to) {
        curv_pos = 0;
        redirect(from, to);
    }
    void start_by(T from, T move_to) { start(from, from + move_to); }
    /// As `start`, but a move under way keeps its place on the curve and so its time of arrival.
    void redirect(T from, T to) {
        origin = from;
        goal = to;
        under_way = true;
    }
    void stop() {
        under_way = false;
        curv_pos = 0;
    }

    /// Moves `value` on by a frame, and leaves it alone at rest. True in the frame of arrival, which puts
    /// it exactly on the target.
    bool step(T& value) {
        if (!under_way)
            return false;
        curv_pos += curve_speed;
        if (is_below(curv_pos, 1)) {
            value = mix(origin, goal, curve(curv_pos));
            return false;
        }
        value = goal;
        stop();
        return true;
    }

    bool moving() const { return under_way; }
    /// The share of the time that has passed; 0 at rest.
    double elapsed() const { return curv_pos; }
    T source() const { return origin; }
    T target() const { return goal; }

private:
    T origin{};
    T goal{};
    double curv_pos = 0;
    bool under_way = false;
};

using Slide = CurvedMove<double>;
using Glide = CurvedMove<Vec2>;
