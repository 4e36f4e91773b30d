/*
 * Runs the parts of a quest that do not depend on its cartoon: the tally of tries, the red marks,
 * the lookup of regions, the help hand and the tips. `stage` and `mode_2` pick the rectangles from
 * `coord_arr`, and `mode_0` decides whether the tips stand over sources or targets. The step
 * counts the help hand down, while the tips advance in the draw.
 */
#include "quests/quest_controller.h"

#include "frame/audio/sounds.h"
#include "frame/audio/voice.h"
#include "frame/drawing/loaded_sprites.h"
#include "frame/helpers.h"
#include "frame/word.h"
#include "platform/skeleton/skeleton.h"
#include "quests/choice_arrow.h"

#include "assets/quests.h"

namespace {

constexpr Vec2 tip_origin{26, 66};
constexpr double tip_offset = -30;
// The lookups return references, so their empty answer must outlive the call.
const QuestRects none;

} // namespace

void TryTallies::wrong(int region) {
    // 0 means unset, so regions must count from 1. After `wrong(2)`, `done(5)` and `wrong(9)` both
    // pairs hold 2 and 9.
    if (first_wrong == 0)
        first_wrong = region;
    last_wrong = region;
    done(region);
}

void TryTallies::done(int region) {
    if (first_done_including_right == 0)
        first_done_including_right = region;
    last_done_including_right = region;
}

void QuestPicture::set_animation(std::string_view name) {
    skeleton().play(name);
}

void QuestPicture::mark_failures(std::string_view ended) {
    for (RedMark& mark : attachment_red_glow_arr)
        if (mark.failure == ended)
            mark.marked = true;
}

void QuestPicture::clear_marks_hook() {
    for (RedMark& mark : attachment_red_glow_arr)
        mark.marked = false;
}

std::string TryTallies::wrong_word() const {
    if (first_wrong == 0)
        return "wrong_0";
    // Regions between the first and the last are not kept: tries on 4, 7 and 4 give "wrong_4".
    if (first_wrong == last_wrong)
        return joined("wrong_", last_wrong);
    return joined("wrong_", first_wrong, "_", last_wrong);
}

QuestController::QuestController(const Birth& birth)
    : Actor(birth), spr_tip(loadSprite(game(), mg_windows_spr_tip_png, tip_origin)) {}

const QuestRects& QuestController::sources() const {
    if (stage < 0 || stage >= std::ssize(coord_arr) || coord_arr[stage].empty())
        return none;
    return coord_arr[stage][0];
}

const QuestRects& QuestController::targets() const {
    // Entry 0 holds the sources, so source 1 has its targets in entry 2 and needs a stage of at
    // least three entries.
    if (stage < 0 || stage >= std::ssize(coord_arr) || mode_2 < 0 ||
        mode_2 + 1 >= std::ssize(coord_arr[stage]))
        return none;
    return coord_arr[stage][mode_2 + 1];
}

void QuestController::stop_help_voice() {
    stop_file(game(), std::exchange(help_snd, {}));
}

void QuestController::on_step() {
    if (stage < 0 || stage >= std::ssize(coord_arr) || coord_arr[stage].size() < 2)
        return;
    const QuestRects& first_sources = coord_arr[stage][0];
    const QuestRects& first_targets = coord_arr[stage][1];
    if (first_sources.empty() || first_targets.empty())
        return;
    const ChoiceArrow* arrow = world().first<ChoiceArrow>();
    const bool tap_mode = arrow && arrow->is_tap_mechanic;
    if (!step_help_hand(game(), help_counter, tips, tap_mode, first_sources[0].centre(),
                        first_targets[0].centre()))
        return;
    help_shown = true;
    // In tap mode the hand still counts as shown, but without the voice.
    if (help_voice && !tap_mode)
        help_snd = play_file(game(), *help_voice);
}

TipPlace QuestController::tip_place(bool, const QuestRect&) const {
    return {.offset = tip_offset};
}

void QuestController::on_draw(Painter& painter) {
    if (!tips.tip)
        return;
    const bool over_sources = mode_0 == 0;
    for (const QuestRect& rect : over_sources ? sources() : targets())
        tips.draw(painter, spr_tip, rect, tip_place(over_sources, rect));
    // Stepped once per draw, outside the loop, so the number of markers does not change the pace.
    if (tips.step())
        tip_s = snd_play(game(), snd_mg_windows_tip_arrow);
}
