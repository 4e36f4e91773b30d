/*
 * Runs the small extras of a road: engine smoke, a bush that leaps ahead once passed, and marker
 * lines. The bush follows the first obj_car in the world, and the markers are kept in
 * obj_control's list, so each does nothing while its partner is absent.
 */
#include "stages/drive/scenery/extras.h"

#include "platform/graphics/painter.h"
#include "stages/drive/cars/car.h"
#include "stages/drive/drive_stage.h"

#include "assets/frame/effects.h"
#include "assets/stages/drive.h"

namespace {

constexpr Sprite front_bushes[] = {spr_front_bush, spr_front_bush2, spr_front_bush3};
constexpr double bush_overrun = 1024;
constexpr double scenes_between_bushes = 4;
constexpr Vec2 first_marker{100, 0};
constexpr Vec2 marker_reach{0, 10000};
constexpr double marker_width = 5;
constexpr double marker_radius = 20;

} // namespace

obj_finalRace::obj_finalRace(const Birth& birth) : Backdrop(birth, spr_finalBuild_png, Vec2{0, 301}) {}

void obj_smoke::puff() {
    smoke.emit(Exhaust::grey_puff(), position);
}

void obj_smoke::on_step() {
    // The exchange clears acc as it reads it, so whoever drives the smoke must set it again before
    // each step to keep the engine working hard.
    smoke_speed = Exhaust::next_rate(smoke_speed, std::exchange(acc, false));
}

void obj_decFrontBush::on_create() {
    set_sprite(random().pick(front_bushes));
}

void obj_decFrontBush::on_step() {
    const auto* car = world().first<obj_car>();
    if (!car || car->position.x - position.x <= bush_overrun)
        return;
    // Both positions move together, four scene widths on from where the bush started, not from
    // where it stands now.
    position.x = start_position.x += scenes_between_bushes * world().scene_size().x;
    set_sprite(random().pick(front_bushes));
}

void obj_temp_drawer::on_create() {
    if (auto* control = world().first<obj_control>())
        control->list_draw_line_x.push_back(first_marker);
}

void obj_temp_drawer::on_draw(Painter& painter) {
    const auto* control = world().first<obj_control>();
    if (!control || !game().device().is_desktop())
        return;
    // Each marker is a line reaching 10000 above and below its point, with a dot on the point.
    for (const Vec2 marker : control->list_draw_line_x) {
        painter.line(marker - marker_reach, marker + marker_reach, marker_width, {colours::black});
        painter.circle(marker, marker_radius, {colours::black});
    }
}
