#include "stages/assembly/assembled_vehicle.h"

#include "assets/frame/motion.h"
#include "platform/graphics/painter.h"
#include "platform/skeleton/skeleton.h"
#include "vehicles/engines.h"
#include "vehicles/ground_shadow.h"

namespace {

constexpr double least_floor = 5; ///< below the vehicle, or it is stood on the scene's edge
constexpr double headroom = 10;
constexpr Frames idle_time = 60;
constexpr double drive_distance = 1000; ///< or more, where a wide display would still show its tail
constexpr double drive_speed = 0.02;

} // namespace

obj_carAss::obj_carAss(const Birth& birth, Sprite silhouette, double vehicle_scale)
    : Actor(birth), silhouette(silhouette), engine(game(), engine_of(vehicle())),
      drive(crv_drive_in, drive_speed) {
    set_sprite(carArrayAnim[vehicle()]);
    frame_speed = 0;
    scale = uniform(vehicle_scale);
    // Over the banner, the destroyer's head would be cut off.
    position.y += std::max(0.0, view().top + headroom - game().sprites().hit_box(silhouette).top * scale.y -
                                    position.y);
    if (const double overhang = box().bottom - world().scene_size().y; overhang > -least_floor)
        position.y -= overhang;
}

void obj_carAss::come_alive() {
    frame_speed = 1;
    skeleton().play("idle_0");
    skeleton().set_skin("skin_1");
    engine.play_engine_sound();
    idling.start(idle_time);
}

void obj_carAss::drive_off() {
    engine.play_move_sound();
    drive.start_by(position.x, -std::max(drive_distance, box().right - view().left));
}

void obj_carAss::on_step() {
    if (!drive.step(position.x))
        return;
    engine.play_engine_sound();
    on_gone();
}

void obj_carAss::on_animation_end() {
    if (drive.moving())
        skeleton().keep_playing("action_0");
}

void obj_carAss::on_draw(Painter& painter) {
    draw_ground_shadow(painter, *this, ready());
    if (ready())
        draw_self(painter);
    else
        draw_crisp_silhouette(painter);
}

// The hollow's own edge fades over a few pixels; a firm line of the hollow's dark tone just outside it
// gives it the same 4-unit edge as everything else in the workshop.
void obj_carAss::draw_crisp_silhouette(Painter& painter) const {
    constexpr Colour edge = rgb(0x5d6784);
    constexpr double edge_width = 2.5;
    constexpr Vec2 around[] = {{1, 0},  {0.7, 0.7},   {0, 1},  {-0.7, 0.7},
                               {-1, 0}, {-0.7, -0.7}, {0, -1}, {0.7, -0.7}};
    for (const Vec2 step : around)
        painter.sprite(silhouette, position + step * edge_width,
                       {.scale = scale, .tint = edge, .paint = Paint::flat});
    painter.sprite(silhouette, position, {.scale = scale});
}
