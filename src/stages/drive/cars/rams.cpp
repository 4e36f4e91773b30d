/*
 * Carries out the ram of the truck and the roller. A press sets boost_counter to 0, and for the
 * next 30 frames, as long as the tool is acting, RamCar::work() pushes the vehicle on and breaks
 * the props in its ram zone. The subclasses say where the smoke of a ram comes from, and the truck
 * adds wind, a sound and a limit on its tilt.
 */
#include "stages/drive/cars/rams.h"

#include "frame/audio/sounds.h"
#include "platform/skeleton/skeleton.h"
#include "stages/drive/props/prop.h"

#include "assets/stages/drive.h"
#include "assets/vehicles.h"

namespace {

constexpr double surge_gain = 0.1;
constexpr Vec2 kick{1200, 200};
constexpr Vec2 kick_point{-400, 0};
constexpr double recoil = 500;
constexpr int puffs_in_a_row = 5;

constexpr std::string_view nose_bone = "special_for_you_1";
constexpr std::string_view tailpipe_bone = "special_for_you_3";
constexpr Vec2 tailpipe_spacing{8, 0};
constexpr Vec2 wind_push{1, 0.5};
constexpr double push_reach = 20,
                 push_turn = 20; ///< where the wind pushes, from the centre of mass along the ram

/// The wind parts above and below the truck's nose.
struct Streak {
    double start_angle;
    double gravity_direction;
    Varying life;
    double distance;
};

// The two streaks are pt_wind_prtEffect2 and pt_wind_prtEffect2_copy, from part1_start_angle 104 and
// part2_start_angle 286; streak_spread is part_angle_offset.
constexpr Streak streaks[] = {{104, 222, {18, 20}, 75}, {286, 153, {10, 15}, 35}};
constexpr double streak_spread = 7;

} // namespace

void RamCar::on_action_pressed() {
    // The counter comes to rest at 31, one past the end of a ram, and only from there does a press
    // arm the kick again. A press at 10 restarts the 30 frames without a second kick, though one
    // not yet spent stays armed.
    kick_armed |= boost_counter > boost_time;
    boost_counter = 0;
}

void RamCar::on_bump(obj_box1& prop) {
    obj_car::on_bump(prop);
    // The base class may already have removed the prop, and then there is nothing left to hit or
    // recoil from.
    if (!prop.removed() && prop.hitt_box())
        gear.hull.apply_local_force({-recoil, 0});
    if (!game().audio().is_playing(snd_race_truck_hit))
        snd_play(game(), snd_race_truck_hit);
}

void RamCar::work() {
    if (ramming()) {
        surge();
        if (ram_is_level())
            ram_props();
    }
    // Counted last, so that the first frame after a press still sees 0 and a ram gets its full 30
    // frames. The cap at 31 keeps a long pause from overflowing it.
    boost_counter = std::min(boost_counter + 1, boost_time + 1);
}

void RamCar::surge() {
    gear.add_velocity({surge_gain, 0});
    if (!accelerating)
        return;
    const auto [pipe, spacing] = ram_smoke_line();
    for (int puff = 0; puff < puffs_in_a_row; ++puff)
        exhaust.ram_smoke(pipe + spacing * puff);
    // Reached only with the accelerator held, so a ram without it leaves the kick armed for later.
    if (std::exchange(kick_armed, false))
        gear.hull.apply_force(kick, position + kick_point);
    // Applied at the centre of mass, so that it drives the hull without turning it. In the air
    // there is no such push.
    if (gear.on_track())
        gear.hull.apply_force(gear.heading() * accForce, gear.centre_of_mass());
}

void RamCar::ram_props() {
    for (obj_box1& prop : world().all<obj_box1>()) {
        if (!in_ram_zone(prop))
            continue;
        // Without a boost, a prop at 5 is set to 2 and stays there however long the ram lasts,
        // while one at 1 bursts. With a boost both burst at once.
        if (prop.hitts > 1 && !boosting())
            prop.hitts = 2;
        else
            prop.burst(obj_box1::Cause::ram);
    }
}

void obj_truckRace::work() {
    ps_wind_depth_car.origin = get_bone(nose_bone);
    if (ramming() && accelerating && ram_is_level())
        part_the_wind();
    if (!ramming() && boost_sound)
        snd_stop(game(), *std::exchange(boost_sound, {}));
    // Called first, this would move the counter on, and the wind would blow for 29 frames of the
    // 30.
    RamCar::work();
}

double obj_truckRace::ram_angle() const {
    return -skeleton().bone_up_angle(nose_bone, placement()) - 90;
}

bool obj_truckRace::ram_is_level() const {
    // An up angle of 0 gives -90, the middle of the range, so the bone may lean by less than 90
    // either way.
    return ram_angle() > -180 && ram_angle() < 0;
}

void obj_truckRace::part_the_wind() {
    if (!boost_sound)
        boost_sound = snd_loop(game(), snd_all_caterpillars_move3);
    const double a = ram_angle();
    gear.hull.apply_impulse(wind_push, gear.centre_of_mass() + polar(push_reach, a + push_turn));
    for (const Streak& streak : streaks) {
        // At a ram angle of -90 the headings are the start angles themselves: the first streak
        // flies at 104 to 111.
        const double heading = streak.start_angle + a + 90;
        ps_wind_depth_car.emit({.sprite = particle_shapes::square,
                                .size = {0.1},
                                .stretch = {5, 0.35},
                                .alpha = {0, 1, 0},
                                .speed = {10, 15},
                                .direction = {heading, heading + streak_spread},
                                .gravity = 2,
                                .gravity_direction = streak.gravity_direction,
                                .oriented_along_motion = true,
                                .life = streak.life},
                               polar(streak.distance, a + 180));
    }
}

void obj_truckRace::smoke() {
    const Vec2 pipe = get_bone(tailpipe_bone);
    // During a ram the smoke comes from surge() instead.
    if (!ramming() && !(acting && boosting()))
        exhaust.puff_if_due(pipe, true);
    for (int flame = 0; flame < puffs_in_a_row && boosting(); ++flame)
        exhaust.flame(pipe + tailpipe_spacing * flame, true);
}

std::pair<Vec2, Vec2> obj_truckRace::ram_smoke_line() const {
    return {get_bone(tailpipe_bone), tailpipe_spacing};
}

void obj_rollerRace::smoke() {
    smoke_from_stack();
}

std::string_view obj_rollerRace::wanted_animation() const {
    return boosting() && moving() ? "action2" : obj_car::wanted_animation();
}

std::pair<Vec2, Vec2> obj_rollerRace::ram_smoke_line() const {
    // Five puffs 3 apart make a column 12 high, where the truck's make a row 32 long.
    return {get_bone("exhaust"), {0, 3}};
}
