/*
 * Flies rockets and shows the bursts that they and the balloons make. Fireworks::launch creates a
 * rocket with a handle to its sky; the rocket climbs until its time is up, and its on_destroy
 * calls explode there. The bursts belong to the sky's particle system, so they go on after the
 * rocket is gone. Particle x positions are measured from the camera's left edge, and the late
 * steps move the systems' origins to that edge, so sparks and bursts travel with the camera.
 */
#include "frame/effects/fireworks.h"

#include "frame/audio/sounds.h"
#include "platform/graphics/painter.h"

#include "assets/frame/audio.h"
#include "assets/frame/effects.h"

namespace {

constexpr Colour orange = rgb(0xffa040);
constexpr Colour aqua = rgb(0x00ffff);
constexpr Varying any_angle{0, 360};
constexpr double rocket_drag = 0.98;
constexpr int slowest_rocket = 15, fastest_rocket = 25;
constexpr Frames shortest_flight = seconds(2), longest_flight = seconds(3.5);

// How many particles of each kind a burst makes.
constexpr int burst_sparks = 20;
constexpr int burst_flashes = 5;
constexpr int burst_streaks = 20;
constexpr int bloom_lights = 100;
constexpr int bloom_stars = 36;
constexpr int balloon_shreds = 10;

// Has no colour here, because explode gives each flash its own.
constexpr ParticleType part_fireworks_flare{.sprite = particle_shapes::flare,
                                            .size = {0.5, 1, 0, -0.1},
                                            .alpha = {1, 0},
                                            .additive = true,
                                            .orientation = any_angle,
                                            .life = {2, 4}};

constexpr ParticleType part_fireworks_exp{.sprite = particle_shapes::pixel,
                                          .size = {1, 2, 0, -0.005},
                                          .colour = {colours::white, orange},
                                          .alpha = {1, 0},
                                          .additive = true,
                                          .speed = {2, 3},
                                          .direction = any_angle,
                                          .orientation = any_angle,
                                          .life = {5, 25}};

constexpr ParticleType part_fireworks_line{.sprite = particle_shapes::line,
                                           .size = {0.1, 0.2, 0, 0.005},
                                           .colour = {colours::white, orange, colours::red},
                                           .alpha = {1, 0.75, 0},
                                           .additive = true,
                                           .speed = {1, 2},
                                           .direction = any_angle,
                                           .gravity = 0.01,
                                           .oriented_along_motion = true,
                                           .life = {60, 70}};

constexpr ParticleType petals(Colour bright, Colour fading) {
    return {.sprite = particle_shapes::flare,
            .size = {0.1, 0.15, 0, 0.005},
            .colour = {colours::white, bright, fading},
            .alpha = {1, 1, 0},
            .additive = true,
            .speed = {1, 3, -0.03},
            .direction = any_angle,
            .gravity = 0.01,
            .orientation = {0, 360, 1},
            .life = {60, 70}};
}

/// Light that is added to a pale sky is all white, so solid stars among it carry a burst's colour.
constexpr ParticleType stars(Colour colour) {
    return {.sprite = particle_shapes::star,
            .size = {0.26, 0.42, -0.003},
            .colour = colour,
            .alpha = {1, 1, 0},
            .speed = {3, 7, -0.17},
            .direction = any_angle,
            .gravity = 0.05,
            .orientation = {0, 360, 4},
            .life = {50, 65}};
}

// Pairs a burst's light with its solid stars, so that one random pick gives a matching set.
struct Bloom {
    ParticleType light;
    ParticleType stars;
};

// The first four petals are part_fireworks_red, part_fireworks_blue, part_fireworks_green and
// part_fireworks_yellow.
constexpr Bloom blooms[] = {{petals(colours::red, rgb(0x800080)), stars(rgb(0xf0384a))},
                            {petals(aqua, rgb(0x008080)), stars(rgb(0x1f6fe0))},
                            {petals(rgb(0x00ff00), colours::green), stars(rgb(0x2fae3a))},
                            {petals(colours::yellow, orange), stars(rgb(0xffb41f))},
                            {part_fireworks_line, stars(rgb(0xe04fc0))}};

constexpr ParticleType part_spark{.sprite = particle_shapes::flare,
                                  .size = {0.1},
                                  .colour = {colours::white, aqua},
                                  .additive = true,
                                  .speed = {1, 3},
                                  .direction = {0, 359, 12},
                                  .life = {20, 30}};

constexpr ParticleType part_bub_exp1{.sprite = spr_baloon_prt,
                                     .frames = ParticleFrames::random,
                                     .size = {1.5},
                                     .alpha = {0, 1, 0.1},
                                     .speed = {5, 8},
                                     .direction = {0, 359},
                                     .life = {20, 50}};

} // namespace

