/*
 * A touch-down that passes the guards sets `pressed` and stores where it began; the lift compares
 * that place with the finger's and decides whether it was a tap. `on_step` derives the scale from
 * `pressed` alone, five frames each way.
 */
#include "frame/touch/push_button.h"

#include "frame/audio/sounds.h"
#include "frame/debug_output.h"
#include "frame/dialogs/no_internet.h"
#include "frame/scenes/scene_change.h"
#include "frame/touch/blocker.h"

#include "assets/frame/audio.h"

namespace {

constexpr double button_depth = -10;
constexpr double pressed_scale = 0.95;
constexpr double shrink_speed = 0.01;
constexpr double tap_travel = 20;
constexpr double tap_travel_in_drive = 150;

} // namespace

obj_button::obj_button(const Birth& birth) : mtObj(birth) {
    depth = button_depth;
}

void obj_button::on_tap() {
    sd(game(), "No action for this button!");
}

void obj_button::on_step() {
    if (idle > 0)
        --idle;
    scale = uniform(std::clamp(scale.x + (pressed ? -shrink_speed : shrink_speed), pressed_scale, 1.0));
}

void obj_button::on_touch_down() {
    on_press();
    if (idle > 0)
        return;
    state().next_tran = false;
    if (pressed || is_blocked(*this) || (scene_is_changing(game()) && !in_scene(rm_transition)))
        return;

    if (visible)
        snd_play(game(), snd_system_click_button);
    pressed = true;
    // Relative to the camera, so scrolling is not travel: if the camera moves 300 under a still
    // finger, `touch()` and the corner both grow by 300.
    press_point = touch() - view().corner();
}

void obj_button::on_global_touch_up() {
    if (pressed && is_below(travel(), tap_travel)) {
        // A lift 60 away from the press fails this first limit, but still taps in `rm_game`, where
        // the limit is 150.
        if (!need_internet || require_network(game()))
            on_tap();
    } else if (pressed && in_scene(rm_game) && is_below(travel(), tap_travel_in_drive)) {
        on_tap();
    }
    // A global receiver hears its finger lift twice; with this cleared, the second call does
    // nothing.
    pressed = false;
}

double obj_button::travel() const {
    return distance(press_point, touch() - view().corner());
}
