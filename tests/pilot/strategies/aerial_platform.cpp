#include "minigames/aerial_platform/controls.h"
#include "minigames/aerial_platform/goals.h"
#include "minigames/aerial_platform/platform.h"
#include "minigames/aerial_platform/worker.h"
#include "pilot/child.h"
#include "pilot/strategies/strategies.h"

namespace {

constexpr int lift_thumb = 1;
constexpr int drive_thumb = 2;

constexpr double height_slack = 12; ///< the arrows move the basket 10 a frame, and a finger lingers
constexpr double passed_by = 50;    ///< a goal point this far behind the worker is backed up to
constexpr double far_away = 700;    ///< drive on, or back, before the basket is at the goal's height
constexpr double stop_short = 30;   ///< of the window's middle, when letting the pedal go

/// The goal that the child makes for: the first one still to do whose goal point is not behind; with none
/// left ahead, the nearest one still to do behind, which it backs up to.
const obj_goalAP* next_goal(const World& world, const obj_worker& worker) {
    const obj_goalAP* ahead = nullptr;
    const obj_goalAP* behind = nullptr;
    for (const obj_goalAP& goal : world.all<obj_goalAP>()) {
        if (goal.complited || goal.is_not_help_obj)
            continue;
        const double x = goal.goal_point().x;
        if (x >= worker.position.x - passed_by) {
            if (!ahead || x < ahead->goal_point().x)
                ahead = &goal;
        } else if (!behind || x > behind->goal_point().x)
            behind = &goal;
    }
    return ahead ? ahead : behind;
}

struct Hands {
    const mtObj* arrow = nullptr;
    const mtObj* pedal = nullptr;
};

/// Where a finger presses a control: the pedals reach past the screen's edge, so on what is drawn.
Vec2 press_point(const mtObj& control) {
    if (dynamic_cast<const obj_btn_accInc*>(&control))
        return control.position + Vec2{50, 80};
    if (dynamic_cast<const obj_btn_accDec*>(&control))
        return control.position + Vec2{-50, 80};
    return control.box().centre();
}

/// Answers whether the finger had to move.
bool work(Child& child, int finger, const mtObj*& held, const mtObj* wanted) {
    if (child.is_holding(finger) ? held == wanted : wanted == nullptr)
        return false;
    if (wanted)
        child.hold(finger, press_point(*wanted));
    else
        child.lift(finger);
    held = wanted;
    return true;
}

/// How far the platform rolls once the pedal is let go.
double rolls_on(const obj_airPlatform& lift, Difficulty difficulty) {
    const double decay = difficulty == Difficulty::hard ? 0.5 : 1;
    return lift.curSpeed * lift.curSpeed / (2 * decay);
}

} // namespace

void play_aerial_platform(Child& child) {
    World& world = child.world();
    const auto* lift = world.first<obj_airPlatform>();
    const auto* worker = world.first<obj_worker>();
    const auto* up = world.first<obj_Up>();
    if (!lift || !worker || !up || !up->mt_enable || lift->auto_on) {
        if (child.is_holding(lift_thumb) || child.is_holding(drive_thumb))
            child.let_go();
        return;
    }
    const obj_goalAP* goal = next_goal(world, *worker);
    if (!goal) {
        if (child.is_holding(lift_thumb) || child.is_holding(drive_thumb))
            child.let_go();
        return;
    }
    const Difficulty difficulty = child.game().progress().difficulty();
    const Vec2 off = goal->goal_point() - worker->position;

    Hands& hands = child.memory<Hands>();
    const mtObj* arrow = nullptr;
    if (off.y < -height_slack)
        arrow = up;
    else if (off.y > height_slack)
        arrow = world.first<obj_Down>();
    if (work(child, lift_thumb, hands.arrow, arrow) || difficulty == Difficulty::low)
        return;

    const mtObj* pedal = nullptr;
    // Up on a bridge the basket may not reach down far enough: the child drives on and tries again.
    const double next_yy = worker->yy + (off.y < 0 ? -10 : 10);
    const bool at_limit = next_yy <= obj_worker::highest_yy || next_yy >= obj_worker::lowest_yy;
    const bool at_height = std::abs(off.y) <= height_slack || at_limit;
    if (off.x > rolls_on(*lift, difficulty) + stop_short && (at_height || off.x > far_away))
        pedal = world.first<obj_btn_accInc>();
    else if (off.x < 0 && (at_height || off.x < -far_away))
        pedal = world.first<obj_btn_accDec>();
    work(child, drive_thumb, hands.pedal, pedal);
}
