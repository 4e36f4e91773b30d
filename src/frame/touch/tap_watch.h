// Tells a tap from a drag.
#pragma once

#include "platform/math/geometry.h"

#include <optional>

class TapWatch {
public:
    static constexpr double usual_travel = 30;

    /// A finger that lifts `travel` or more from where it went down has dragged.
    explicit TapWatch(double travel = usual_travel) : travel(travel) {}

    bool held() const { return pressed_at.has_value(); }
    void press(Vec2 at) { pressed_at = at; }
    /// Forgets the press. If it was a tap, answers where the finger went down.
    std::optional<Vec2> release(Vec2 at);

private:
    double travel;
    std::optional<Vec2> pressed_at;
};
