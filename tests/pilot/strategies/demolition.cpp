#include "minigames/demolition/machine.h"
#include "pilot/child.h"
#include "pilot/strategies/strategies.h"

#include <utility>

namespace {

/// Up and to the right of the anchor: far enough for a push towards the house.
constexpr Vec2 swing_back{330, -150};
constexpr double at_rest = 4; ///< units a frame

} // namespace

void play_demolition(Child& child) {
    const auto* ball = child.world().first<obj_ball>();
    if (!ball || ball->drag)
        return;
    // A ball still swinging would slip from under the finger; wait until it hangs nearly still.
    Vec2& last_seen = child.memory<Vec2>();
    if (distance(std::exchange(last_seen, ball->position), ball->position) > at_rest)
        return;
    child.drag({ball->position, ball->anchor_point() + swing_back * 0.6, ball->anchor_point() + swing_back});
}
