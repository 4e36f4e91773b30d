#include "minigames/mulcher_clearing/clearing_mulcher.h"
#include "minigames/mulcher_clearing/goals.h"
#include "pilot/child.h"
#include "pilot/strategies/strategies.h"

namespace {

constexpr Frames stuck_after = 20; ///< frames without moving, while steering freely, that mean a rock
constexpr Frames detour_length = 40;
constexpr double detour_reach = 170;
constexpr double still = 1; ///< units a frame

struct Plan {
    Vec2 last_seen;
    Frames still_for = 0;
    Frames detour_left = 0;
    Vec2 detour;
    int side = 1;
};

/// Up or down from the mulcher, across its heading, towards the side with more room.
Vec2 detour_from(const obj_mulcherMG& mulcher, Vec2 scene, int side) {
    const Vec2 across = polar(detour_reach, mulcher.angle + 90 * side);
    const Vec2 point = mulcher.position + across;
    const bool inside = point.x > 0 && point.x < scene.x && point.y > 0 && point.y < scene.y;
    return inside ? point : mulcher.position - across;
}

} // namespace

void play_mulcher_clearing(Child& child) {
    World& world = child.world();
    const auto* mulcher = world.first<obj_mulcherMG>();
    if (!mulcher || mulcher->act == 0 || mulcher->auto_drive) {
        child.lift(0);
        return;
    }
    Plan& plan = child.memory<Plan>();
    const bool moved = distance(plan.last_seen, mulcher->position) > still;
    plan.last_seen = mulcher->position;
    const bool steering = child.is_holding(0) && mulcher->mulching == obj_mulcherMG::free;
    plan.still_for = steering && !moved ? plan.still_for + 1 : 0;

    if (plan.still_for > stuck_after && plan.detour_left == 0) {
        // Pushing into a rock: go round it, to one side and then the other.
        plan.side = -plan.side;
        plan.detour = detour_from(*mulcher, world.scene_size(), plan.side);
        plan.detour_left = detour_length;
        plan.still_for = 0;
    }
    Vec2 target;
    if (plan.detour_left > 0) {
        --plan.detour_left;
        target = plan.detour;
    } else {
        const obj_mulcherGoal* nearest = nullptr;
        for (const obj_mulcherGoal& goal : world.all<obj_mulcherGoal>())
            if (!nearest ||
                distance(goal.position, mulcher->position) < distance(nearest->position, mulcher->position))
                nearest = &goal;
        if (!nearest) {
            child.lift(0);
            return;
        }
        target = nearest->position;
    }
    if (!child.is_holding(0))
        child.hold(0, target);
    else
        child.slide(0, target);
}
