/*
 * Moves a piece of scrap from the planks to the magnet and on into the truck. The piece starts its
 * own flight once the magnet reaches it, but its fall is driven from outside, one call a frame,
 * and ends the flight first. A piece can also be saved and restored, and a caught one then sets
 * off for the magnet again.
 */
#include "minigames/mulcher/scrap.h"

#include "assets/frame/motion.h"
#include "assets/minigames/mulcher.h"
#include "minigames/mulcher/lookup.h"
#include "minigames/mulcher/magnet.h"

namespace {

constexpr Sprite pictures[] = {
    spr_mulcher_copter,  spr_mulcher_frame_velo,       spr_mulcher_lighter_metal, spr_mulcher_pan,
    spr_mulcher_pipe,    spr_mulcher_radiator,         spr_mulcher_saw,           spr_mulcher_skates,
    spr_mulcher_speaker, spr_mulcher_wheel_broren_velo};

constexpr int greatest_tilt = 20;
constexpr double flight_speed = 0.055;
constexpr double swing = 0.25;
// drop_speed is cur_speed_truck.
constexpr double drop_speed = 0.07;
constexpr double sinks_into_the_bed = 20;
constexpr double on_the_planks = 11; ///< in front of its depth, until it flies or drops

} // namespace

obj_mulcher_metal::obj_mulcher_metal(const Birth& birth) : Actor(birth), flight(crv_ease_in, flight_speed) {}

void obj_mulcher_metal::on_create() {
    set_sprite(random().pick(pictures));
    angle = random().whole(-greatest_tilt, greatest_tilt);
    move_to_pos = random().whole(1);
    depth = start_depth - on_the_planks;
}

SavedScrap obj_mulcher_metal::record() const {
    return {position, depth, sprite(), angle, magnet, saw_destr, start_depth};
}

void obj_mulcher_metal::restore(const SavedScrap& record) {
    set_sprite(record.sprite);
    angle = record.angle;
    saw_destr = record.saw_destr;
    if (!record.magnet)
        return;
    is_created_now = true;
    depth = start_depth;
    fly_to_magnet();
}

void obj_mulcher_metal::fly_to_magnet() {
    magnet = true;
    flight.start(position, obj_mulcher_magnet::hanging_point);
}

void obj_mulcher_metal::on_step() {
    if (!magnet && the<obj_mulcher_magnet>(*this).reaches(position))
        fly_to_magnet();
    flight.step(position);
    // A direction of 90 leaves the angle alone; at 110 the piece turns by (110 - 90) * 0.25 = 5 a
    // frame.
    if (flight.moving() && !is_created_now)
        angle -= (direction(position, flight.target()) - 90) * swing;
}

bool obj_mulcher_metal::drop_towards(std::span<const Vec2, 2> points) {
    // The share grows by 0.07 after each move, so the fifteenth call, at 0.98, is the last to move
    // the piece, and the next one answers false.
    if (at_least(cur_pos_truck, 1))
        return false;
    // The piece's own step still runs during the fall, and a flight left going would pull it back
    // to the magnet.
    flight.stop();
    depth = start_depth;
    moved_to_car = true;
    const Vec2 goal = points[move_to_pos];
    position = {mix(position.x, goal.x, cur_pos_truck),
                mix(position.y, goal.y + sinks_into_the_bed, crv_ease_in(cur_pos_truck))};
    cur_pos_truck += drop_speed;
    return true;
}
