/*
 * Corrects the pedals for a late change of plank, then decides which plank they are biting and
 * whether they match it.
 */
#include "minigames/mulcher/pedal_rules.h"

namespace {

constexpr Frames run_that_earns_forgiveness = 60;
constexpr Frames forgiven_frames = 10;
constexpr double look_ahead = 50;

} // namespace

void Forgiveness::step(Pedals& pedals, Wood front) {
    const Wood held = pedals.colour();
    // More than 60 frames on the right pedals earn up to 10 forgiven ones when the front kind
    // changes.
    if (counter_destroy_neighboring < forgiven_frames && counter_pressed_btn > run_that_earns_forgiveness &&
        prew_color_pressed != front) {
        ++counter_destroy_neighboring;
        pedals = Pedals::of(front);
        // While a pedal is held the run is kept, so forgiveness can go on; letting go falls
        // through and ends it after this frame.
        if (held != Wood::noone)
            return;
    } else {
        counter_destroy_neighboring = 0;
    }
    const bool run_goes_on = held != Wood::noone && held == front && held == prew_color_pressed;
    counter_pressed_btn = run_goes_on ? counter_pressed_btn + 1 : 0;
    prew_color_pressed = held;
}

Bite judge_bite(Pedals& pedals, Wood front, Wood next, double width_left) {
    const Wood kind = width_left < look_ahead && pedals.cover(next) ? next : front;
    // Both pedals would cover either plain kind, so without this holding both would always match.
    if (pedals.colour() == Wood::mix && front != Wood::mix && kind != Wood::mix)
        pedals = {};
    return {kind, pedals.cover(kind)};
}
