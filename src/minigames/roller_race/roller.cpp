#include "minigames/roller_race/roller.h"

#include "platform/graphics/painter.h"
#include "platform/skeleton/skeleton.h"
#include "vehicles/engines.h"
#include "vehicles/track_piece.h"

#include "assets/minigames/roller_race.h"

#include <algorithm>

namespace {

/// The hull's shape, from the roller's origin: the cab, the bonnet and the drum's frame above the axles.
const Polygon hull_shape{{-118, -104}, {40, -104}, {128, -40}, {128, 10}, {-118, 10}};
constexpr double hull_density = 2;
constexpr double hull_friction = 0.6;
/// Held back from turning quickly, the hull rides over crests and lands on its wheels instead of standing
/// on its tail when the motors pull or turning over.
constexpr double hull_turn_damping = 4;
/// The motors know no top speed of their own: the roller is held to this, in units a frame, a little below
/// the runner's run, so that a developer running beside it keeps up with it.
constexpr double top_speed = 14;
/// Where its weight sits, from the roller's origin: low, at the axles' height.
constexpr Vec2 ballast{0, 40};
/// A wheel turns this much faster than the top speed needs, so that it can grip.
constexpr double wheel_slip = 1.15;
/// At this speed, in units a frame, its animation turns the drum as fast as it rolls; slower, the engine
/// still putters.
constexpr double full_roll = 4.9;
constexpr double idling = 0.3;
/// Where its shadow lies, in the picture as drawn: between the wheels, at the bottom of the drum.
constexpr Vec2 shadow_at{12, 110};
/// Faster than this, in units a frame, its engine sounds as driving.
constexpr double rolling = 1;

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

obj_MGroller::obj_MGroller(const Birth& birth) : Actor(birth), engine(game(), engine_of(Vehicle::roller)) {}

void obj_MGroller::on_create() {
    set_sprite(spr_MGroller);
    skeleton().play("drive");
    scale.x = -1;
    body.add({.shape = hull_shape,
              .density = hull_density,
              .friction = hull_friction,
              .group = solid_group,
              .sensor = true});
    // Its weight hangs low, between the axles, as a roller's heavy drum and frame do.
    body.set_mass(body.mass(), ballast);
    body.set_damping(0, hull_turn_damping);
    body.set_sleeping_allowed(false);

    const Rect own = box();
    const double axle_y = own.bottom - wheel_height / 3;
    frontWheel = create<obj_rWheel>({own.right - 50 + wx, axle_y}, depth - 1, whRad);
    backWheel = create<obj_rWheel>({own.left + 50 + wx2, axle_y}, depth - 1, whRad);
    const Motor motor{.on = true, .speed = wspeed, .max_torque = torque + 10};
    const Spring spring{.frequency = mFreq, .damping_ratio = dampRat};
    backWheel_j = Joint::wheel(body, backWheel->body, backWheel->position, {0, 1}, spring, motor);
    frontWheel_j = Joint::wheel(body, frontWheel->body, frontWheel->position, {0, 1}, spring, motor);
}

void obj_MGroller::on_step() {
    if (const double now = body.speed(); now > top_speed)
        body.set_velocity(body.velocity() * (top_speed / now));
    const double most = to_degrees(top_speed * wheel_slip / whRad);
    for (obj_rWheel* wheel : {frontWheel.get(), backWheel.get()})
        if (wheel)
            wheel->body.set_spin(std::clamp(wheel->body.spin(), -most, most));
    // The drum turns as fast as the roller goes.
    frame_speed = std::clamp(body.speed() / full_roll, idling, 1.0);
    engine.engine_sound_step_controll();
    if (body.speed() > rolling)
        engine.play_move_sound();
    else
        engine.play_engine_sound();
}

void obj_MGroller::on_draw(Painter& painter) {
    // The shadow lies where the drum and the back wheel stand, between them.
    const Placement placed = placement();
    painter.sprite(spr_MGroller_shadow, placed.apply(shadow_at), {.angle = angle});
    draw_self(painter);
    if (state().debug)
        body.draw_shapes(painter);
}
