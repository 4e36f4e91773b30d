/*
 * Wears a blob of mud down while the blower's stream is on it, and blows it off when no layer is
 * left. on_step checks the nozzle's place, derives the number of layers from the remaining wind
 * and scatters splashes. on_draw uses that number and the in_stream flag for the layers and their
 * wobble. The particles go into the vehicle's system, so they do not depend on the blob's own
 * life.
 */
#include "stages/service/dirt.h"

#include "assets/stages/service.h"
#include "platform/graphics/painter.h"
#include "stages/service/muddy_scenario.h"
#include "stages/service/wash_tools.h"

#include <cmath>

namespace {

constexpr ByDifficulty<int> wind_needed{50, 50, 150};
constexpr int wind_per_layer = 30;
constexpr int wind_per_frame = 3;
constexpr Rect nozzle_zone{20, -50, 170, 50};
constexpr Vec2 blower_in_zone{130, 0};
constexpr Vec2 scatter_area{40, 40};

constexpr ParticleType splash{
    .sprite = spr_dirtSplash,
    .frames = ParticleFrames::random,
    .alpha = {1, 0},
    .speed = {15, 25},
    .direction = {175, 200, 0, 1},
    .gravity = 0.2,
    .orientation = {0, 359},
    .oriented_along_motion = true,
    .life = {30, 60},
};

constexpr ParticleType fly_off(Sprite blob) {
    return {
        .sprite = blob,
        .speed = {5, 8},
        .direction = {170, 190, 0, 1},
        .gravity = 0.2,
        .orientation = {0, 359},
        .oriented_along_motion = true,
        .life = {120},
    };
}

} // namespace

obj_servDirt::obj_servDirt(const Birth& birth, obj_servMulch& car, Sprite picture)
    : Actor(birth), car(car), wind(wind_needed[difficulty()]) {
    set_sprite(picture);
}

Vec2 obj_servDirt::blowing_place() const {
    return position + blower_in_zone;
}

void obj_servDirt::on_step() {
    ++quiver;
    const AirBlower* pump = world().first<AirBlower>();
    // A missing vehicle also means no stream, which is why blow_off() and scatter() can use car
    // without asking.
    in_stream = car && pump && pump->in_hand() && nozzle_zone.contains(pump->nozzle() - position);
    if (!in_stream)
        return;
    // Whole division gives the layers: 150 makes 5, 119 makes 3, and anything below 30 makes 0.
    // Starting from 50, seven frames bring wind to 29, and the eighth blows the blob off.
    dirt = wind / wind_per_layer;
    if (dirt == 0)
        return blow_off();
    wind -= wind_per_frame;
    // Taking off 3 switches between odd and even, so a splash comes on every second frame of
    // blowing.
    if (wind % 2 == 0)
        scatter(splash);
}

void obj_servDirt::blow_off() {
    scatter(fly_off(sprite()));
    remove();
    car->on_blob_blown_off();
}

void obj_servDirt::scatter(const ParticleType& type) const {
    car->flying_mud.burst(type, {Rect::around(position, scatter_area)}, 1);
}

void obj_servDirt::on_draw(Painter& painter) {
    // Wet mud wobbles where it sticks, and shudders in the stream.
    const double period = in_stream ? 4 : seconds(1.6);
    const double reach = in_stream ? 0.07 : 0.025;
    // The share from position.x puts blobs at different places out of step with each other. Width
    // and height then change in opposite directions.
    const double wobble = reach * std::sin(2 * pi * (quiver / period + position.x / 97));
    for (int layer = 0; layer < dirt; ++layer)
        painter.sprite(sprite(), position, {.frame = double(layer), .scale = {1 + wobble, 1 - wobble}});
}
