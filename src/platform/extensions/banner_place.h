// One of the six places at the display's edge where the banner can lie.
#pragma once

#include "platform/math/geometry.h"

struct BannerPlace {
    enum Horizontal { right = 1, centre = 2, left = 3 } horizontal;
    enum Vertical { top = 4, bottom = 5 } vertical;

    /// A banner of that size, at this place within `area`.
    constexpr Rect within(const Rect& area, Vec2 size) const {
        const Vec2 share{horizontal == left ? 0 : horizontal == centre ? 0.5 : 1, vertical == top ? 0. : 1.};
        return Rect::at(area.corner() + scaled(area.size() - size, share), size);
    }
};
