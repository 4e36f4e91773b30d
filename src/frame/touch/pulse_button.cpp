/*
 * A touch-down starts `p`, and `on_step` carries it to 1 while the scale dips and recovers, then
 * calls `on_tap`. A `p` of 0 means idle, which is why a pulse starts just above it.
 */
#include "frame/touch/pulse_button.h"

#include "frame/audio/sounds.h"
#include "platform/graphics/painter.h"

#include "assets/frame/audio.h"

namespace {

constexpr double pulse_start = 0.01;
constexpr double pulse_speed = 0.1;
constexpr double smallest_share = 0.92;

} // namespace

void obj_btn::on_touch_down() {
    state().next_tran = false;
    // The search takes in this button too, so a touch in mid-pulse cannot store a shrunken scale
    // as the one to return to.
    const auto is_pulsing_twin = [this](const obj_btn& other) {
        return other.pulsing() && typeid(other) == typeid(*this);
    };
    if (world().first<obj_btn>(is_pulsing_twin))
        return;

    p_start_sc = scale.x;
    p_stop_sc = smallest_share * p_start_sc;
    p = pulse_start;
    snd_play(game(), snd_system_click_button);
}

void obj_btn::on_step() {
    if (!pulsing())
        return;
    p = approach(p, 1, pulse_speed);
    // The share falls from 1 to 0 at half-way and rises again: from scale 1, a `p` of 0.51 gives
    // about 0.92.
    scale = uniform(mix(p_stop_sc, p_start_sc, std::abs(2 * p - 1)));
    if (p == 1) {
        p = 0;
        on_tap();
    }
}

void obj_btn::on_draw(Painter& painter) {
    draw_self(painter);
    draw_caption(painter, title, colours::white);
}

void obj_btn::draw_caption(Painter& painter, std::string_view caption, Colour colour,
                           const TextStyle& font) const {
    if (!caption.empty())
        painter.text(caption, position, font, {.scale = scale, .tint = colour});
}
