/*
 * Keeps a handful of separate small motions going and draws them as sprites over a still picture.
 * Each step advances one frame counter, two blink countdowns, the falling drop and the list of
 * bubbles. Drawing changes none of this: the swaying, glowing, rippling and ticking are worked out
 * afresh from the counter and need no state of their own.
 */
#include "vehicles/garage_life.h"

#include "assets/stages/service.h"
#include "platform/graphics/painter.h"
#include "platform/math/ease.h"

#include <cmath>

namespace {

// Places in the garage's picture, in scene units.
constexpr Vec2 cat_at{972, 312};
constexpr Vec2 cat_tail_root{1002, 304};
constexpr Vec2 cat_eye{-34, -19};
constexpr Vec2 lamp_bulbs[] = {{236, 57}, {776, 57}};
constexpr Vec2 shower_head{172, 93};
constexpr double shelf_top = 189;
constexpr Vec2 drain{512, 556};
constexpr Vec2 mouse_eye{196, 424};
constexpr Vec2 mouse_nose{191, 428};
constexpr Vec2 clock_middle{856, 62};
constexpr Vec2 bird_eye{1113.6, 316.8};
constexpr Vec2 bubble_springs[] = {{70, 420}, {14, 428}, {-136, 362}, {512, 548}, {226, 176}, {-60, 548}};

constexpr Colour mouse_fur = rgb(0xb9c2d8);
constexpr Colour mouse_nose_pink = rgb(0xf08a9c);
constexpr Colour bird_feathers = rgb(0x4bb0fb);

constexpr Frames breath = seconds(3);
constexpr Frames tail_sway = seconds(4);
constexpr Frames glow_pulse = seconds(5);
constexpr Frames ripple_every = seconds(2);
constexpr Frames ripple_life = seconds(3);
constexpr Frames drop_grows = seconds(1.5);
// Sprite frames, and the steps each one is held: a splash lasts 4 * 3 = 12 steps, a pop 3 * 3 = 9.
constexpr Frames splash_frames = 4, splash_frame_length = 3;
constexpr Frames pop_frames = 3, pop_frame_length = 3;
constexpr Frames peek_length = seconds(2);
constexpr Frames blink_length = 5;
constexpr Frames tick_length = 6;
constexpr double gravity = 0.45;

double wave(Frames time, Frames period, double phase = 0) {
    return std::sin(2 * pi * (double(time) / period + phase));
}

} // namespace

void GarageLife::on_step() {
    ++time;
    // The count runs on below zero: from -1 to -peek_length the eye is open, and only then is a
    // new wait drawn. Starting at 0, the cat peeks from the first step.
    if (--cat_peek < -peek_length)
        cat_peek = dice.whole(seconds(5), seconds(9));
    if (--mouse_blink < -blink_length)
        mouse_blink = dice.whole(seconds(2), seconds(5));
    drip();
    float_bubbles();
}

void GarageLife::drip() {
    // The splash ages before the early returns below, since it plays while the next drop is
    // already waiting.
    if (splash_age >= 0 && ++splash_age >= splash_frames * splash_frame_length)
        splash_age = -1;
    if (drop_wait > 0) {
        --drop_wait;
        return;
    }
    if (++drop_age <= drop_grows)
        return;
    // Speed grows before the drop moves, so it falls 0.45, then 0.9 and so on, and covers the 96
    // units from head to shelf in 21 steps.
    drop_speed += gravity;
    drop_y += drop_speed;
    if (shower_head.y + drop_y < shelf_top)
        return;
    splash_age = 0;
    drop_age = 0;
    drop_y = 0;
    drop_speed = 0;
    drop_wait = dice.whole(seconds(1), seconds(3));
}

void GarageLife::float_bubbles() {
    for (Bubble& bubble : bubbles)
        ++bubble.age;
    // A bubble outlives its `life` by the 9 steps of its pop, or the pop would never be seen.
    std::erase_if(bubbles, [](const Bubble& bubble) {
        return bubble.age >= bubble.life + pop_frames * pop_frame_length;
    });
    if (--next_bubble > 0)
        return;
    // The next wait is drawn before the spring is tested, so a covered spring loses its turn
    // instead of being tried again at each step.
    next_bubble = dice.whole(seconds(0.6), seconds(1.6));
    const Vec2 spring = bubble_springs[dice.whole(int(std::size(bubble_springs)) - 1)];
    if (spring.y > floor_covered_below)
        return;
    bubbles.push_back({.from = spring + Vec2{dice.real(-18, 18), 0},
                       .size = dice.real(0.6, 1.2),
                       .rise = dice.real(0.35, 0.7),
                       .sway_phase = dice.real(),
                       .life = dice.whole(seconds(4), seconds(8))});
}

void GarageLife::on_draw(Painter& painter) {
    for (const Vec2 bulb : lamp_bulbs) {
        // The lamp's place shifts its phase, by 0.236 and 0.776 of a turn, so one brightens
        // roughly as the other dims.
        const double glow = wave(time, glow_pulse, bulb.x / 1000);
        painter.sprite(spr_garage_glow, bulb,
                       {.scale = uniform(1 + 0.08 * glow), .alpha = 0.7 + 0.25 * glow});
    }
    draw_ripples(painter);
    draw_clock(painter);
    draw_drip(painter);
    draw_cat(painter);
    draw_mouse(painter);
    draw_bubbles(painter);
}

