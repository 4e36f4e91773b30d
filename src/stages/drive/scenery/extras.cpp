#include "stages/drive/scenery/extras.h"

#include "platform/graphics/painter.h"
#include "stages/drive/cars/car.h"
#include "stages/drive/drive_stage.h"

#include "assets/stages/drive.h"

namespace {

constexpr Sprite front_bushes[] = {spr_front_bush, spr_front_bush2, spr_front_bush3};
constexpr double bush_overrun = 1024;

} // namespace

obj_finalRace::obj_finalRace(const Birth& birth) : Backdrop(birth, spr_finalBuild_png, Vec2{0, 301}) {}

void obj_smoke::on_step() {
    smoke_speed = Exhaust::next_rate(smoke_speed, std::exchange(acc, false));
}

void obj_decFrontBush::on_create() {
    set_sprite(random().pick(front_bushes));
}

void obj_decFrontBush::on_step() {
    const auto* car = world().first<obj_car>();
    if (!car || car->position.x - position.x <= bush_overrun)
        return;
    position.x = start_position.x += 4 * world().scene_size().x;
    set_sprite(random().pick(front_bushes));
}

void obj_temp_drawer::on_create() {
    if (auto* control = world().first<obj_control>())
        control->list_draw_line_x.push_back({100, 0});
}

void obj_temp_drawer::on_draw(Painter& painter) {
    const auto* control = world().first<obj_control>();
    if (!control || !game().device().is_desktop())
        return;
    for (const Vec2 marker : control->list_draw_line_x) {
        painter.line({marker.x, -10000}, {marker.x, 10000}, 5, {colours::black});
        painter.circle(marker, 20, {colours::black});
    }
}
