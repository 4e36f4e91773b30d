/*
 * Speeds the vehicle up when a bonus has flown into it, and turns a star near the vehicle into one
 * on the screen. A bonus makes its sounds when it is taken and gives its boost only when PickUp
 * reports it absorbed.
 */
#include "stages/drive/gadgets/bonus.h"

#include "frame/analytics/events.h"
#include "frame/audio/sounds.h"
#include "stages/drive/hud/progress_star.h"
#include "stages/drive/track/ground.h"

#include "assets/stages/drive.h"

namespace {

constexpr Frames boost_time = seconds(5);
constexpr double behind_camera = 2048;
constexpr double star_reach = 160;

} // namespace

obj_bonus::obj_bonus(const Birth& birth) : PickUp(birth, spr_bonusSpeed, 1) {}

bool obj_bonus::left_behind(const obj_car&) const {
    // With the camera at 5000, a bonus left of 2952 counts as left behind.
    return position.x + behind_camera < state().cam0x;
}

void obj_bonus::on_drive(obj_car& car) {
    // By its first step the road under it has been laid.
    if (!std::exchange(ground_tested, true) && is_in_the_road(world(), box()))
        return remove();
    if (hlp && !taken() && hint.due())
        hand = set_help(game(), position);
    PickUp::on_drive(car);
}

void obj_bonus::on_taken(obj_car& car, By how) {
    if (how == By::driving_past)
        snd_play(game(), snd_nitro_boost);
    car.start_boost_sound();
    remove_help(game());
}

void obj_bonus::on_absorbed(obj_car& car) {
    // Sets the time and does not add to it, so a second bonus restarts the five seconds.
    car.bonusAcc = boost_time;
    car.part_bonus_burst();
    send_with_twin(game(), {"racing_free", vehicle(), "tap_bonus"});
}

void obj_bonus::on_draw(Painter& painter) {
    draw_self(painter);
    if (state().debug && race_car)
        painter.line(position, race_car->position, 1, {colours::black});
}

obj_star_race::obj_star_race(const Birth& birth) : OnTheRoad(birth) {
    set_sprite(spr_star_race);
    frame_speed = 0;
}

void obj_star_race::on_drive(obj_car& car) {
    if (distance(car.box(), position) < star_reach) {
        // Turns a place on the road into one on the screen: (5300, 400) under a corner at (5000,
        // 100) becomes (300, 300).
        create<obj_pr_star>(position - view().corner());
        remove();
    } else if (!std::exchange(ground_tested, true) && is_in_the_road(world(), box())) {
        remove();
    }
}
