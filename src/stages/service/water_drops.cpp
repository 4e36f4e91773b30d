/*
 * Animates the water on a rinsed vehicle and the sparkle that follows. Drops and stars are created
 * hidden, and their counters stand still until other code makes them visible. The last star to end
 * sends the washed vehicles off.
 */
#include "stages/service/water_drops.h"

#include "assets/frame/effects.h"
#include "assets/stages/service.h"
#include "frame/audio/sounds.h"
#include "platform/graphics/painter.h"
#include "stages/service/washed_scenario.h"

namespace {

constexpr double dripping_frame = 8;
constexpr double fall_per_frame = 10;
constexpr Frames longest_fall = 800 / frame_rate;
constexpr double twinkle_speed = 8.0 / seconds(1);
constexpr double halo_scale = 2.1;
constexpr int smallest_twinkle = 10, largest_twinkle = 20; ///< in tenths of the spark's size
constexpr Colour halo_colour = rgb(0xffe66b);

constexpr ParticleType splash{
    .sprite = spr_drop,
    .size = {0.3, 0.5, -0.01},
    .alpha = {0.8, 0.49, 0.04},
    .speed = {6, 8, -0.12},
    .direction = {0, 180},
    .gravity = 0.5,
    .life = {15, 30},
};

// The particle lives exactly as long as it is told, then bursts into five splashes, so the
// lifetime has to match the fall.
constexpr ParticleType falling_drop(Frames lifetime) {
    return {
        .sprite = spr_drop_2,
        .gravity = 1,
        .orientation = {.wiggle = 2},
        .life = {double(lifetime)},
        .at_death = &splash,
        .count_at_death = 5,
    };
}

} // namespace

void obj_water_drop::on_create() {
    set_sprite(spr_water_drop);
    frame_speed = 0;
    visible = false;
    queue = world().count<obj_water_drop>();
}

void obj_water_drop::on_step() {
    if (!visible)
        return;
    if (queue > 0)
        --queue;
    else
        frame_speed = 1;
    if (same(frame(), dripping_frame))
        drip();
    // Runs down alongside the falling particle, so the sound comes as it bursts.
    if (life_counter > 0 && --life_counter == 0)
        snd_play(game(), random().pick({snd_service_breaking_drops_0, snd_service_breaking_drops_1}));
}

void obj_water_drop::drip() {
    // A drop 300 above the scene's lower edge gets 300 / 10 = 30 frames. The lower bound of 1 lets
    // one at or below the edge still burst and sound.
    life_counter =
        std::clamp(Frames((world().scene_size().y - position.y) / fall_per_frame), 1, longest_fall);
    drips.emit(falling_drop(life_counter), {position.x, box().bottom});
}

void obj_shining_star::on_create() {
    set_sprite(spr_spark);
    scale = {};
    visible = false;
    max_scale = random().whole(smallest_twinkle, largest_twinkle) / 10.0;
    // A random delay keeps the stars from twinkling in step.
    counter = random().whole(frame_rate);
}

void obj_shining_star::on_step() {
    // The delay runs only while the star is visible. A counter of 3 skips two steps, and the third
    // goes on.
    if (!visible || (counter > 0 && --counter > 0))
        return;
    scale += uniform(up ? twinkle_speed : -twinkle_speed);
    // Turns round once the scale has passed the peak or dropped below zero. At 8 units a second, a
    // peak of 1.5 takes about 3/8 of a second up and down.
    up = up ? scale.x <= max_scale : scale.x < 0;
    if (--lifetime > 0)
        return;
    // Removed before the test below, so that the last star does not find itself.
    remove();
    if (!world().exists<obj_shining_star>())
        for (WashedScenario& car : world().all<WashedScenario>())
            car.send_off();
}

// A golden star behind the white one, which alone is lost on bright paint.
void obj_shining_star::on_draw(Painter& painter) {
    painter.sprite(spr_spark, position, {.scale = scale * halo_scale, .tint = halo_colour});
    draw_self(painter);
}

void obj_dust::on_create() {
    set_sprite(spr_dust);
}

void obj_dust::on_step() {
    if (held())
        position = touch();
    // Takes at most one drop in a step.
    if (auto* drop = world().first<obj_water_drop>([this](const Entity& other) { return overlaps(other); }))
        drop->remove();
}
