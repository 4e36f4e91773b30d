/*
 * Carries the load from pick-up to hand-over. A box that is picked up adds its share to the bar's
 * pending amount, raises the controller's count and joins the truck's list_progress; the bar moves
 * its shown progress in its own step. At the end the waiting truck sets the player's truck's final
 * speed from the distance left and, once that truck stands still, has it hand over the boxes. The
 * parts find one another through the world, and pick_up copes with a missing one.
 */
#include "minigames/truck/cargo.h"

#include "assets/frame/hints.h"
#include "assets/minigames/truck.h"
#include "assets/vehicles.h"
#include "frame/ads/ad_break.h"
#include "frame/audio/sounds.h"
#include "frame/debug_output.h"
#include "frame/help/progress_bar.h"
#include "minigames/truck/frames.h"
#include "minigames/truck/truck.h"
#include "minigames/truck/truck_game.h"
#include "platform/graphics/painter.h"
#include "platform/skeleton/skeleton.h"
#include "vehicles/ground_shadow.h"

namespace {

constexpr Sprite box_pictures[] = {spr_box_1_truck, spr_box_2_truck, spr_box_3_truck, spr_box_4_truck,
                                   spr_box_5_truck};
constexpr ByDifficulty<double> box_share{0.11, 0.09, 0.09};
constexpr int boxes_between_breaks = 5;

// The negative x mirrors the picture left to right; the size is 0.35 both ways.
constexpr Vec2 waiting_scale{-0.35, 0.35};
/// The line round the waiting truck, in the dark tone of its blue cab.
constexpr Colour waiting_rim = rgb(0x1f3d78);
constexpr double stop_short = 400;
constexpr double most_speed = 13;
/// Below this the truck has arrived: the last bit of a slowing approach would never quite reach 0.
constexpr double arrived_speed = 0.5;

} // namespace

// The boxes.

void obj_truck_box::on_create() {
    set_sprite(random().pick(box_pictures));
}

// The collision flag is set on the first call and makes later ones do nothing, so a box counts
// once however often it is reported.
void obj_truck_box::pick_up() {
    if (collision)
        return;
    collision = true;
    auto* controller = world().first<obj_truck_pltf_controller>();
    if (auto* bar = world().first<obj_progressBar_truck_game>())
        bar->progressAdd += box_share[difficulty()];
    if (controller) {
        ++controller->count_boxes;
        // An event goes out only for a new highest count. With a maximum of 2, the third box
        // raises it to 3 and sends progress_3; if the count falls and reaches 3 again, nothing is
        // sent.
        if (controller->count_boxes > controller->max_count_boxes) {
            ++controller->max_count_boxes;
            send_course_event(game(), {"progress_" + std::to_string(controller->count_boxes)});
        }
    }
    if (auto* truck = world().first<obj_truck_pltf_car>()) {
        // The flight starts from the box's distance to the camera's corner, not its place on the
        // course.
        const Vec2 corner = world().camera.corner;
        const Vec2 seen{std::abs(position.x - corner.x), std::abs(position.y - corner.y)};
        truck->list_progress.push_back(
            {.box = *this, .t = 0, .start = seen, .offset = seen, .slot = random().whole(1)});
        // Tested after the push, so the size is at least 1 and the remainder is 0 at 5, 10, 15
        // boxes.
        if (truck->list_progress.size() % boxes_between_breaks == 0 && state().endless &&
            ad_break_due(game()))
            start_ad_break(game());
    }
    start_angle = angle;
    // The block lets go of its box here, so that its handle no longer names one that is taken.
    if (platform_id)
        platform_id->box = {};
    snd_play(game(), snd_track_box);
}

// The bar.

obj_progressBar_truck_game::obj_progressBar_truck_game(const Birth& birth)
    : Actor(birth), filling(crv_truck_bar, true) {
    set_sprite(spr_progressBar);
    frame_speed = 0;
}

void obj_progressBar_truck_game::on_step() {
    filling.take(progress, progressAdd);
}

void obj_progressBar_truck_game::on_key_down(Key key) {
    if (key == Key::space && game().device().is_desktop())
        progressAdd += 0.05;
}

// The tab is laid out in overlay units, so its place and size are multiplied by scene units per
// overlay unit: with a camera 2048 wide over an overlay of 1024, a tab 100 wide covers 200. The
// shift by v_delta_h has to match the one in on_draw_overlay, or the area parts from the picture.
Rect obj_progressBar_truck_game::covered() const {
    const Camera& camera = world().camera;
    const Vec2 per_unit{camera.size.x / camera.overlay_size.x, camera.size.y / camera.overlay_size.y};
    const Vec2 tab =
        position - Vec2{0, state().v_delta_h} - game().sprites().origin(spr_truck_bar_tab) * scale.y;
    const Vec2 size = game().sprites().size(spr_truck_bar_tab) * scale.y;
    return Rect::at(camera.corner + scaled(tab, per_unit), scaled(size, per_unit));
}

void obj_progressBar_truck_game::on_draw_overlay(Painter& painter) {
    // The bar lies on its own tab, over the course that passes behind it at the screen's left edge.
    painter.sprite(spr_truck_bar_tab, position - Vec2{0, state().v_delta_h}, {.scale = {scale.y, scale.y}});
    draw_progress_bar(painter, *this, progress);
}

// The waiting truck.

double obj_truck_final_platforms::speed_towards(double own_x, double truck_x) {
    // With own_x at 1000 the stop lies at 600: a truck at 500 gets 13, at 590 it gets 10, at 599.7
    // the 0.3 left becomes 0, and past 600 the clamp gives 0 rather than a reverse speed.
    const double speed = std::clamp(own_x - stop_short - truck_x, 0.0, most_speed);
    return speed < arrived_speed ? 0 : speed;
}

void obj_truck_final_platforms::on_create() {
    set_sprite(spr_truck_waiting);
    scale = waiting_scale;
    skeleton().attach("truck_4", spr_truck_body);
    skeleton().play("idle_0");
    point_1 = position + polar(96, -204);
    point_2 = position + polar(32, -242);
}

// Speed 0 is not enough for the hand-over: final_prew_collision must hold as well. moved_car then
// ends this step for good, so the boxes are handed over once.
void obj_truck_final_platforms::on_early_step() {
    if (moved_car)
        return;
    auto* truck = world().first<obj_truck_pltf_car>();
    if (!truck)
        return;
    truck->final_speed_x = speed_towards(position.x, truck->gear.hull.position().x);
    if (truck->final_speed_x == 0 && truck->final_prew_collision) {
        moved_car = true;
        sd(game(), "stoop_all");
        truck->hand_over_boxes();
    }
}

void obj_truck_final_platforms::on_draw(Painter& painter) {
    draw_ground_shadow(painter, *this);
    draw_rimmed(painter, *this, waiting_rim);
    if (state().debug) {
        painter.circle(point_1, 10, {rgb(0xe8403f)});
        painter.circle(point_2, 10, {rgb(0xe8403f)});
    }
}
