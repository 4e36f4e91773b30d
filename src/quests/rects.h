// The rectangles of a quest's stage table: the places of its sources and targets, in scene units.
#pragma once

#include "platform/math/geometry.h"

#include <vector>

struct QuestRect {
    int x1 = 0;
    int y1 = 0;
    int x2 = 0;
    int y2 = 0;

    /// Edges included.
    bool holds(Vec2 point) const { return x1 <= point.x && point.x <= x2 && y1 <= point.y && point.y <= y2; }
    /// Halved toward zero, as the tables were measured.
    Vec2 centre() const {
        const int x = (x1 + x2) / 2;
        const int y = (y1 + y2) / 2;
        return {double(x), double(y)};
    }
    /// A rectangle that can be tested at all.
    bool well_formed() const { return x1 < x2 && y1 < y2; }
};

using QuestRects = std::vector<QuestRect>;
