#include "minigames/road_roller/road_roller_game.h"
#include "minigames/road_roller/roller.h"
#include "pilot/child.h"
#include "pilot/strategies/strategies.h"

#include <utility>

namespace {

constexpr Frames look_first = 20; ///< a child looks at the new town before tracing

} // namespace

void play_road_roller(Child& child) {
    const auto* town = child.world().first<obj_main_road_roller>();
    if (!town || town->pressed || !town->roller || town->roller->go || town->array_coords_help_hand.empty())
        return;
    if (std::exchange(child.memory<std::uint64_t>(), town->id()) != town->id())
        return child.wait(look_first);
    // Along the gravel from the roller to the route's end, at a child's pace, and lifted at the end.
    child.drag(town->array_coords_help_hand);
}
