/*
 * Slides a bucket in from the left, jolts it when something lands in it, and slides it out again.
 * bring_bucket creates it beyond the left edge, the constructor starts the way in, and on_step
 * moves it until the way out has ended and it removes itself. The jolt is kept as a frame
 * countdown that on_step turns into scale, which on_draw then reads.
 */
#include "stages/service/bucket.h"

#include "assets/frame/effects.h"
#include "assets/frame/motion.h"
#include "assets/stages/service.h"
#include "platform/graphics/painter.h"

#include <cmath>

namespace {

constexpr double bucket_depth = -5;
constexpr double start_x = -200;
constexpr double way_in = 400;
constexpr double way_out = -600;
constexpr double above_bottom = 10;
constexpr double curve_speed = 0.02;
constexpr double lean = -10;
constexpr Frames jolt_length = 14;
constexpr double jolt_squash = 0.1;
constexpr Vec2 mouth{-50, -52};
constexpr Vec2 mouth_size{90, 16};
constexpr Vec2 bottom_middle{-50, 58}; ///< where it stands, which stays put when it is squashed

constexpr ParticleType dust_puff{
    .sprite = spr_dustCloud_1,
    .size = {0.22, 0.36, 0.012},
    .colour = rgb(0xe0cfae),
    .alpha = {0.8, 0.5, 0},
    .speed = {1.5, 3.5, -0.05},
    .direction = {60, 120},
    .orientation = {0, 359, 0, 2},
    .life = {20, 32},
};
constexpr int puffs = 6;

} // namespace

obj_servBuscket::obj_servBuscket(const Birth& birth) : Actor(birth), slide(crv_ease, curve_speed) {
    set_sprite(spr_servBusck);
    // Lifts the bucket just enough for its box to end 10 above the scene's bottom; a box that
    // already ends higher is left where it is.
    position.y -= std::max(0.0, box().bottom - (world().scene_size().y - above_bottom));
    slide.start_by(position.x, way_in);
}

void obj_servBuscket::leave() {
    slide.start_by(position.x, way_out);
}

void obj_servBuscket::take_in() {
    jolt = jolt_length;
    dust.burst(dust_puff, {Rect::around(position + mouth, mouth_size)}, puffs);
}

void obj_servBuscket::on_step() {
    angle = approach(angle, at_rest() ? 0 : lean, 1);
    if (jolt > 0) {
        // time goes from 1/14 on the first frame to 1 on the last, where the sine and the fading
        // factor both reach 0, so the scale ends at exactly 1 up to rounding. Another piece
        // landing meanwhile starts the jolt afresh.
        const double time = 1 - double(--jolt) / jolt_length;
        const double squash = jolt_squash * std::sin(2 * pi * time) * (1 - time);
        scale = {1 + squash, 1 - squash};
    }
    // The end of either slide gets here, and the sign of x tells them apart: the way in ends at
    // -200 + 400 = 200, the way out from there at -400.
    if (slide.step(position.x) && position.x < 0)
        remove();
}

void obj_servBuscket::on_draw(Painter& painter) {
    // Scaling works from the origin, so the picture is shifted back by what bottom_middle lost: at
    // a scale.y of 0.9 that is 58 * 0.1 = 5.8 downwards.
    const Vec2 kept{bottom_middle.x * (1 - scale.x), bottom_middle.y * (1 - scale.y)};
    painter.sprite(sprite(), position + kept, look());
}

void bring_bucket(World& world) {
    if (!world.exists<obj_servBuscket>())
        world.create<obj_servBuscket>({start_x, world.scene_size().y}, bucket_depth);
}

void send_bucket_away(World& world) {
    for (obj_servBuscket& bucket : world.all<obj_servBuscket>())
        bucket.leave();
}
