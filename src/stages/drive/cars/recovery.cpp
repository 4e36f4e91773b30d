#include "stages/drive/cars/recovery.h"

#include "stages/drive/cars/car.h"
#include "stages/drive/props/debris.h"
#include "stages/drive/props/prop.h"
#include "stages/drive/track/ground.h"

namespace {

constexpr Frames longest_upset = 90;
constexpr Frames shove_after = seconds(1.2);
constexpr Frames longest_stall = seconds(4);
constexpr Frames fall_check_interval = 15;
constexpr double shove_reach = 12;
constexpr double cleared_reach = 500;
constexpr Vec2 lift{10, -100};
constexpr double fall_margin = 300;
constexpr double somersault_speed = 10;

// In the air it noses along its flight, so that it lands on its wheels.
constexpr double flight_share = 0.6;
constexpr double steepest_flight = 30;
constexpr double steepest_stand = 58;
constexpr double overturned_tilt = 90;
constexpr double righting = 0.014;
/// Without a boost it is drawn back down, so that a crest is a hop and not a flight.
constexpr double downforce = 0.45;

// The back wheel's torque could hold the nose up for good, and so could a prop under it.
constexpr Frames longest_wheelie = seconds(0.5);
constexpr Frames crush_interval = seconds(0.4); ///< of the props in a heap that it rides on
constexpr double nose_drop = 0.4;

} // namespace

Frames Recovery::Headway::count(double x, bool trying) {
    if (x > mark + reach || (!trying && x < mark - reach)) {
        mark = x;
        stuck_for = 0;
    }
    return stuck_for += trying;
}

void Recovery::step(bool accelerating) {
    airborne = car.gear.on_track() ? 0 : airborne + 1;
    watch_for_upset();
    watch_headway(accelerating);
    watch_for_wheelie(accelerating);
    if (airborne > 0 && airborne % fall_check_interval == 0 && is_below_all_track())
        restore();

    switch (poise) {
    case Poise::free: return keep_upright();
    case Poise::somersault: return stabilization_car();
    case Poise::settling: return stabilization_before();
    }
}

void Recovery::watch_for_upset() {
    angle_counter_restore = std::abs(car.gear.tilt()) > overturned_tilt ? angle_counter_restore + 1 : 0;
    if (angle_counter_restore > longest_upset)
        restore();
}

// The tool clears the road at once. A child who has not found it gets through too, by pushing.
void Recovery::watch_headway(bool accelerating) {
    const double x = car.position.x;
    if (crawl.count(x, accelerating) >= shove_after && accelerating && shove_prop())
        crawl.stuck_for = stall.stuck_for = 0;
    if (stall.count(x, accelerating) > longest_stall)
        restore();
}

void Recovery::watch_for_wheelie(bool accelerating) {
    // Held level after a throw, it may come down on a heap of props and ride on it, clear of the road.
    nose_up = car.gear.front_on_track() || poise == Poise::somersault ? 0 : nose_up + 1;
    if (nose_up > longest_wheelie && airborne == 0)
        car.gear.hull.set_spin(car.gear.hull.spin() + nose_drop);
    if (nose_up >= shove_after && nose_up % crush_interval == 0 && accelerating)
        shove_prop();
}

bool Recovery::shove_prop() {
    const Rect reach = car.box().grown(shove_reach);
    obj_box1* prop = car.world().first<obj_box1>([&](const obj_box1& prop) { return prop.overlaps(reach); });
    if (prop)
        prop->take_hit();
    return prop != nullptr;
}

bool Recovery::is_below_all_track() const {
    const auto is_lower = [this](const RoadPiece& piece) {
        return piece.profile.middle() + fall_margin > car.position.y;
    };
    return !car.world().first<RoadPiece>(is_lower);
}

void Recovery::restore() {
    World& world = car.world();
    const obj_ground* ground = is_below_all_track() ? ground_nearest(world, car.position.x) : nullptr;
    if (ground) {
        const double highest = std::ranges::min(ground->profile.heights);
        car.gear.place({ground->position.x + segment_width, highest + lift.y}, 0);
        car.gear.set_velocity({});
    } else {
        car.gear.place(car.position + lift, 0);
        car.gear.hull.set_spin(0);
    }

    for (obj_box1& prop : world.all<obj_box1>())
        if (distance(prop.box(), car.box()) < cleared_reach)
            prop.erase();
    world.remove_all<obj_climbPart>();

    car.gear.disarm_watch();
    poise = Poise::settling;
    angle_counter_restore = stall.stuck_for = 0;
    ++restores;
}

void Recovery::start_somersault() {
    poise = Poise::somersault;
    turn_left = 360 - car.gear.tilt();
    car.gear.hull.set_spin(0);
}

void Recovery::stabilization_car() {
    const double turn = std::min(somersault_speed, turn_left);
    turn_left -= turn;
    car.gear.place(car.position, car.gear.hull.rotation() + turn);
    if (turn_left <= 0)
        poise = Poise::settling;
}

void Recovery::stabilization_before() {
    if (car.gear.on_track()) {
        poise = Poise::free;
        return;
    }
    car.gear.place(car.position, car.gear.tilt() / 2);
    car.gear.hull.set_spin(0);
}

void Recovery::keep_upright() {
    const double tilt = car.gear.tilt();
    if (std::abs(tilt) > overturned_tilt || (airborne == 0 && std::abs(tilt) < steepest_stand))
        return;
    const Vec2 velocity = car.gear.hull.velocity();
    const double flight = to_degrees(std::atan2(velocity.y, std::max(velocity.x, 1.0)));
    const double wanted = std::clamp(flight * flight_share, -steepest_flight, steepest_flight);
    car.gear.hull.set_spin(car.gear.hull.spin() + (wanted - tilt) * righting);
    if (!car.boosting())
        car.gear.add_velocity({0, downforce});
}
