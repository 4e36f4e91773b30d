/*
 * Draws a hose as a chain of textured quads along a Bezier curve, whose degree is one less than
 * the number of control points. Each step finds its point from the Bernstein weights and an edge
 * across the hose there, then joins that edge to the previous one, so neighbouring pieces share
 * their corners and leave no gaps.
 */
#include "frame/drawing/hose.h"

#include "assets/frame/sprites.h"

// The table ends at 9!, so the curve's weights hold for at most ten control points.
double find_value_factr(int n) {
    constexpr double factorials[] = {1, 1, 2, 6, 24, 120, 720, 5040, 40320, 362880};
    return n >= 0 && n < std::ssize(factorials) ? factorials[n] : 1;
}

// The weight of control point k: for k = 1, n = 3, t = 0.5 it is 3 * 0.5 * 0.25 = 0.375. At t = 0
// and t = 1 `std::pow(0, 0)` gives 1, so the curve meets its end points exactly.
double math_bernstain(int k, int n, double t) {
    const double ways = find_value_factr(n) / (find_value_factr(k) * find_value_factr(n - k));
    return ways * std::pow(t, k) * std::pow(1 - t, n - k);
}

Vec2 bezier_point(std::span<const Vec2> control_points, double t) {
    const int degree = int(control_points.size()) - 1;
    Vec2 point;
    for (int k = 0; k <= degree; ++k)
        point += control_points[k] * math_bernstain(k, degree, t);
    return point;
}

void draw_bezier(Painter& painter, std::span<const Vec2> control_points, const Hose& hose) {
    if (!painter.fills_pixels() || hose.steps < 1)
        return;

    const auto point_at = [&](int step) { return bezier_point(control_points, double(step) / hose.steps); };
    const auto across = [&](int step, Vec2 from, Vec2 to) {
        // Bulges are read from the hose's far end: with 20 steps and 5 entries, only steps 16 to
        // 20 swell, and `arr[0]` belongs to step 20.
        const std::size_t entry = hose.steps - step;
        const double bulge = entry < hose.arr.size() ? hose.arr[entry] : 0;
        // Half the width goes to either side, so a width of 20 with a bulge of 3 measures 26
        // across.
        return polar(hose.width / 2 + bulge, direction(to, from) + 90);
    };

    // The first edge lies across the first stretch: a fixed one would twist a hose that sets off sideways.
    Vec2 last = point_at(0);
    Vec2 last_side = across(0, last, point_at(1));
    for (int step = 1; step <= hose.steps; ++step) {
        const Vec2 point = point_at(step);
        const Vec2 side = across(step, last, point);
        const Vertex piece[] = {{point - side, {0, 0}, hose.colour, hose.alpha},
                                {point + side, {1, 0}, hose.colour, hose.alpha},
                                {last - last_side, {0, 1}, hose.colour, hose.alpha},
                                {last + last_side, {1, 1}, hose.colour, hose.alpha}};
        painter.strip(piece, hose.slice ? hose.slice : spr_rrope);
        last = point;
        last_side = side;
    }
}
