#include "minigames/truck/truck.h"
#include "minigames/truck/controls.h"
#include "minigames/truck/frames.h"
#include "minigames/truck/moving.h"
#include "pilot/child.h"
#include "pilot/strategies/strategies.h"

#include <set>

namespace {

constexpr int gas_finger = 1;
constexpr int brake_finger = 2;

constexpr double cruise = 8;         ///< units a frame on fixed ground
constexpr double creep = 5;          ///< on the way onto a part
constexpr double look_ahead = 700;   ///< how far ahead a waiting part is heeded
constexpr double stop_short = 90;    ///< before a part that is not there yet
constexpr double keep_middle = 30;   ///< how far from a part's middle the truck may ride
constexpr double hover_height = 200; ///< how high over a part the truck still counts as riding it
constexpr int stuck_for = 60; ///< looks, with the gas held and the truck still, before it tries the retry
/// The truck has stood still longer than any wait for a part takes, whatever the pedals did meanwhile.
constexpr int still_too_long = 600;

/// Its part is where the truck can drive off it: at the far end, pausing or stopped there.
bool at_far_end(const obj_truck_moving_frame& frame) {
    const auto* diagonal = dynamic_cast<const obj_truck_platform_diagonal_static*>(&frame);
    const bool reversed = diagonal && diagonal->move_index < 0;
    const bool far = reversed ? frame.move_pos <= 0.01 : frame.move_pos >= 0.98;
    return far && (frame.sleep_counter > 0 || frame.move_speed == 0);
}

/// Its part waits at the start of its travel, where the course before it ends.
bool at_start(const obj_truck_moving_frame& frame) {
    const auto* diagonal = dynamic_cast<const obj_truck_platform_diagonal_static*>(&frame);
    const bool reversed = diagonal && diagonal->move_index < 0;
    const bool start = reversed ? frame.move_pos >= 0.98 : frame.move_pos <= 0.01;
    return start && (frame.move_speed == 0 || frame.sleep_counter > 5);
}

/// The truck is above the part, close over it: put there by a respawn, or lifted off it for a moment as
/// the part swings or drops away. It rides the part as if its wheels were on it, and is kept to its middle.
bool over(const obj_truck_pltf_car& truck, const obj_platform_moving_parent& part) {
    const Vec2 at = truck.gear.hull.position();
    const Rect span = part.box();
    return at.x > span.left && at.x < span.right && at.y < part.position.y &&
           part.position.y - at.y < hover_height;
}

/// What the child keeps in mind between looks.
struct Minded {
    int stuck = 0; ///< looks with the gas held and the truck still
    int off_pedal[3] = {0, 0,
                        0}; ///< by finger: looks in a row that a held finger has not been over its pedal
    // A hasty child makes up its mind once at each moving part whether to wait for it.
    std::uint64_t weighed = 0;      ///< the frame of the part it last made up its mind at
    bool hurrying = false;          ///< it drives on at that part, whatever the part does
    int respawns = 0;               ///< the truck's respawns, as last seen
    std::set<std::uint64_t> learnt; ///< parts it fell at by hurrying: there it waits from now on
};

/// Whether the child drives straight on at this part: at a haste above 0, now and then, once per part,
/// until a fall there teaches it to wait.
bool hurries_at(Child& child, const obj_truck_pltf_car& truck, const obj_truck_moving_frame* frame) {
    if (child.haste() <= 0)
        return false;
    Minded& mind = child.memory<Minded>();
    if (truck.respawns != mind.respawns) {
        mind.respawns = truck.respawns;
        if (mind.hurrying)
            mind.learnt.insert(mind.weighed);
        mind.hurrying = false;
    }
    if (!frame)
        return false;
    if (frame->id() != mind.weighed) {
        mind.weighed = frame->id();
        mind.hurrying = !mind.learnt.contains(frame->id()) && child.random().real() < child.haste();
    }
    return mind.hurrying;
}

/// Looks in a row that a held finger must miss its pedal before the child takes it as slipped off: as the
/// camera swoops after the truck the pedal is out from under a finger that stays put for a frame or two.
constexpr int slipped_after = 3;

void work(Child& child, int finger, const obj_truck_btn* pedal, bool wanted) {
    if (!pedal)
        return;
    // A finger that has slipped off the pedal, or came down before the pedal was in place, tries again.
    int& off = child.memory<Minded>().off_pedal[finger];
    off = child.is_holding(finger) && !pedal->mt_over ? off + 1 : 0;
    if (off >= slipped_after) {
        off = 0;
        child.lift(finger);
        return;
    }
    if (wanted == child.is_holding(finger))
        return;
    if (wanted)
        child.hold(finger, pedal->box().centre());
    else
        child.lift(finger);
}

} // namespace

