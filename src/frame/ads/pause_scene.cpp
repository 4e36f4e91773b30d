/*
 * Shows a dimmed screen with a window and one button, and holds the way on until a tap. The panel
 * creates the button, and either a tap on the button or a tap released outside the window ends in
 * go_on. That locks the button and starts a one-frame timer, after which the curtains are released
 * and mediation is asked for an interstitial. Both entities draw only in the overlay.
 */
#include "frame/ads/pause_scene.h"

#include "assets/frame/ads.h"
#include "assets/frame/audio.h"
#include "frame/ads/mediation.h"
#include "frame/audio/sounds.h"
#include "frame/help/help_hand.h"
#include "frame/scenes/curtain.h"
#include "frame/scenes/screen_fit.h"
#include "text/drawing.h"
#include "text/rendering.h"
#include "text/tables.h"

#include <algorithm>
#include <utility>

namespace {

constexpr double panel_depth = -1000;
constexpr double art_scale = 0.8;
constexpr double dimming = 0.8;
constexpr Vec2 button_offset{-104, 71};
constexpr double tap_reach = 30;
constexpr double pressed_scale = 0.96;
constexpr double press_easing = 0.4;
constexpr double wordy_caption_scale = 0.8;
constexpr double caption_leading = 1.45; // the font fills its line, and accents on capitals need room
constexpr Vec2 caption_offset{0, 3};
/// The green between the pill's left end and the play disc, at the art's scale: the caption is kept
/// inside it, with a margin, whatever its language.
constexpr double caption_room = 228;
constexpr std::string_view idle = "idle";

/// Ends the press, and answers whether it was a tap.
bool ends_as_tap(std::optional<Vec2>& press_point, Vec2 release_point) {
    // The press is cleared whatever the answer, so a drag can't count as a tap at a later release.
    // A release without a press is no tap, nor is one 40 away from its press.
    const std::optional<Vec2> pressed_at = std::exchange(press_point, std::nullopt);
    return pressed_at && is_below(distance(*pressed_at, release_point), tap_reach);
}

} // namespace

void set_up_pause_scene(Game& game) {
    setup_view_uw(game);
    game.world().create<obj_premium_inter_panel>(game.state().fitted_view().centre(), panel_depth);
}

void obj_premium_inter_panel::on_create() {
    mt_global = true;
    set_sprite(spr_window_warning);
    scale = uniform(art_scale);
    button = create<obj_premium_inter_btn>(position + button_offset, depth - 2);
    remove_help(game());
}

void obj_premium_inter_panel::on_step() {
    remove_help(game());
    ++idle_frame;
}

void obj_premium_inter_panel::on_global_touch_down() {
    // The first touch keeps its point, so a second finger can't move the start of the press.
    if (!press_point)
        press_point = touch();
}

void obj_premium_inter_panel::on_global_touch_up() {
    // ends_as_tap stands first so that the press is cleared even when the release is over the
    // window.
    if (ends_as_tap(press_point, touch()) && !contains(touch()) && button)
        button->go_on();
}

void obj_premium_inter_panel::on_draw_overlay(Painter& painter) {
    // Entered without the waiting curtain, the scene still shows the shut gates behind its dimming.
    if (!world().exists<obj_scr_trans>())
        draw_shut_curtain(game(), painter);
    // Drawn after the gates, which it dims, and before the window, which stays bright.
    painter.rectangle(Rect::at({}, world().camera.overlay_size), {colours::black, dimming});
    const Vec2 at = world().camera.to_overlay(position);
    painter.sprite(sprite(), at, look());
    painter.skeleton(spr_window_warning_life, idle, {}, at, {.frame = double(idle_frame), .scale = scale});
}

void obj_premium_inter_btn::on_create() {
    set_sprite(spr_button_premium_1);
    scale = uniform(art_scale);
    text = text_method_draw(game(), "inter_continue",
                            {.size = 26, .style = notice_style, .max_height = 45, .max_width = 400});
    // Only a caption drawn as text uses these two: 23 becomes 18.4 and 17 becomes 13.6.
    if (state().local == "ru" || state().local == "de") {
        size_text *= wordy_caption_scale;
        separation *= wordy_caption_scale;
    }
}

void obj_premium_inter_btn::on_step() {
    // Each step covers 0.4 of the way left: from 1 to 0.984, then 0.9744, towards 0.96. Once
    // locked, the target is 1 again even under a finger.
    press_scale = mix(press_scale, mt_over && !lock_btn_prem ? pressed_scale : 1, press_easing);
}

void obj_premium_inter_btn::on_touch_down() {
    if (press_point || lock_btn_prem)
        return;
    press_point = touch();
    if (visible)
        snd_play(game(), snd_system_click_button);
}

void obj_premium_inter_btn::on_global_touch_up() {
    if (ends_as_tap(press_point, touch()))
        go_on();
}

void obj_premium_inter_btn::go_on() {
    // exchange answers the old value, so only the first call starts the timer, even if panel and
    // button both take the same tap.
    if (!std::exchange(lock_btn_prem, true))
        releasing.start(1);
}

void obj_premium_inter_btn::release_curtain() {
    // Without a curtain the loop does nothing; without mediation the curtain still goes, and no
    // interstitial is tried.
    for (obj_scr_trans& curtain : world().all<obj_scr_trans>())
        curtain.release();
    if (auto* ads = world().first<mediation>())
        ads->try_interstitial();
}

void obj_premium_inter_btn::on_draw_overlay(Painter& painter) {
    if (!painter.fills_pixels())
        return;
    const Vec2 at = world().camera.to_overlay(position);
    const Vec2 shown_scale = scale * press_scale;
    painter.sprite(sprite(), at, {.scale = shown_scale});
    const double room = caption_room * shown_scale.x;
    if (text.sprite) {
        // The shown scale is in both the room and the width and cancels out, so a press doesn't
        // refit the caption: a width of 400 gives 228 / 400 = 0.57. The limit of 1 keeps a short
        // caption from growing.
        const double fitted =
            std::min(1.0, room / (text_render_get_width(game(), text.sprite) * shown_scale.x));
        painter.sprite(text.sprite, at + caption_offset,
                       {.scale = shown_scale * fitted, .tint = caption_colour});
        return;
    }
    const std::string lines = with_line_breaks(text.text);
    const double line_scale = size_text / text_size(game(), text.text).y * press_scale;
    double widest = 0;
    // The last line has no break after it, so its end is the text's size and the next start lies
    // past it. For "ab\ncd" the starts are 0 and 3, and 6 ends the loop.
    for (std::size_t start = 0; start <= lines.size();) {
        const std::size_t end = std::min(lines.find('\n', start), lines.size());
        widest = std::max(widest, text_size(game(), std::string_view(lines).substr(start, end - start)).x);
        start = end + 1;
    }
    // A caption without width would divide by zero, so it keeps its scale.
    const double fitted = widest > 0 ? std::min(1.0, room / (widest * line_scale)) : 1.0;
    draw_text_spec(game(), painter, at, lines,
                   {.scale = line_scale * fitted,
                    .colour = caption_colour,
                    .line_sep = separation * caption_leading * fitted,
                    .halign = Align::centre,
                    .valign = Align::centre});
}
