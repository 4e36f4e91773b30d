/*
 * Turns touches into choices for the scene's quest. A press inside a source rectangle begins an
 * arrow, each step moves its head after the finger and looks for a target, and the lift chooses or
 * misses by whether root is set. On the lowest difficulty a lift close to the press starts tap
 * mode instead, where the next press places the head and its lift decides. The controller carries
 * the result: mode_0 is 1 while a source is held, mode_1 is the target counted from 1, and mode_2
 * is the source counted from 0. The derived arrows add their reports of wrong drops around the
 * shared lift handler.
 */
#include "quests/choice_arrow.h"

#include "frame/analytics/events.h"
#include "frame/help/help_hand.h"

namespace {

constexpr double help_after_failure = 8; ///< seconds

} // namespace

QuestController* ChoiceArrow::controller() const {
    return world().first<QuestController>();
}

QuestPicture* ChoiceArrow::picture() const {
    return world().first<QuestPicture>();
}

void ChoiceArrow::on_global_touch_down() {
    QuestController* quest = controller();
    // Locked by a choice in this very frame, a finger that lands after the chosen one lifted is ignored too.
    if (pressed || !quest || !mt_enable)
        return;
    pressed = true;
    time_show_arrow_counter = hold_frames;
    const Vec2 press = touch();

    if (is_tap_mechanic) {
        // Cleared before the search, so a tap beside every target leaves root false and its lift
        // counts as a miss.
        set_root(false);
        const QuestRects& targets = quest->targets();
        if (const int target = first_holding(targets, press); target >= 0) {
            position = targets[target].centre();
            set_root(true);
            quest->mode_1 = target + 1;
            stop_stretch();
            quest->stop_help_voice();
        }
        return;
    }

    const QuestRects& sources = quest->sources();
    const int source = first_holding(sources, press);
    if (source < 0)
        return;
    const Vec2 centre = sources[source].centre();
    strt_x = centre.x;
    strt_y = centre.y;
    position = centre;
    // Set before held_hook, because the electric picture reads mode_0 there to swap the source's
    // halo for the targets'.
    quest->mode_0 = 1;
    quest->mode_2 = source;
    if (QuestPicture* scene = picture())
        scene->held_hook();
    show = true;
    quest->stop_help_voice();
    first_set_xy = true;
    prev_pos_tap = press;
    send_drag("drag_start", scene_number(*quest));
}

void ChoiceArrow::on_step() {
    if (QuestController* quest = controller(); quest && show)
        follow(*quest);
    // The child is busy: no hand gets in the way.
    if (pressed)
        remove_help(game());
}

void ChoiceArrow::follow(QuestController& quest) {
    --time_show_arrow_counter;
    const Vec2 finger = pointer();
    const Vec2 source = source_centre();
    const double reach = distance(finger, source);
    const bool low = difficulty() == Difficulty::low;
    // On the lowest difficulty the counter starts at 10 and drops before this test, so the head
    // can leave the source on the tenth step at the earliest. On the others it leaves as soon as
    // the finger is more than 10 away, which also keeps the division below from zero.
    if (reach > head_lead && (time_show_arrow_counter <= 0 || !low)) {
        if (std::exchange(first_set_xy, false))
            position = source;
        // With the finger 110 from the source the goal lies 100 along the line. An eased head goes
        // to 40, then 64, while no target draws it; otherwise it stands at 100 at once.
        const Vec2 goal = finger + (source - finger) / reach * head_lead;
        // Eased from where the head stands, a target's centre too: a head drawn onto a target stays held
        // there until the finger is well away from it.
        position = low ? position + (goal - position) * easing : goal;
        keep_stretching(root);
        // Dragging stops a running help countdown. The negative value is also what lets miss start
        // a new one.
        if (quest.help_counter > 0)
            quest.help_counter = -1;
    } else {
        first_set_xy = true;
        position = source;
        stop_stretch();
    }
    keep_head_clear_of_banner();
    keep_clear_of_home_button();
    // Found anew each step, once the head has been kept clear of banner and button, so a target
    // held earlier does not count at the lift. mode_1 may keep an old target meanwhile; miss
    // clears it.
    set_root(false);
    if (const int target = snap_to(quest.targets(), reach); target >= 0) {
        quest.mode_1 = target + 1;
        quest.stop_help_voice();
    }
    end_step();
}

// The lock must come before choice_hook: when the electric picture has nothing to play, it unlocks
// the arrow again inside that very call, and a later lock would leave the child without touches.
void ChoiceArrow::choose(QuestController& quest) {
    quest.mode_0 = 1;
    mt_enable = false;
    if (QuestPicture* scene = picture())
        scene->choice_hook();
}

void ChoiceArrow::miss(QuestController& quest) {
    // A countdown still running is left alone; a stopped one starts again from 8 seconds.
    if (quest.help_counter < 0)
        quest.help_counter = world().seconds(help_after_failure);
    quest.mode_0 = 0;
    quest.mode_1 = 0;
    if (QuestPicture* scene = picture())
        scene->held_hook();
    send_drag("drag_mistake", scene_number(quest));
}

