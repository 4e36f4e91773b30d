// A blank scene to paint pictures on and compare them, pixel by pixel.
#pragma once

#include "platform/graphics/image.h"
#include "platform/graphics/painter.h"
#include "platform/math/colour.h"
#include "platform/world/entity.h"

#include <algorithm>
#include <cstdlib>
#include <functional>

/// Clears to its backdrop, then paints whatever the test asks.
class Picture final : public Entity {
public:
    using Entity::Entity;
    Colour backdrop = colours::white;
    std::function<void(Painter&)> paint;

private:
    void on_draw(Painter& painter) override {
        painter.clear(backdrop);
        paint(painter);
    }
};

/// Of the pixels that either picture covers, the share that differs noticeably.
inline double share_that_differs(const Image& a, const Image& b, Colour backdrop) {
    constexpr int noticeable = 60;
    int covered = 0;
    int different = 0;
    for (int y = 0; y < a.height; ++y) {
        for (int x = 0; x < a.width; ++x) {
            const Colour p = a.at(x, y);
            const Colour q = b.at(x, y);
            covered += p != backdrop || q != backdrop;
            different += std::max({std::abs(p.red - q.red), std::abs(p.green - q.green),
                                   std::abs(p.blue - q.blue)}) > noticeable;
        }
    }
    return double(different) / covered;
}
