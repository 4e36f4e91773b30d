#include "minigames/demolition/machine.h"
#include "pilot/child.h"
#include "pilot/strategies/strategies.h"

#include <utility>

namespace {

/// Far enough right of the anchor for a push towards the house: up, to strike the upper storeys, and
/// down, to strike the ground floor, turn about.
constexpr Vec2 swing_back[] = {{330, -150}, {250, 110}};
constexpr double at_rest = 4; ///< units a frame

struct Memory {
    Vec2 last_seen;
    int swings = 0;
};

} // namespace

void play_demolition(Child& child) {
    const auto* ball = child.world().first<obj_ball>();
    if (!ball || ball->drag)
        return;
    // A ball still swinging would slip from under the finger; wait until it hangs nearly still.
    Memory& memory = child.memory<Memory>();
    if (distance(std::exchange(memory.last_seen, ball->position), ball->position) > at_rest)
        return;
    const Vec2 back = swing_back[memory.swings++ % 2];
    child.drag({ball->position, ball->anchor_point() + back * 0.6, ball->anchor_point() + back});
}
