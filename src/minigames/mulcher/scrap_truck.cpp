/*
 * Drives a truck in, lets the caught scrap drop into its bed and drives away with it. One phase
 * runs each early step: arriving ends when the route does, loading ends with a frame in which no
 * piece falls, and leaving ends with the carried pieces and the truck removed and the controls
 * unlocked.
 */
#include "minigames/mulcher/scrap_truck.h"

#include "assets/frame/motion.h"
#include "assets/vehicles.h"
#include "minigames/mulcher/controls.h"
#include "minigames/mulcher/scrap.h"
#include "platform/graphics/painter.h"
#include "platform/skeleton/skeleton.h"

namespace {

constexpr double drive_speed = 0.02;
constexpr double move_to_x = 455;
constexpr double truck_scale = 0.47;
/// Where scrap lands in the bed, as reach and direction from the truck's position.
constexpr struct {
    double reach;
    double direction;
} drop_points_on_bed[] = {{47, 95}, {114, 28}};
constexpr double drop_point_radius = 10; ///< as the debug view shows it

} // namespace

obj_truck_final_mulcher::obj_truck_final_mulcher(const Birth& birth)
    : Actor(birth), route(crv_ease, drive_speed),
      engine(game(),
             {.idle_sound_file = snd_all_caterpillars_idle, .move_sound_file = snd_all_caterpillars_move}) {}

void obj_truck_final_mulcher::on_create() {
    set_sprite(spr_truckAnim);
    scale = uniform(truck_scale);
    skeleton().attach("truck_4", spr_truck_body);
    set_off(Phase::arriving, move_to_x);
}

// Starts from wherever the truck is now, so it serves the drive in, the drive out and a departure
// cut short by the key.
void obj_truck_final_mulcher::set_off(Phase next, double to_x) {
    phase = next;
    route.start(position.x, to_x);
    skeleton().keep_playing("action_0");
    engine.play_move_sound();
}

void obj_truck_final_mulcher::on_early_step() {
    switch (phase) {
    case Phase::arriving: return arrive();
    case Phase::loading: return load();
    case Phase::leaving: return carry_away();
    }
}

void obj_truck_final_mulcher::arrive() {
    if (!route.step(position.x))
        return;
    phase = Phase::loading;
    skeleton().play("idle_0");
    engine.play_engine_sound();
}

void obj_truck_final_mulcher::load() {
    const std::array<Vec2, 2> points = drop_points();
    bool falling = false;
    // All caught pieces fall side by side, so the loop must not stop at the first one. With none
    // caught, the truck leaves at once.
    for (obj_mulcher_metal& piece : world().all<obj_mulcher_metal>())
        if (piece.magnet && piece.drop_towards(points))
            falling = true;
    if (!falling)
        set_off(Phase::leaving, start_position.x);
}

void obj_truck_final_mulcher::carry_away() {
    const double was_at = position.x;
    const bool gone = route.step(position.x);
    // Goes by moved_to_car and not by magnet: when the key sends the truck off early, a caught
    // piece that has not begun to fall stays behind.
    for (obj_mulcher_metal& piece : world().all<obj_mulcher_metal>()) {
        if (!piece.moved_to_car)
            continue;
        // Shifted by just what the truck moved in this frame, so that each piece keeps its place
        // in the bed.
        piece.position.x += position.x - was_at;
        if (gone)
            piece.remove();
    }
    if (gone) {
        lock_controls(world(), false);
        remove();
    }
}

std::array<Vec2, 2> obj_truck_final_mulcher::drop_points() const {
    // The binding needs exactly two entries in the table, and the pieces choose between exactly
    // two points; a third means changing all of these.
    const auto [near, far] = drop_points_on_bed;
    return {position + polar(near.reach, near.direction), position + polar(far.reach, far.direction)};
}

void obj_truck_final_mulcher::on_draw(Painter& painter) {
    draw_self(painter);
    if (state().debug)
        for (const Vec2 point : drop_points())
            painter.circle(point, drop_point_radius, {});
}

void obj_truck_final_mulcher::on_key_up(Key key) {
    if (key == Key::d && phase != Phase::leaving)
        set_off(Phase::leaving, start_position.x);
}
