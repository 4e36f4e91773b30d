// The drive: one finger stays on the accelerator, and another works the tool when a prop comes near.
#include "pilot/child.h"
#include "pilot/strategies/strategies.h"
#include "stages/drive/hud/controls.h"
#include "stages/drive/props/prop.h"

namespace {

constexpr int pedal_finger = 0;
constexpr int tool_finger = 1;
constexpr double near_enough = 260;
constexpr Frames tool_hold = 30;
constexpr Frames tool_rest = 3;

} // namespace

void play_drive(Child& child) {
    const World& world = child.world();
    const auto* car = world.first<obj_car>();
    const auto* pedal = world.first<obj_raceAcc>();
    const auto* button = world.first<obj_RaceAct>();
    if (!car || !pedal || !button)
        return;

    // Props level with or behind the car don't count, however close. The distance runs between the
    // boxes, not the positions: ahead of the car, 259 is near and 260 is not.
    const auto is_near = [car](const obj_box1& prop) {
        return prop.position.x > car->position.x && distance(prop.box(), car->box()) < near_enough;
    };
    // The accelerator comes first: while it is not held, a near prop is left for a later call.
    if (!pedal->held()) {
        child.hold(pedal_finger, pedal->position);
        child.wait(tool_rest);
    } else if (world.first<obj_box1>(is_near)) {
        child.hold(tool_finger, button->position);
        child.wait(tool_hold);
        // Only the tool finger lifts, so the next press is a fresh one.
        child.lift(tool_finger);
        child.wait(tool_rest);
    }
}