void play_truck_game(Child& child) {
    World& world = child.world();
    const auto* truck = world.first<obj_truck_pltf_car>();
    const auto* gas = world.first<obj_truck_right_btn>();
    const auto* brake = world.first<obj_truck_left_btn>();
    if (!truck || !gas || !brake)
        return;
    if (truck->final_prew_collision || gas->lock_btn) {
        work(child, gas_finger, gas, false);
        work(child, brake_finger, brake, false);
        return;
    }
    // A truck wedged where the gas cannot move it, or that the child's stops and starts never get out of:
    // the child lets go and taps the retry button once it has popped up.
    int& stuck = child.memory<Minded>().stuck;
    stuck = child.is_holding(gas_finger) && truck->counter_stay_car > 0 ? stuck + 1 : 0;
    const auto* retry = world.first<obj_btn_truck_retry>();
    if ((stuck > stuck_for || truck->counter_stay_car > still_too_long) && retry && retry->move_pos >= 1 &&
        retry->state == obj_btn_truck_retry::State::nothing) {
        stuck = 0;
        work(child, gas_finger, gas, false);
        work(child, brake_finger, brake, false);
        child.tap(*retry);
        return;
    }
    const double x = truck->gear.hull.position().x;
    const double front = x + 100;
    const double speed = truck->speed_x() - truck->temp_save_speed;

    const obj_truck_moving_frame* riding = nullptr;
    const obj_truck_moving_frame* waiting = nullptr;
    double waiting_edge = 0;
    for (const obj_truck_moving_frame& frame : world.all<obj_truck_moving_frame>()) {
        const obj_platform_moving_parent* part = frame.platform.get();
        if (!part)
            continue;
        if (truck->back_antiwheel_on(part->body) || truck->all_wheels_on(part->body) || over(*truck, *part))
            riding = &frame;
        const double edge = part->box().left;
        if (edge > front - 30 && edge - front < look_ahead && (!waiting || edge < waiting_edge)) {
            waiting = &frame;
            waiting_edge = edge;
        }
    }
    // From the ramp before a chasm until the wheels are on the block after it, the gas stays down.
    bool chasm = false;
    for (const obj_truck_platform_static_angle& block : world.all<obj_truck_platform_static_angle>()) {
        const double at = block.body.position().x;
        if (block.type_chasm == 1 && at < x + 500 && at > x - 1100)
            chasm = true;
        if (block.type_chasm == 2 && at < x - 60 && at > x - 600)
            chasm = false;
    }

    bool go = false;
    bool stop = false;
    if (hurries_at(child, *truck, riding ? riding : waiting)) {
        go = speed < cruise + 6;
    } else if (riding) {
        go = at_far_end(*riding);
        // On the way, the child keeps the truck near the middle of the part.
        const double off_middle = x - riding->platform->position.x;
        if (!go && off_middle < -keep_middle)
            go = speed < 1;
        else if (!go)
            stop = speed > 0.5 || (off_middle > keep_middle && speed > -1);
    } else if (chasm) {
        go = true;
    } else if (waiting && !at_start(*waiting) && waiting_edge - front < stop_short + speed * 6) {
        stop = speed > 0.3;
    } else {
        const double cap = waiting ? creep : cruise;
        go = speed < cap;
        stop = speed > cap + 3;
    }
    work(child, brake_finger, brake, stop && !go);
    work(child, gas_finger, gas, go);
}
