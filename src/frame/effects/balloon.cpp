/*
 * Moves one balloon: each step lifts and tilts it, and the late step ties its x to the camera. A
 * tap and the end of its life both lead to remove(). on_destroy then tells the celebration which
 * of them it was.
 */
#include "frame/effects/balloon.h"

#include "frame/audio/sounds.h"
#include "platform/graphics/painter.h"

#include "assets/frame/audio.h"
#include "assets/frame/effects.h"

namespace {

constexpr Colour balloon_colours[] = {rgb(0xd82424), rgb(0x32b11f), rgb(0x1f5cb1), rgb(0x7d1fb1),
                                      rgb(0xe4c217), rgb(0xda600c), rgb(0x16b2ce)};
constexpr double balloon_alpha = 0.7;
constexpr double lift = 0.08;
constexpr double wigle = 15;
constexpr int start_tilt = 10;
constexpr Frames usual_life = 240;
constexpr Frames life_at_aerial_platform = 160;

} // namespace

void obj_popit::on_create() {
    set_sprite(spr_baloon_bln);
    tint = random().pick(balloon_colours);
    alpha = balloon_alpha;
    angle = random().whole(-start_tilt, start_tilt);
    life = in_scene(rm_airPlatform) ? life_at_aerial_platform : usual_life;
    on_late_step();
}

void obj_popit::on_destroy() {
    if (lft_pressed)
        snd_play(game(), snd_race_fireworks_explosion);
    if (celebration)
        celebration->balloon_gone(*this, lft_pressed);
}

void obj_popit::on_step() {
    position.y -= acc;
    // The climb is 1 on the first step and 1.08 on the next, and adds up to about 2534 over 240
    // steps.
    acc += lift;
    angle += wig_spd;
    if (std::abs(angle) > wigle)
        wig_spd = -sign(angle);
    if (--life == 0)
        remove();
}

void obj_popit::on_late_step() {
    position.x = start_position.x + view().left;
}

void obj_popit::on_touch_down() {
    // Must be set before remove(), because on_destroy reads it for the sound and passes it on.
    lft_pressed = true;
    remove();
}

void obj_popit::on_draw(Painter& painter) {
    draw_self(painter);
    painter.sprite(spr_baloo_rope, position, {.angle = angle});
}
