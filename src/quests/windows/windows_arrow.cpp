/*
 * Turns touches into choices, by dragging from a source to a target or, at low difficulty, by
 * tapping one and then the other. Both ways share the controller's stage: an even one waits for a
 * source, an odd one has its source and waits for a target. Taking a source raises the stage, each
 * frame of a drag moves the arrow and looks for a target, and the lift hands over the choice or
 * drops the stage back.
 */
#include "frame/debug_output.h"
#include "frame/run/difficulty.h"
#include "quests/windows/windows_quest.h"

namespace {

/// The head stands this far short of the finger, so that the finger does not hide it.
constexpr double head_lead = 60;
constexpr double help_after_failure = 8; ///< seconds

} // namespace

obj_windows_controller* obj_windows_arrow::controller() const {
    return world().first<obj_windows_controller>();
}

int obj_windows_arrow::source_at(obj_windows_controller& quest, Vec2 point) {
    // A copy, so the loop does not depend on what layout_hook() does to the table. Where
    // rectangles overlap, the first one wins.
    const QuestRects sources = quest.sources();
    for (int index = 0; index < std::ssize(sources); ++index) {
        if (!sources[index].well_formed()) {
            sdm(game(), joined("The windows quest cannot test source ", index, " of stage ", quest.stage));
            quest.layout_hook();
            continue;
        }
        if (sources[index].holds(point))
            return index;
    }
    return -1;
}

void obj_windows_arrow::on_global_touch_down() {
    obj_windows_controller* quest = controller();
    // Locked by a choice in this very frame, a finger that lands after the chosen one lifted is ignored too.
    if (pressed || !quest || !mt_enable)
        return;
    pressed = true;
    start_press_position = touch();
    if (level == Difficulty::low && is_tap_mechanic)
        return;
    const int source = source_at(*quest, touch());
    if (source < 0)
        return;
    const Vec2 centre = quest->sources()[source].centre();
    strt_x = centre.x;
    strt_y = centre.y;
    position = centre;
    ++quest->stage;
    quest->mode_0 = source;
    quest->idle_hook();
    show = true;
    quest->stop_help_voice();
    send_drag("drag_start", quest->stage + 1);
}

void obj_windows_arrow::fail(obj_windows_controller& quest) {
    --quest.stage;
    quest.mode_0 = 0;
    quest.idle_hook();
    // A drag beyond `head_lead` has set the count to -1, so it starts again here; a count still
    // running keeps its time.
    if (quest.help_counter < 0)
        quest.help_counter = world().seconds(help_after_failure);
}

void obj_windows_arrow::on_global_touch_up() {
    obj_windows_controller* quest = controller();
    // Any finger's lift counts, also one whose press was ignored: with tap mode on it is the second tap.
    if (!quest || !mt_enable)
        return;
    const Vec2 release = touch();

    if (level == Difficulty::low) {
        if (is_tap_mechanic) {
            is_tap_mechanic = false;
            if (quest->stage % 2 != 0) {
                if (const int hit = first_holding(quest->targets(), release); hit >= 0) {
                    quest->mode_1 = hit;
                    find_root = true;
                    mt_enable = false;
                    quest->choice_hook();
                } else {
                    fail(*quest);
                }
            }
        } else if (distance(release, start_press_position) < tap_reach) {
            // If the press took a source, the stage is already odd and stays so for the second
            // tap. If it is still even, the press missed: a lift that slid onto a source takes it
            // here, and one that finds none switches tap mode off again.
            is_tap_mechanic = true;
            if (quest->stage % 2 == 0) {
                const int source = source_at(*quest, release);
                is_tap_mechanic = source >= 0;
                if (source >= 0) {
                    ++quest->stage;
                    quest->mode_0 = source;
                }
            }
        }
    }

    if (show && !is_tap_mechanic) {
        if (root) {
            mt_enable = false;
            quest->choice_hook();
        } else {
            fail(*quest);
            send_drag("drag_mistake", quest->stage + 1);
        }
    }

    stop_stretch();
    pressed = false;
    show = false;
}

void obj_windows_arrow::on_step() {
    obj_windows_controller* quest = controller();
    if (!show || !quest)
        return;
    const Vec2 finger = pointer();
    const Vec2 source = source_centre();
    const double reach = distance(finger, source);
    if (reach > head_lead) {
        // With the finger 200 from the source, the head stands 140 from it. At 60 or less it rests
        // on the source, which also keeps this division away from zero.
        position = finger + (source - finger) / reach * head_lead;
        keep_stretching(root);
        if (quest->help_counter > 0)
            quest->help_counter = -1;
    } else {
        position = source;
        stop_stretch();
    }
    keep_clear_of_banner(0);
    keep_clear_of_home_button();
    // Cleared before each search, so a target that the finger has left no longer counts when it
    // lifts.
    set_root(false);
    if (const int target = snap_to(quest->targets(), reach); target >= 0)
        quest->mode_1 = target;
    end_step();
}
