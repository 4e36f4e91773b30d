/*
 * Fits the skip button to the language's caption once, when it is made, then animates it and turns
 * a press into level->skip(). A press counts when the finger went down on the button and is lifted
 * while mt_over holds, with the level unlocked both times. Drawing multiplies the fitted sizes by
 * drawn_scale, which the steps ease.
 */
#include "menus/dress_up/skip_button.h"

#include "frame/audio/sounds.h"
#include "frame/debug_output.h"
#include "menus/dress_up/dress_up.h"
#include "platform/graphics/painter.h"
#include "platform/input/input.h"
#include "text/rendering.h"
#include "text/tables.h"

#include "assets/frame/audio.h"

namespace {

/// How far the button is stretched to hold its caption, and where that stands.
struct CaptionFit {
    std::string_view lang;
    double stretch;
    double caption_offset;
};

constexpr CaptionFit caption_fits[] = {{"ru", 1.1, 193},  {"en", 0.69, 127}, {"de", 1.2, 205},
                                       {"ar", 0.81, 151}, {"es", 0.83, 150}, {"fa", 0.67, 130},
                                       {"fr", 0.84, 153}, {"it", 0.76, 139}, {"pl", 0.83, 151},
                                       {"pt", 0.75, 138}, {"tr", 0.69, 134}};
constexpr CaptionFit usual_fit{{}, 0.84, 153};

constexpr double arrow_offset = 58;
constexpr double arrow_reach = 90; ///< from the right edge, with a gap
constexpr double pressed_scale = 0.95;
constexpr double easing = 0.2;
constexpr double stretch_by_key = 0.005;

// A language without a row of its own gets usual_fit.
CaptionFit fit_for(std::string_view lang) {
    const auto fit = std::ranges::find(caption_fits, lang, &CaptionFit::lang);
    return fit == std::end(caption_fits) ? usual_fit : *fit;
}

} // namespace

obj_dress_up_next_btn::obj_dress_up_next_btn(const Birth& birth, obj_dress_up_controller& level)
    : mtObj(birth), level(level) {
    const CaptionFit fit = fit_for(state().local);
    set_sprite(spr_dress_up_next_btn);
    scale.x = fit.stretch;
    draw_text_x = fit.caption_offset;
    sprite_text = _text_to_sprite(game(), t_skip(game(), state().local), 35, caption_style, 400);
    // Twice the distance from the caption's offset to the arrow's reach is free: for ru, 2 * (193
    // - 90) = 206. A caption 412 wide is drawn at half size, and one narrower than 206 keeps its
    // size.
    const double room = 2 * (draw_text_x - arrow_reach);
    caption_scale = std::min(1.0, room / text_render_get_width(game(), sprite_text));
}

void obj_dress_up_next_btn::on_step() {
    // From 0 it covers a fifth of the remaining gap per step: 0.2, 0.36, 0.488 and so on.
    drawn_scale = mix(drawn_scale, mt_over && !level->lock_all_elements() ? pressed_scale : 1, easing);
    const int widening = game().input().key(Key::left).held - game().input().key(Key::right).held;
    if (widening != 0 && game().device().is_desktop()) {
        scale.x += widening * stretch_by_key;
        sd(game(), scale.x);
    }
}

void obj_dress_up_next_btn::on_touch_down() {
    if (!level->lock_all_elements() && !std::exchange(md, true))
        snd_play(game(), snd_system_click_button);
}

void obj_dress_up_next_btn::on_global_touch_up() {
    // md is cleared before the other tests, so a finger lifted elsewhere leaves no press behind.
    if (std::exchange(md, false) && mt_over && !level->lock_all_elements())
        level->skip();
}

void obj_dress_up_next_btn::on_draw(Painter& painter) {
    const Vec2 grown = uniform(drawn_scale);
    painter.sprite(sprite(), position, {.scale = scale * drawn_scale});
    // The offsets shrink with drawn_scale, so arrow and caption keep their places on the button as
    // it grows. Neither takes the stretch, which would distort them.
    painter.sprite(spr_next_skip_btn, position - Vec2{arrow_offset * drawn_scale, 0}, {.scale = grown});
    painter.sprite(sprite_text, position - Vec2{draw_text_x * drawn_scale, 0},
                   {.scale = grown * caption_scale, .tint = colours::green});
}
