// Time in frames, and arithmetic on the reals that the game is tuned in.
#pragma once

#include <algorithm>
#include <cmath>

using Frames = int;

inline constexpr Frames frame_rate = 30;

constexpr Frames seconds(double count) {
    return static_cast<Frames>(count * frame_rate + 0.5);
}

/// Reals this close count as equal, so that ten steps of 0.1 reach 1 in the tenth frame.
inline constexpr double tolerance = 0.00001;

constexpr bool is_below(double a, double b) {
    return a <= b - tolerance;
}
constexpr bool is_above(double a, double b) {
    return is_below(b, a);
}
constexpr bool at_most(double a, double b) {
    return !is_above(a, b);
}
constexpr bool at_least(double a, double b) {
    return !is_below(a, b);
}
constexpr bool same(double a, double b) {
    return at_most(a, b) && at_least(a, b);
}

constexpr double sign(double value) {
    return value > 0 ? 1 : value < 0 ? -1 : 0;
}

/// The value a `share` of the way from `from` to `to`.
constexpr double mix(double from, double to, double share) {
    return from + (to - from) * share;
}

/// Moves `value` by at most `step` and stops on `target`.
constexpr double approach(double value, double target, double step) {
    return value < target ? std::min(value + step, target) : std::max(value - step, target);
}

/// The remainder that lies in [0, period), also for negative values.
inline double wrap(double value, double period) {
    const double rest = value - period * std::floor(value / period);
    return rest < period ? rest : 0;
}

inline constexpr double pi = 3.14159265358979323846;

constexpr double to_radians(double angle) {
    return angle * pi / 180;
}
constexpr double to_degrees(double angle) {
    return angle * 180 / pi;
}

/// The shortest turn from `from` to `to`, in [-180, 180).
inline double angle_between(double from, double to) {
    return wrap(to - from + 180, 360) - 180;
}
