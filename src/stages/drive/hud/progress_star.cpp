/*
 * Takes a star through waiting, rising, flying and shrinking, one phase after the other, on its
 * way to the level bar. In flight it covers a fixed share of the remaining distance in each step,
 * so it slows down as it nears the bar. The bar is credited when the star is destroyed, not in any
 * phase.
 */
#include "stages/drive/hud/progress_star.h"

#include "frame/audio/sounds.h"
#include "stages/drive/depths.h"
#include "stages/drive/hud/level_bar.h"

#include "assets/stages/drive.h"

namespace {

constexpr double growth = 0.1;
constexpr double rise_speed = 9;
constexpr double curve_speed = 0.02;
constexpr double rises_until = 0.4;
constexpr double flight_share = 0.15;
constexpr double shrinks_within = 100;
constexpr double arrival_share = 0.2;
constexpr double shrinking = 0.05;

} // namespace

obj_pr_star::obj_pr_star(const Birth& birth) : Actor(birth) {
    set_sprite(spr_mini_star_garage);
    frame_speed = 0;
    scale = {};
    depth = depths::progress_stars;
    if (const auto* bar = world().first<obj_pr_race>())
        target = bar->big_star();
}

void obj_pr_star::on_step() {
    switch (phase) {
    case State::wait:
        if (idleTime-- <= 0)
            phase = State::rise;
        break;
    case State::rise: rise(); break;
    case State::fly:
        position = mix(position, target, flight_share);
        if (distance(position, target) < shrinks_within) {
            snd_stop(game(), flight_sound);
            phase = State::shrink;
        }
        break;
    case State::shrink:
        position = mix(position, target, arrival_share);
        // From full size this takes about 20 steps, while the star closes in on its target.
        scale = uniform(scale.x - shrinking);
        if (at_most(scale.x, 0))
            return remove();
    }
    // Life runs in all phases, the wait included, so a star that does not arrive ends too.
    if (--life < 0)
        remove();
}

void obj_pr_star::rise() {
    scale = uniform(approach(scale.x, 1, growth));
    curv_pos += curve_speed;
    position.y -= rise_speed * crv_star_rise(curv_pos);
    if (at_least(curv_pos, rises_until)) {
        flight_sound = snd_play(game(), snd_raceStart);
        phase = State::fly;
    }
}

void obj_pr_star::on_destroy() {
    // Needed for a star whose life runs out in mid-flight, before the shrinking phase stops its
    // sound.
    snd_stop(game(), flight_sound);
    for (obj_pr_race& bar : world().all<obj_pr_race>())
        bar.add_star();
}
