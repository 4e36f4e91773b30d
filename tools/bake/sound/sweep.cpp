/*
 * Evaluates a piecewise curve: at() finds the two points around a place, and mean() averages what
 * it returns.
 */
#include "sound/sweep.h"

#include <algorithm>
#include <cmath>

namespace bake::sound {

Sweep::Sweep(std::vector<Point> points, bool musical) : points(std::move(points)), musical(musical) {}

double Sweep::at(double place) const {
    // The points must be in ascending order and at least one must exist; outside them the end
    // values hold.
    const auto next = std::ranges::upper_bound(points, place, {}, &Point::place);
    if (next == points.begin())
        return next->value;
    const Point& last = *(next - 1);
    if (next == points.end())
        return last.value;
    const double part = (place - last.place) / (next->place - last.place);
    // Halfway from 200 to 800 a musical sweep gives 400, a linear one 500.
    return musical ? last.value * std::pow(next->value / last.value, part)
                   : std::lerp(last.value, next->value, part);
}

double Sweep::mean() const {
    constexpr int steps = 256;
    double sum = 0;
    for (int i = 0; i < steps; ++i)
        sum += at((i + 0.5) / steps);
    return sum / steps;
}

} // namespace bake::sound
