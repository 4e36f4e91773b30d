// A hose that hangs along a Bezier curve.
#pragma once

#include "platform/graphics/painter.h"

struct Hose {
    int steps = 30;
    double width = 10;
    /// Extra half-widths, for a bulge that runs along it: entry `steps` is at the first control point and
    /// entry 0 at the last. Entries that are not there count as 0.
    std::span<const double> arr;
    Colour colour;
    double alpha = 1;
    Sprite slice{}; ///< its picture from edge to edge; dark rubber if there is none
};

/// There are one to ten control points.
void draw_bezier(Painter& painter, std::span<const Vec2> control_points, const Hose& hose = {});

Vec2 bezier_point(std::span<const Vec2> control_points, double t);
/// The weight at `t` of control point `k` in a curve of degree `n`.
double math_bernstain(int k, int n, double t);
/// The factorial of 0 to 9, and 1 for any other number.
double find_value_factr(int n);
