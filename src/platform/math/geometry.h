// Points and boxes in scene units: y grows downwards, angles are degrees counter-clockwise.
#pragma once

#include "platform/math/numbers.h"

struct Vec2 {
    double x = 0;
    double y = 0;

    // Compares exactly, without the `tolerance` that `same` allows.
    constexpr bool operator==(const Vec2&) const = default;
    constexpr Vec2 operator-() const { return {-x, -y}; }
    constexpr Vec2 operator+(Vec2 other) const { return {x + other.x, y + other.y}; }
    constexpr Vec2 operator-(Vec2 other) const { return {x - other.x, y - other.y}; }
    constexpr Vec2 operator*(double factor) const { return {x * factor, y * factor}; }
    constexpr Vec2 operator/(double divisor) const { return {x / divisor, y / divisor}; }
    constexpr Vec2& operator+=(Vec2 other) { return *this = *this + other; }
    constexpr Vec2& operator-=(Vec2 other) { return *this = *this - other; }
    constexpr Vec2& operator*=(double factor) { return *this = *this * factor; }
};

/// The same scale on both axes.
constexpr Vec2 uniform(double scale) {
    return {scale, scale};
}
// Each axis has its own factor, and a negative one mirrors that axis.
constexpr Vec2 scaled(Vec2 point, Vec2 scale) {
    return {point.x * scale.x, point.y * scale.y};
}
// `share` is not held within 0..1; beyond it the result lies past the ends.
constexpr Vec2 mix(Vec2 from, Vec2 to, double share) {
    return from + (to - from) * share;
}

inline double length(Vec2 vector) {
    return std::sqrt(vector.x * vector.x + vector.y * vector.y);
}
inline double distance(Vec2 a, Vec2 b) {
    return length(b - a);
}

/// The angle under which `to` is seen from `from`, in [0, 360): 0 is right, 90 is up.
inline double direction(Vec2 from, Vec2 to) {
    // The y difference is taken backwards because y grows downwards: seen from (0, 0), the point
    // (0, -1) gives atan2(1, 0), which is 90. `wrap` lifts the negative half of atan2 into
    // 180..360. Two equal points give 0.
    return wrap(to_degrees(std::atan2(from.y - to.y, to.x - from.x)), 360);
}

inline Vec2 rotated(Vec2 point, double angle) {
    // Spares the sine and cosine for what is not turned.
    if (angle == 0)
        return point;
    const double sine = std::sin(to_radians(angle));
    const double cosine = std::cos(to_radians(angle));
    // The sine terms have the opposite signs of the usual formula because y grows downwards: (1,
    // 0) turned by 90 becomes (0, -1), which is up.
    return {point.x * cosine + point.y * sine, point.y * cosine - point.x * sine};
}

/// The vector of that length in that direction.
inline Vec2 polar(double reach, double angle) {
    return rotated({reach, 0}, angle);
}

// Holds four edges, and the tests below expect left <= right and top <= bottom. `between` sorts
// its points to ensure this; `at` and `around` need a size that is not negative, and `grown` by a
// negative amount can turn a small box inside out.
struct Rect {
    double left = 0;
    double top = 0;
    double right = 0;
    double bottom = 0;

    static constexpr Rect at(Vec2 corner, Vec2 size) {
        return {corner.x, corner.y, corner.x + size.x, corner.y + size.y};
    }
    static constexpr Rect around(Vec2 centre, Vec2 size) { return at(centre - size / 2, size); }
    static constexpr Rect between(Vec2 a, Vec2 b) {
        return {std::min(a.x, b.x), std::min(a.y, b.y), std::max(a.x, b.x), std::max(a.y, b.y)};
    }

    constexpr bool operator==(const Rect&) const = default;
    constexpr double width() const { return right - left; }
    constexpr double height() const { return bottom - top; }
    constexpr Vec2 size() const { return {width(), height()}; }
    constexpr Vec2 corner() const { return {left, top}; }
    constexpr Vec2 centre() const { return corner() + size() / 2; }
    constexpr Rect moved(Vec2 by) const { return {left + by.x, top + by.y, right + by.x, bottom + by.y}; }
    constexpr Rect grown(double by) const { return {left - by, top - by, right + by, bottom + by}; }
    // A default box is not neutral here: it is the point (0, 0), and joining with it stretches the
    // result to there. Start from a real box when collecting several.
    constexpr Rect joined(const Rect& other) const {
        return {std::min(left, other.left), std::min(top, other.top), std::max(right, other.right),
                std::max(bottom, other.bottom)};
    }

    constexpr bool contains(Vec2 point) const {
        return point.x >= left && point.x <= right && point.y >= top && point.y <= bottom;
    }
    // The other box lies inside when joining it adds nothing, so shared edges still count as
    // inside.
    constexpr bool contains(const Rect& other) const { return joined(other) == *this; }
    constexpr bool overlaps(const Rect& other) const {
        // Touching is enough: 0..10 and 10..20 overlap on their axis.
        return left <= other.right && other.left <= right && top <= other.bottom && other.top <= bottom;
    }
    constexpr Vec2 nearest_to(Vec2 point) const {
        // Holds each coordinate between its two edges, so a point inside comes back unchanged.
        return {std::max(left, std::min(point.x, right)), std::max(top, std::min(point.y, bottom))};
    }
};

/// 0 inside the box.
inline double distance(const Rect& box, Vec2 point) {
    return distance(box.nearest_to(point), point);
}

/// The gap between two boxes; 0 when they overlap.
inline double distance(const Rect& a, const Rect& b) {
    // With ordered edges at most one difference per axis is positive, and the 0.0 stands in where
    // the boxes overlap on that axis. Gaps of 3 across and 4 down give 5.
    return length({std::max({0.0, a.left - b.right, b.left - a.right}),
                   std::max({0.0, a.top - b.bottom, b.top - a.bottom})});
}

inline bool circle_touches(Vec2 centre, double radius, const Rect& box) {
    // A centre inside the box has distance 0, so it touches even with radius 0.
    return distance(box, centre) <= radius;
}

/// How a drawing stands in the scene: scaled (negative mirrors), then turned, then moved.
struct Placement {
    Vec2 position;
    Vec2 scale{1, 1};
    double angle = 0;

    // Scaling comes first so that it works along the drawing's own axes, whatever the angle.
    Vec2 apply(Vec2 local) const { return position + rotated(scaled(local, scale), angle); }
    /// The inverse of `apply`; neither scale may be 0.
    Vec2 undo(Vec2 point) const {
        // Takes the steps of `apply` back in reverse order. With position (10, 0), scale 2 and no
        // turn, local (3, 0) is placed at (16, 0), and from there this goes to (6, 0) and back to
        // (3, 0).
        return scaled(rotated(point - position, -angle), {1 / scale.x, 1 / scale.y});
    }
    /// The upright box around the placed `local` one.
    Rect bounds(const Rect& local) const {
        // A turned box can reach furthest at any of its corners, so both diagonals are needed. A
        // box from -1 to 1 turned by 45 degrees reaches about 1.41 each way.
        return Rect::between(apply({local.left, local.top}), apply({local.right, local.bottom}))
            .joined(Rect::between(apply({local.right, local.top}), apply({local.left, local.bottom})));
    }
};
