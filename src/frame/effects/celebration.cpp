/*
 * Runs a celebration: celebrate() releases balloons, hides the ad banner and launches rockets into
 * a Fireworks entity that this controller makes and removes. Each balloon reports to balloon_gone
 * as it is destroyed. The number still flying then decides when the banner returns and when the
 * aerial platform's story ends, while a tapped balloon can earn a star in endless mode.
 */
#include "frame/effects/celebration.h"

#include "frame/ads/mediation.h"
#include "frame/analytics/activity.h"
#include "frame/analytics/events.h"
#include "frame/effects/balloon.h"
#include "frame/effects/fireworks.h"
#include "frame/run/story.h"
#include "frame/scenes/scene_change.h"

namespace {

constexpr int balloon_count = 40;
// The count includes the balloon that is just going, so after one release of 40 the story ends
// with the 37th, while three still fly.
constexpr int balloons_left_at_story_end = 4;
constexpr int rocket_count = 15;
constexpr double rocket_spacing = 60;
constexpr int rocket_scatter = 10;
constexpr double depth_step = 5;

// How far below the anchor they start.
constexpr int least_drop = 300;
constexpr int balloon_drop = 650;
constexpr int rocket_drop = 800;

// The aerial platform's story end: its last task is told before the menu is asked for, and the story is
// recorded after.
void end_aerial_story(Game& game) {
    send_event(game, "funnel", {game.world().scene(), "finish"});
    send_story_step(game, {"task", "man_last"});
    room_goto_f(game, rm_main);
    record_story_end(game);
    game.state().next_tran = true;
    send_active_event(game, Finished::transport);
}

} // namespace

obj_particle_controller::obj_particle_controller(const Birth& birth, const Entity& anchor)
    : Actor(birth), yy(anchor.position.y), depth_(anchor.depth - depth_step), anchor(anchor) {}

void obj_particle_controller::celebrate() {
    random().reseed();
    // Armed anew by each celebration; balloon_gone clears it as it ends the story, so the balloons
    // that go afterwards do not end it again.
    story_end_due = in_scene(rm_airPlatform);
    release_balloons();
    if (mediation* ads = world().first<mediation>(); ads && state().ad_enable)
        ads->hide_banner();
    launch_rockets();
}

void obj_particle_controller::on_create() {
    fireworks = create<Fireworks>({}, depth_);
}

void obj_particle_controller::on_destroy() {
    fireworks.remove();
}

void obj_particle_controller::on_key_down(Key key) {
    if (key == Key::space && game().device().is_desktop())
        celebrate();
}

void obj_particle_controller::release_balloons() {
    const int width = int(world().scene_size().x);
    for (int made = 0; made < balloon_count; ++made) {
        const double x = random().whole(-width, width);
        create<obj_popit>({x, yy + random().whole(least_drop, balloon_drop)}, depth - 1, *this);
    }
}

void obj_particle_controller::launch_rockets() {
    for (int made = 0; made < rocket_count && fireworks; ++made) {
        // Rockets stand 60 apart from the camera's left edge, the last at about 840, each up to 10
        // off its place.
        const double x = made * rocket_spacing + random().whole(-rocket_scatter, rocket_scatter);
        fireworks->launch({x, yy + random().whole(least_drop, rocket_drop)}, depth_ - depth_step);
    }
}

// Runs for balloons that expire as well as for tapped ones, and both kinds burst into shreds.
void obj_particle_controller::balloon_gone(const Actor& balloon, bool tapped) {
    if (fireworks)
        fireworks->pop_balloon(balloon.position, balloon.tint);

    const int flying = world().count<obj_popit>(); // with the one that goes
    if (mediation* ads = world().first<mediation>(); ads && flying == 1 && state().ad_enable)
        ads->place_banner_in(1);

    // The overlay is measured from the camera's corner, so that corner is taken off the scene
    // position.
    if (tapped && state().endless && on_star_earned)
        on_star_earned(balloon.position - view().corner(), balloon.depth - 1);

    // The story end runs as the worker the celebration rose from: with the worker gone, it does not run.
    if (flying <= balloons_left_at_story_end && anchor && std::exchange(story_end_due, false))
        end_aerial_story(game());
}