void GarageLife::draw_cat(Painter& painter) const {
    // Now and then the tail gives a flick on top of its slow sway.
    const double flick = std::max(0.0, wave(time, seconds(7))) * wave(time, seconds(0.5));
    // The slow wave is cut off at 0, so the flick comes and goes within 3.5 seconds of each 7.
    painter.sprite(spr_garage_cat_tail, cat_tail_root, {.angle = 4 * wave(time, tail_sway) + 5 * flick});
    const double breathing = 0.5 - 0.5 * std::cos(2 * pi * double(time) / breath);
    const Vec2 size{1 + 0.012 * breathing, 1 + 0.05 * breathing};
    painter.sprite(spr_garage_cat, cat_at, {.scale = size});
    if (cat_peek < 0) {
        // The lid takes 4 frames to open and 4 to close: at -1 the eye is a quarter open, at -4
        // fully.
        const double open = std::min({1.0, -cat_peek / 4.0, (peek_length + cat_peek) / 4.0});
        painter.sprite(spr_garage_cat_eye, cat_at + Vec2{cat_eye.x * size.x, cat_eye.y * size.y},
                       {.scale = {1, std::max(0.15, open)}});
    }
}

void GarageLife::draw_drip(Painter& painter) const {
    if (splash_age >= 0)
        painter.sprite(spr_garage_splash, {shower_head.x, shelf_top},
                       {.frame = double(splash_age) / splash_frame_length});
    if (drop_wait > 0)
        return;
    const double grown = std::min(1.0, double(drop_age) / drop_grows);
    // It swells and wobbles under the shower head before it lets go.
    const double wobble = drop_y == 0 ? 0.06 * wave(time, 12) * grown : 0;
    const double hang = 9 * grown;
    painter.sprite(spr_garage_drop, shower_head + Vec2{0, hang + drop_y},
                   {.scale = {0.3 + 0.7 * grown - wobble, 0.3 + 0.7 * grown + wobble}});
}

void GarageLife::draw_bubbles(Painter& painter) const {
    for (const Bubble& bubble : bubbles) {
        // Age alone gives the place: at a rise of 0.5, a bubble 100 frames old is 50 units above
        // its spring.
        const Vec2 at = bubble.from + Vec2{7 * wave(bubble.age, seconds(2.5), bubble.sway_phase),
                                           -bubble.rise * bubble.age};
        if (bubble.age >= bubble.life) {
            painter.sprite(spr_garage_pop, at,
                           {.frame = double(bubble.age - bubble.life) / pop_frame_length,
                            .scale = uniform(bubble.size)});
            continue;
        }
        const double grown = eased(Ease::out, std::min(1.0, bubble.age / double(seconds(1))));
        const double squash = 0.05 * wave(bubble.age, 20, bubble.sway_phase);
        painter.sprite(spr_garage_bubble, at,
                       {.scale = {bubble.size * grown * (1 + squash), bubble.size * grown * (1 - squash)}});
    }
}

void GarageLife::draw_ripples(Painter& painter) const {
    if (drain.y > floor_covered_below)
        return;
    // Starts are multiples of 2 seconds and a ripple lives 3, so one or two show. At 4.5 seconds
    // they are those of 4 and 2. Starts before 0 count too, so the drain ripples from the first
    // frame.
    for (Frames start = time - time % ripple_every; start > time - ripple_life; start -= ripple_every) {
        const double age = double(time - start) / ripple_life;
        painter.sprite(spr_garage_ripple, drain, {.scale = uniform(1.05 + 0.7 * age), .alpha = 1 - age});
    }
}

void GarageLife::draw_mouse(Painter& painter) const {
    // A sniff: three quick twitches of the nose every two seconds.
    const Frames sniff = time % seconds(2);
    const double twitch = sniff < 18 ? std::abs(wave(sniff, 6)) : 0;
    painter.circle(mouse_nose + Vec2{-0.8 * twitch, -0.6 * twitch}, 2.8 + 0.5 * twitch,
                   {.colour = mouse_nose_pink});
    if (mouse_blink < 0)
        painter.sprite(spr_garage_blink, mouse_eye, {.scale = uniform(0.7), .tint = mouse_fur});
    // The bird on the tyres, seen on wide screens, blinks on its own beat.
    if ((time + seconds(1.3)) % seconds(3.7) < blink_length)
        painter.sprite(spr_garage_blink, bird_eye, {.scale = uniform(0.85), .tint = bird_feathers});
}

void GarageLife::draw_clock(Painter& painter) const {
    const Frames second = time / seconds(1);
    const double into_tick = std::min(1.0, double(time % seconds(1)) / tick_length);
    // Each second ends where the next begins: second 10 comes to rest at 11, and second 11 starts
    // from there.
    const double ticked = second + eased(Ease::back, into_tick);
    painter.sprite(spr_garage_second, clock_middle, {.angle = -6 * ticked});
}
