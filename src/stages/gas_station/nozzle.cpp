/*
 * Runs the nozzle as a state machine: on_step works on the current phase, which hands over to the
 * next when its motion ends. On the hard level unlocking leads to a drag, on the others to a
 * flight, and both end in seat, the turn into the cap and start_fueling. The pump calls withdraw
 * once it is full, and the nozzle turns out and glides back to its holder. A drop away from the
 * cap goes home the same way, ready for another try.
 */
#include "stages/gas_station/nozzle.h"

#include "assets/frame/audio.h"
#include "assets/frame/motion.h"
#include "assets/stages/gas_station.h"
#include "frame/analytics/events.h"
#include "frame/audio/sounds.h"
#include "frame/audio/voice.h"
#include "frame/debug_output.h"
#include "frame/help/help_hand.h"
#include "frame/touch/blocker.h"
#include "frame/touch/drag_limits.h"
#include "stages/gas_station/car.h"
#include "stages/gas_station/card_slot.h"
#include "stages/gas_station/fixture.h"
#include "stages/gas_station/gas_station.h"
#include "stages/gas_station/pump.h"

namespace {

constexpr double locked_angle = -20;
constexpr double ready_angle = -10;
constexpr double seated_angle = -140;

constexpr double flight_speed = 0.04;
constexpr double turn_speed = 0.02; ///< `curve_speed_2`
constexpr double glide_speed = 0.05;

// Measured from the nozzle's own position. Seated, it is 29 and 27 off the cap, about 40 away, so
// a drop right on the seat counts.
constexpr double reach = 100;
constexpr double before_vehicle = 3; ///< in depth
constexpr Vec2 flight_end_from_cap{-26.39, -24.57};
constexpr Vec2 seat_from_cap{-29, -27};
constexpr Vec2 hose_outlet_from_centre{220, -138};

} // namespace

obj_fuelGun::obj_fuelGun(const Birth& birth) : mtObj(birth), glide(crv_return, glide_speed) {}

void obj_fuelGun::on_create() {
    set_sprite(spr_gun);
    angle = locked_angle;
    mt_enable = false;
}

void obj_fuelGun::unlock() {
    mt_enable = difficulty() == Difficulty::hard;
    if (mt_enable)
        phase = Phase::ready;
    else
        lift(Phase::flying);
}

void obj_fuelGun::withdraw() {
    phase = Phase::turning_out;
}

void obj_fuelGun::come_forward() {
    depth = fixture<obj_gasStationCar>(*this).depth - before_vehicle;
}

void obj_fuelGun::lift(Phase how) {
    phase = how;
    blink.active_blink = false;
    // A nozzle that flies has skipped tilt_up, so it has to be brought in front of the vehicle
    // here.
    come_forward();
    snd_play(game(), snd_fueling_pick_up_gun);
}

void obj_fuelGun::on_touch_down() {
    if (ready() && !is_blocked(*this))
        lift(Phase::dragged);
}

void obj_fuelGun::on_global_touch_up() {
    if (phase != Phase::dragged)
        return;
    auto& car = fixture<obj_gasStationCar>(*this);
    // on_step turns this on in every dragged frame, so it has to go off where the drag ends.
    car.helpFuel.active_blink = false;
    if (distance(position, car.cap_point()) < reach) {
        insp(game());
        insp_voice(game());
        return seat();
    }
    wrong_snd.play(game(), snd_all_wrong);
    dism_voice(game());
    glide_home();
}

void obj_fuelGun::on_step() {
    switch (phase) {
    case Phase::locked: angle = approach(angle, locked_angle, 1); break;
    case Phase::ready: tilt_up(); break;
    case Phase::dragged:
        fixture<obj_gasStationCar>(*this).helpFuel.active_blink = true;
        move_to(touch());
        break;
    case Phase::flying: move_pistol_to_car(); break;
    case Phase::turning_in:
        if (turn_towards(1))
            start_fueling();
        break;
    case Phase::in_cap: break;
    case Phase::turning_out:
        if (turn_towards(0))
            glide_home();
        break;
    case Phase::returning:
        if (glide.step(position))
            hang_up();
        break;
    }
}

void obj_fuelGun::move_to(Vec2 point) {
    position = point;
    keep_in_reach(*this, measured_banner_corner(game()));
}

void obj_fuelGun::tilt_up() {
    // A long vehicle would hide what the child has to take.
    come_forward();
    // Once tilted, the nozzle just blinks. The hints resume only in the frame in which the angle
    // arrives, ten steps after leaving -20.
    if (same(angle, ready_angle)) {
        blink.active_blink = true;
        return;
    }
    angle = approach(angle, ready_angle, 1);
    if (same(angle, ready_angle))
        fixture<obj_gasStationControl>(*this).resume_hints();
}

void obj_fuelGun::move_pistol_to_car() {
    remove_help(game());
    // Checked before moving, so the nozzle is at the end of its way for a frame before seat shifts
    // it. At 0.04 a frame the flight takes about 25 steps.
    if (at_least(flown, 1))
        return seat();
    flown += flight_speed;
    // From the holder, `oldx` and `oldy`.
    move_to(mix(start_position, fixture<obj_gasStationCar>(*this).cap_point() + flight_end_from_cap, flown));
}

void obj_fuelGun::seat() {
    send_story_step(game(), {"gas_station", "fuel", "hose_match"});
    position = fixture<obj_gasStationCar>(*this).cap_point() + seat_from_cap;
    phase = Phase::turning_in;
}

// Both turns share `turned`, so the way out retraces the way in. At 0.02 a frame it needs about 50
// frames from 0 to 1, and the curve makes of it an angle between -10 and -140. The result is true
// once the end is reached.
bool obj_fuelGun::turn_towards(double end) {
    turned = approach(turned, end, turn_speed);
    angle = mix(ready_angle, seated_angle, crv_nozzle_turn(turned));
    return same(turned, end);
}

void obj_fuelGun::start_fueling() {
    phase = Phase::in_cap;
    fixture<obj_gasStationBody>(*this).stand_by();
    fixture<obj_gasStationControl>(*this).resume_hints();
    fixture<obj_gasStationCar>(*this).show_tank();
}

void obj_fuelGun::glide_home() {
    phase = Phase::returning;
    glide.start(position, start_position);
}

// Reached after fueling and after a missed drop alike. Only a full pump locks the nozzle and gives
// the card back; otherwise it can be taken again.
void obj_fuelGun::hang_up() {
    const auto& pump = fixture<obj_gasStationBody>(*this);
    snd_play(game(), snd_fueling_pick_up_gun);
    depth = pump.depth + 1;
    phase = pump.full() ? Phase::locked : Phase::ready;
    if (pump.full())
        pump.return_card();
}

void obj_fuelGun::on_late_step() {
    const auto& pump = fixture<obj_gasStationBody>(*this);
    if (pump.full())
        hose.flatten();
    else
        hose.flow(pump.running());
}

void obj_fuelGun::on_draw(Painter& painter) {
    hose.draw(painter, placement(), world().scene_centre() + hose_outlet_from_centre);
    draw_self(painter);
    blink.scr_draw_blinck(painter, sprite(), 1, position, angle);
}

// Left and right turn the nozzle by 1, and right also prints its angle and its offset from the
// vehicle. While it is locked, tilting or turning, on_step soon overrides the change.
void obj_fuelGun::on_key_up(Key key) {
    if (key == Key::left)
        ++angle;
    if (key == Key::right) {
        --angle;
        sd(game(), joined(angle, " ", position - fixture<obj_gasStationCar>(*this).position));
    }
}
