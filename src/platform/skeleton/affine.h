// How a bone's frame lies in another. Unlike a Placement, these can be chained.
#pragma once

#include "platform/math/geometry.h"

namespace rigging {

/// Takes (x, y) to (a x + c y + tx, b x + d y + ty).
struct Transform {
    double a = 1, b = 0, c = 0, d = 1, tx = 0, ty = 0;

    static Transform of(const Placement& placement) {
        const Vec2 across = polar(1, placement.angle), scale = placement.scale;
        return {across.x * scale.x, across.y * scale.x,   -across.y * scale.y,
                across.x * scale.y, placement.position.x, placement.position.y};
    }

    Vec2 origin() const { return {tx, ty}; }
    Vec2 along(Vec2 vector) const { return {a * vector.x + c * vector.y, b * vector.x + d * vector.y}; }
    Vec2 apply(Vec2 point) const { return origin() + along(point); }
    double determinant() const { return a * d - b * c; }

    Transform operator*(const Transform& inner) const {
        const Vec2 x = along({inner.a, inner.b}), y = along({inner.c, inner.d}), at = apply(inner.origin());
        return {x.x, x.y, y.x, y.y, at.x, at.y};
    }
    bool operator==(const Transform&) const = default;
};

} // namespace rigging