bool ChoiceArrow::starts_tap_mode(Vec2 release) const {
    return difficulty() == Difficulty::low && !is_tap_mechanic && distance(release, prev_pos_tap) < tap_reach;
}

// Reads flags that the shared lift handler clears, so it has to be asked before that handler runs.
bool ChoiceArrow::judges(Vec2 release) const {
    return is_tap_mechanic || (show && !starts_tap_mode(release));
}

void ChoiceArrow::on_global_touch_up() {
    QuestController* quest = controller();
    // Any finger's lift counts, also one whose press was ignored: with tap mode on it is the second tap.
    if (!quest || !mt_enable)
        return;
    const Vec2 release = touch();
    if (is_tap_mechanic) {
        // The second tap: on a target, or anywhere else.
        is_tap_mechanic = false;
        root ? choose(*quest) : miss(*quest);
    } else if (starts_tap_mode(release)) {
        // Nothing is judged yet: mode_0 and mode_2 stay as they are, so a source just pressed
        // stays held for the second tap.
        is_tap_mechanic = true;
        if (QuestPicture* scene = picture())
            scene->held_hook();
    } else if (show) {
        root ? choose(*quest) : miss(*quest);
    }
    stop_stretch();
    pressed = false;
    show = false;
}

// The wallpapers' arrow.

const std::array<std::vector<int>, 4> obj_wallpaper_arrow::stages_arr_events{{
    {0, 1, 2, 3, 4, 5},
    {0, 1, 2, 3, 5},
    {0, 1, 2, 3, 6},
    {0, 1, 2, 3, 8},
}};

void obj_wallpaper_arrow::keep_head_clear_of_banner() {
    constexpr double beyond_banner = 15;
    keep_clear_of_banner(beyond_banner);
}

void obj_wallpaper_arrow::on_global_touch_up() {
    // Remembered beforehand, because a choice made in the shared handler clears mt_enable.
    const bool taken = mt_enable;
    ChoiceArrow::on_global_touch_up();
    if (taken)
        check_for_send_event();
}

void obj_wallpaper_arrow::check_for_send_event() {
    const QuestController* quest = controller();
    if (!quest || stage_events < 0 || stage_events >= std::ssize(stages_arr_events))
        return;
    // The number sent is the place in this list, not the index of the thing: with stage_events 1,
    // a head on coord_objects[5] is fifth in the list and sends scene_2_wrong_5. Where things
    // overlap, the first listed wins.
    const std::vector<int>& listed = stages_arr_events[stage_events];
    for (int place = 0; place < std::ssize(listed); ++place) {
        if (!coord_objects[listed[place]].holds(position))
            continue;
        // In the last scene the first thing is where the first tool belongs.
        if (stage_events == 3 && place == 0 && quest->mode_2 == 0)
            return;
        send_with_twin(
            game(), {"racing_script", "wallpaper", joined("scene_", stage_events + 1, "_wrong_", place + 1)});
        return;
    }
}

// The electric quest's arrow.

void obj_electric_arrow::keep_head_clear_of_banner() {
    constexpr double banner_margin = 21;
    const Vec2 banner = banner_extent();
    // With banner.y at 50 and the view's bottom at 575 the line is 504; a lower head left of
    // banner.x is lifted onto it.
    const double line = view().bottom - (banner.y + banner_margin);
    if (position.x < banner.x && position.y > line)
        position.y = line;
}

void obj_electric_arrow::on_global_touch_up() {
    // Reported first, since the shared handler ends the drag or tap mode that judges reads, and
    // its choice may change the stage that the report is looked up by.
    if (judges(touch()))
        send_event_func();
    ChoiceArrow::on_global_touch_up();
}

void obj_electric_arrow::send_event_func() {
    constexpr double beside_source = 20;
    QuestController* quest = controller();
    if (!quest || quest->help_shown)
        return;
    // Stages 5, 7 and 12 have no row and report nothing. At stage 10, a head on region 8 sends
    // scene_9_wrong_8, while regions 6 and 7 are left out.
    const auto reported = std::ranges::find(exclude_arr, quest->stage, &Reported::stage);
    if (reported == exclude_arr.end())
        return;
    // A head still on its source was not dropped on anything.
    if (distance(position, source_centre()) <= beside_source)
        return;
    for (int region = 1; region <= std::ssize(coord_event_items); ++region) {
        const bool left_out = std::ranges::find(reported->left_out, region) != reported->left_out.end();
        if (left_out || !coord_event_items[region - 1].holds(position))
            continue;
        send_with_twin(
            game(), {"racing_script", "electricity", joined("scene_", reported->scene, "_wrong_", region)});
        quest->tallies.wrong(region);
        return;
    }
}
