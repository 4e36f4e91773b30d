/*
 * Draws the signal lamp and, while it is red, runs a pulsing glow that shows on the lamp and as a
 * thin red sheet over the view. The header's methods set light_number; on_late_step turns it into
 * glow and passes that on to red_all. When the lamp is no longer red, glow and the alarm are
 * reset, so the next red starts from darkness.
 */
#include "minigames/mulcher/lamp.h"

#include "assets/minigames/mulcher.h"
#include "frame/audio/sounds.h"
#include "platform/graphics/painter.h"

namespace {

constexpr Vec2 bulb_offset{0, -159}; ///< high on its post, clear of the sprouts on the logs
constexpr double glow_rate = 0.1;
constexpr double turns_within = 0.1;
constexpr double alarm_glow = 0.6;
constexpr double flash_share = 1 / 5.5;
constexpr double flash_depth = -90; ///< over the yard, under the panels

struct Light {
    Sprite bulb;
    Sprite halo;
};

constexpr Light neutral_light{spr_mulcher_lamp_on, spr_mulcher_light_on};
constexpr Light green_light{lamp_green_on, light_green_on};
constexpr Light red_light{lamp_red_on, light_red_on};

} // namespace

void obj_red_lightning::on_draw(Painter& painter) {
    if (alpha > 0)
        painter.rectangle(shown_area(), {colours::red, alpha * flash_share});
}

void obj_mulcher_lighter::on_create() {
    set_sprite(spr_mulcher_lighter);
    red_all = create<obj_red_lightning>({}, flash_depth);
    red_all->alpha = 0;
}

void obj_mulcher_lighter::on_late_step() {
    if (is_red()) {
        blink();
    } else {
        glow = 0;
        rising = true;
        snd_played = false;
    }
    red_all->alpha = glow;
}

// Each frame covers a tenth of the way that is left, so glow never quite arrives and turns_within
// decides when it turns. From 0 it passes alarm_glow on the ninth frame and turns after 22, at
// about 0.9.
void obj_mulcher_lighter::blink() {
    const double light_to = rising ? 1 : 0;
    glow = mix(glow, light_to, glow_rate);
    if (!snd_played && glow > alarm_glow) {
        snd_play(game(), snd_alarm_mulcher);
        snd_played = true;
    }
    if (std::abs(glow - light_to) < turns_within) {
        snd_played = snd_played && rising; // armed again at the bottom of each pulse
        rising = !rising;
    }
}

void obj_mulcher_lighter::on_draw(Painter& painter) {
    draw_self(painter);
    // A lamp that has leaned to red only once, from 1 to 1.9 say, still shows green.
    const Light& light = is_red() ? red_light : same(light_number, neutral) ? neutral_light : green_light;
    painter.sprite(light.bulb, position + bulb_offset);
    painter.sprite(light.halo, position + bulb_offset);
    if (is_red())
        painter.sprite(spr_lamp_red, position + bulb_offset + Vec2{-1, 1}, {.alpha = glow});
}
