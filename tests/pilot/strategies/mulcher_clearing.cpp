#include "frame/dialogs/home_button.h"
#include "minigames/mulcher_clearing/clearing_mulcher.h"
#include "minigames/mulcher_clearing/goals.h"
#include "pilot/child.h"
#include "pilot/strategies/strategies.h"

namespace {

constexpr Frames stuck_after = 20; ///< frames without moving, while steering freely, that mean a rock
constexpr Frames detour_length = 40;
constexpr double detour_reach = 170;
constexpr double still = 1; ///< units a frame
constexpr double margin = 40;
constexpr double zone_reach = 90;
constexpr double zone_size = 130; ///< about the turned zone, 40 by 110, with room to spare
constexpr double home_step = 40;
constexpr double near_home = 250;
constexpr double beside_goal = 150;
constexpr Vec2 lane{90, 460}; ///< the highest and the lowest that a goal is come at from
constexpr double arrived = 40;
constexpr int tries_in_order = 2; ///< detours that turn least from the goal; later ones are tried at random

struct Plan {
    Vec2 last_seen;
    Frames still_for = 0;
    Frames detour_left = 0;
    Vec2 detour;
    std::uint64_t goal = 0;
    int detours = 0;
    /// The rocks lie in a row, so once the straight way is blocked the goal is come at straight up or down.
    std::optional<Vec2> beside;
};

/// A way out in which the cutting zone meets no rock, and the mulcher keeps off the home button and on the
/// grass: the one that turns least from the goal, or after a few tries any at random.
Vec2 detour_from(Child& child, const obj_mulcherMG& mulcher, Vec2 goal, bool at_random) {
    const World& world = child.world();
    const auto* home = world.first<obj_home_btn>();
    const Rect grass = Rect::at({}, world.scene_size()).grown(-margin);
    const auto way_out = [&](double angle) {
        const Rect zone = Rect::around(mulcher.position + polar(zone_reach, angle), {zone_size, zone_size});
        for (const obj_mulcherRock& rock : world.all<obj_mulcherRock>())
            if (rock.overlaps(zone))
                return false;
        const double from_home = home ? distance(mulcher.position, home->position) : near_home;
        const bool nearer_home = from_home < near_home && distance(mulcher.position + polar(home_step, angle),
                                                                   home->position) < from_home;
        return !nearer_home && grass.contains(mulcher.position + polar(detour_reach, angle));
    };
    const double wanted = direction(mulcher.position, goal);
    const double first = at_random ? child.random().real(360) : wanted;
    for (int turn = 0; turn <= 6; ++turn)
        for (const int side : {1, -1})
            if (const double angle = first + side * turn * 30; (at_random || turn > 0) && way_out(angle))
                return mulcher.position + polar(detour_reach, angle);
    // Away from the row of rocks.
    const bool high = mulcher.position.y < goal.y;
    return mulcher.position + Vec2{0, high ? -detour_reach : detour_reach};
}

} // namespace

void play_mulcher_clearing(Child& child) {
    World& world = child.world();
    const auto* mulcher = world.first<obj_mulcherMG>();
    if (!mulcher || mulcher->act == 0 || mulcher->auto_drive) {
        child.lift(0);
        return;
    }
    const obj_mulcherGoal* nearest = nullptr;
    for (const obj_mulcherGoal& goal : world.all<obj_mulcherGoal>())
        if (!nearest ||
            distance(goal.position, mulcher->position) < distance(nearest->position, mulcher->position))
            nearest = &goal;
    if (!nearest) {
        child.lift(0);
        return;
    }

    Plan& plan = child.memory<Plan>();
    if (plan.goal != nearest->id())
        plan = {.last_seen = plan.last_seen, .goal = nearest->id()};
    if (plan.beside && distance(mulcher->position, *plan.beside) < arrived)
        plan.beside.reset();
    const bool moved = distance(plan.last_seen, mulcher->position) > still;
    plan.last_seen = mulcher->position;
    const bool steering = child.is_holding(0) && mulcher->mulching == obj_mulcherMG::free;
    plan.still_for = steering && !moved ? plan.still_for + 1 : 0;
    if (plan.still_for > stuck_after && plan.detour_left == 0) {
        // Pushing into a rock, or stopped short of the home button: go round.
        const Vec2 goal = nearest->position;
        plan.detour = detour_from(child, *mulcher, goal, ++plan.detours > tries_in_order);
        plan.detour_left = detour_length;
        plan.still_for = 0;
        const bool from_above = mulcher->position.y < goal.y;
        plan.beside =
            Vec2{goal.x, std::clamp(goal.y + (from_above ? -beside_goal : beside_goal), lane.x, lane.y)};
    }
    Vec2 target = plan.beside.value_or(nearest->position);
    if (plan.detour_left > 0) {
        --plan.detour_left;
        target = plan.detour;
    }
    if (!child.is_holding(0))
        child.hold(0, target);
    else
        child.slide(0, target);
}
