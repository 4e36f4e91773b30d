#include "minigames/roller_race/roller.h"

#include "platform/graphics/painter.h"
#include "platform/skeleton/skeleton.h"
#include "vehicles/track_piece.h"

#include "assets/minigames/roller_race.h"

#include <numbers>

namespace {

/// The hull's shape, from the roller's origin: the cab, the bonnet and the drum's frame above the axles.
const Polygon hull_shape{{-118, -104}, {40, -104}, {128, -40}, {128, 10}, {-118, 10}};
constexpr double hull_density = 1;
constexpr double hull_friction = 0.6;
/// At this speed, in units a frame, its animation turns the drum as fast as it rolls; slower, the engine
/// still putters.
constexpr double full_roll = 4.9;
constexpr double idling = 0.3;

} // namespace

obj_rWheel::obj_rWheel(const Birth& birth, double radius) : Actor(birth) {
    set_sprite(spr_dot);
    body.add(
        {.shape = Circle{radius}, .density = 0.1, .friction = 20, .restitution = 0, .group = solid_group});
    body.set_damping(0.1, 0.2);
}

void obj_rWheel::on_draw(Painter& painter) {
    if (state().debug)
        body.draw_shapes(painter);
}

void obj_MGroller::on_create() {
    set_sprite(spr_MGroller);
    skeleton().play("drive");
    scale.x = -1;
    body.add({.shape = hull_shape, .density = hull_density, .friction = hull_friction, .group = solid_group});

    const Rect own = box();
    const double axle_y = own.bottom - wheel_height / 3;
    frontWheel = create<obj_rWheel>({own.right - 50 + wx, axle_y}, depth - 1, whRad);
    backWheel = create<obj_rWheel>({own.left + 50 + wx2, axle_y}, depth - 1, whRad);
    const Motor motor{.on = true, .speed = wspeed * std::numbers::pi / 180, .max_torque = torque + 10};
    const Spring spring{.frequency = mFreq, .damping_ratio = dampRat};
    backWheel_j = Joint::wheel(body, backWheel->body, backWheel->position, {0, 1}, spring, motor);
    frontWheel_j = Joint::wheel(body, frontWheel->body, frontWheel->position, {0, 1}, spring, motor);
}

void obj_MGroller::on_step() {
    // The drum turns as fast as the roller goes.
    frame_speed = std::clamp(body.speed() / full_roll, idling, 1.0);
}

void obj_MGroller::on_draw(Painter& painter) {
    draw_self(painter);
    if (state().debug)
        body.draw_shapes(painter);
}
