/*
 * Keeps the amount of fuel given and a drum that turns beside it. push sets a countdown, and step
 * uses it up frame by frame, at the full rate until the last 20 frames and ever slower in those.
 */
#include "stages/gas_station/pump_counter.h"

#include "assets/stages/gas_station.h"
#include "platform/graphics/painter.h"

namespace {

constexpr Frames push_time = 60;
constexpr Frames slowing_time = 20;

// The rates are in steps, so that every tank takes equally long.
constexpr double step_per_fuel = 0.15 / 200;
constexpr double full_rate = 6;
constexpr double rate_per_frame_left = 0.2;
constexpr double drum_speed = 0.15;
constexpr double drum_wrap = 9;

constexpr Vec2 first_digit{-16, -72};
constexpr double digit_pitch = 21;
constexpr int drum_faces = 11;

} // namespace

void PumpCounter::push() {
    go = push_time;
}

void PumpCounter::step() {
    if (!running())
        return;
    if (at_least(num3, drum_wrap))
        num3 -= drum_wrap;
    const bool slowing = go <= slowing_time;
    num3 += slowing ? drum_speed * go / slowing_time : drum_speed;
    // A lone push gives 40 frames of 6 steps and 20 slowing ones that add up to 42, so 282 steps
    // or about 21% of any tank.
    number += fuel * step_per_fuel * (slowing ? rate_per_frame_left * go : full_rate);
    --go;
}

void PumpCounter::settle() {
    go = 0;
    num3 = 0;
    // A frame adds at most 0.45% of the tank, 0.9 for a fuel of 200, so rounding down takes off
    // the overshoot. The tolerance keeps a sum just short of a whole number from losing one.
    number = std::floor(number + tolerance);
}

void PumpCounter::draw(Painter& painter, const Placement& pump) const {
    const auto draw_digit = [&](int digit, Vec2 at) {
        painter.sprite(spr_numbers, pump.apply(at), {.frame = double(digit), .scale = pump.scale});
    };
    // `dg`: the digits shown, from the number given.
    Vec2 window = first_digit;
    // The last place is left to the drum, which turns at its own speed: 250 gives 0, 2 and 5 here.
    for (const int place : {1000, 100, 10}) {
        draw_digit(int(number) / place % 10, window);
        window.x += digit_pitch;
    }
    const double rolled = num3 + wrap(num3, 1);
    for (int face = 0; face < drum_faces; ++face)
        if (std::abs(face - rolled) < 1.5)
            draw_digit(face, window + Vec2{0, digit_pitch * (face - rolled)});
}
