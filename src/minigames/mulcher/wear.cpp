/*
 * Keeps the saw's wear, draws it as a bar, and draws the saws that are left. Grinding raises a
 * flag that the late step turns into a small fixed share of wear, while amounts put into
 * progressAdd are eased in by the bar's own step. Once wear reaches 1, that step locks the
 * controls and breaks the machine down. With the banner enabled, the bar and the saws are drawn
 * smaller.
 */
#include "minigames/mulcher/wear.h"

#include "assets/frame/motion.h"
#include "assets/minigames/mulcher.h"
#include "frame/ads/banner.h"
#include "minigames/mulcher/controls.h"
#include "minigames/mulcher/lookup.h"
#include "minigames/mulcher/machine.h"
#include "platform/graphics/painter.h"
#include "platform/graphics/sprites.h"

#include <utility>

namespace {

// Flagged frames that wear out a whole saw: at 800, each one adds 1 / 800 = 0.00125.
constexpr ByDifficulty<double> steps_for_service{1500, 1100, 800};
constexpr double easing_speed = 0.05;
constexpr double wear_per_key = 0.1; ///< for the developer's space key

// The hard level leaves room for the saws beside the bar.
constexpr ByDifficulty<double> right_margin{265, 265, 480};
constexpr ByDifficulty<double> stretch_in_top_panel{1.7, 1.7, 0.9};
constexpr double stretch_of_a_long_bar = 1.1;
constexpr double long_bar_margins =
    20;                        ///< a longer bar leaves one part in this many of its room free on each side
constexpr double end_gap = 22; ///< from the middle of a saw to its end of the bar
constexpr double fill_inset_left = 6;
constexpr double fill_inset_right = 10;
constexpr double life_spacing = 68;

double panel_scale(const Game& game) {
    return scr_check_ad_enable(game) ? top_panel_scale : 1;
}

} // namespace

void obj_mulcher_saw_wear::on_late_step() {
    // Cleared as it is read, so grinding has to set it again for every frame, and setting it twice
    // in one frame counts once.
    if (std::exchange(destruction, false))
        the<obj_mulcher_progressbar>(*this).wear += 1 / steps_for_service[difficulty()];
}

obj_mulcher_progressbar::obj_mulcher_progressbar(const Birth& birth)
    : Actor(birth), easing(crv_ease, easing_speed) {}

void obj_mulcher_progressbar::on_create() {
    set_sprite(spr_mulcher_progress_circle);
    scale = uniform(panel_scale(game()));

    const double picture_width = game().sprites().size(spr_mulcher_progress_bar).x;
    const double room = view().right - right_margin[difficulty()] - position.x - end_gap * scale.x;
    // With a picture 400 wide, a room of 800 is over 440, so the bar moves in by 40 and, without
    // the banner, is 720 long. A room of 430 gives no shift and a length of 430.
    const double value_shift = room < picture_width * stretch_of_a_long_bar ? 0 : room / long_bar_margins;
    position.x += value_shift;
    bar_length = scr_check_ad_enable(game()) ? picture_width * stretch_in_top_panel[difficulty()] * scale.x
                                             : room - 2 * value_shift;
}

void obj_mulcher_progressbar::on_step() {
    // The exchange empties progressAdd, so an amount is taken once. The goal is capped: 0.95 worn
    // plus 0.1 aims at 1.
    if (progressAdd != 0)
        easing.redirect(wear, std::min(wear + std::exchange(progressAdd, 0), 1.0));
    easing.step(wear);
    if (at_least(wear, 1)) {
        lock_controls(world(), true);
        the<obj_mulcher_minigame>(*this).break_down();
    }
}

void obj_mulcher_progressbar::on_draw(Painter& painter) {
    const double size = scale.x;
    const auto stretched_to = [&](Sprite picture, double length) {
        return Vec2{length / game().sprites().size(picture).x, size};
    };
    const Vec2 bar_start = position + Vec2{end_gap * size, 0};
    // Wear may pass 1 in a late step, before the next step sees it, hence the cap. A bar of 400 at
    // size 1 and wear 0.5 is filled for (400 - 16) * 0.5 = 192.
    const double fill = (bar_length - (fill_inset_left + fill_inset_right) * size) * std::min(wear, 1.0);

    painter.sprite(spr_mulcher_progress_bar, bar_start,
                   {.scale = stretched_to(spr_mulcher_progress_bar, bar_length)});
    painter.sprite(spr_mulcher_progress_line, bar_start + Vec2{fill_inset_left, 1} * size,
                   {.scale = stretched_to(spr_mulcher_progress_line, fill), .angle = 180});
    draw_self(painter);
    painter.sprite(spr_mulcher_progress_circle_broken, bar_start + Vec2{bar_length + end_gap * size, 0},
                   {.scale = scale});
}

void obj_mulcher_progressbar::on_key_down(Key key) {
    if (key == Key::space)
        progressAdd += wear_per_key;
}

void obj_mulcher_saw_lives::on_draw(Painter& painter) {
    const double size = panel_scale(game());
    // Whole saws come first: with one left, the first place is whole and the other two are broken.
    for (int place = 0; place < full; ++place)
        painter.sprite(place < num ? spr_mulcher_icon_saw : spr_mulcher_icon_saw_broken,
                       position + Vec2{life_spacing * size * place, 0}, {.scale = uniform(size)});
}