void Fireworks::launch(Vec2 from, double rocket_depth) {
    create<obj_firework>(from, rocket_depth, *this);
}

void Fireworks::explode(Vec2 at) {
    emit(part_fireworks_exp, at, burst_sparks);
    // The type is a constant, so a copy is coloured. The flashes are emitted one at a time because
    // each gets its own mix of white and yellow.
    ParticleType flash = part_fireworks_flare;
    for (int made = 0; made < burst_flashes; ++made) {
        flash.colour = mix(colours::white, colours::yellow, random().real());
        emit(flash, at, 1);
    }
    emit(part_fireworks_line, at, burst_streaks);
    const Bloom bloom = random().pick(blooms);
    emit(bloom.light, at, bloom_lights);
    emit(bloom.stars, at, bloom_stars);
}

void Fireworks::pop_balloon(Vec2 at, Colour colour) {
    ParticleType shreds = part_bub_exp1;
    shreds.colour = colour;
    emit(shreds, at, balloon_shreds);
}

void Fireworks::emit(const ParticleType& type, Vec2 at, int count) {
    // With the camera's left edge at 300, a burst at 500 is stored at 200; once the edge is at 350
    // it shows at 550. Only x is shifted, as the origin follows the camera sideways and not up or
    // down.
    partsys_fireworks.emit(type, {at.x - view().left, at.y}, count);
}

void Fireworks::on_late_step() {
    partsys_fireworks.origin.x = view().left;
}

void obj_firework::on_create() {
    spd = random().whole(slowest_rocket, fastest_rocket);
    // May be a fraction of a frame, so the rocket goes on the first whole count that is not below
    // it.
    life_time = random().real(shortest_flight, longest_flight);
    // Sets the rocket and its sparks against the camera at once, without waiting for the first
    // late step.
    on_late_step();
}

void obj_firework::on_destroy() {
    // The sky may have gone first; then there is no burst, but the explosion is still heard.
    if (sky)
        sky->explode(position);
    if (fly_snd)
        snd_stop(game(), *fly_snd);
    snd_play(game(), snd_race_fireworks_explosion);
}

void obj_firework::on_step() {
    // The flight sound starts once the rocket has risen above the view's lower edge, and holding
    // it in fly_snd keeps it from starting again. A rocket removed before that has no sound to
    // stop.
    if (!fly_snd && position.y < view().bottom)
        fly_snd = snd_play(game(), snd_race_fireworks_fly);
    if (++counter >= life_time)
        return remove();

    // Drag comes before the move, so a launch speed of 20 climbs 19.6 on the first step. The whole
    // climb stays below 49 times the launch speed: 735 for a speed of 15 and 1225 for 25.
    spd *= rocket_drag;
    position.y -= spd;
    // Takes start_position.x because the system's origin already adds the camera's left edge;
    // position.x would count it twice.
    part_sys_spark.emit(part_spark, {start_position.x, position.y}, 2);
}

void obj_firework::on_late_step() {
    position.x = start_position.x + view().left;
    part_sys_spark.origin.x = view().left;
}

void obj_firework::on_draw(Painter& painter) {
    painter.sprite(spr_spark, position, {.scale = uniform(2), .tint = colours::yellow});
}

void obj_controller::on_key_down(Key key) {
    constexpr int rocket_count = 10;
    constexpr double rocket_depth = -1000;
    if (key != Key::space)
        return;
    // The rocket adds the camera's left edge again: a centre of 960 with the edge at 200 is passed
    // as 760. All the rockets share this starting point, and their random speeds and flight times
    // spread them out.
    for (int launched = 0; launched < rocket_count; ++launched)
        launch(world().scene_centre() - Vec2{view().left, 0}, rocket_depth);
}
