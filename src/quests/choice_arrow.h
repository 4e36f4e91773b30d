// The arrow of the wallpapers and electric quests. It reads the stage table of the scene's
// `QuestController` and plays its choices on the scene's `QuestPicture`; the two differ only in how they
// keep clear of the banner, how they number their scenes, and in what they report of a wrong drop.
#pragma once

#include "quests/quest_arrow.h"
#include "quests/quest_controller.h"

#include <array>

class ChoiceArrow : public QuestArrow {
public:
    using QuestArrow::QuestArrow;

    /// On the lowest difficulty the head stays on the source this long after a press.
    static constexpr int hold_frames = 10;
    /// The head stands this far short of the finger.
    static constexpr double head_lead = 10;
    /// On the lowest difficulty the head goes this share of the way to the finger each frame.
    static constexpr double easing = 0.4;

    int time_show_arrow_counter = 0;
    /// The head starts again from the source centre when it next follows.
    bool first_set_xy = false;
    /// Where the last press that chose a source went down.
    Vec2 prev_pos_tap;

protected:
    QuestController* controller() const;
    QuestPicture* picture() const;
    /// The number that the funnel's events give the current scene, from 1.
    virtual int scene_number(const QuestController& quest) const = 0;
    virtual void keep_head_clear_of_banner() = 0;

    /// Tap mode, which only the lowest difficulty knows, starts with a release this near the last press
    /// that chose a source, even when this press chose none.
    bool starts_tap_mode(Vec2 release) const;
    /// This release makes or fails a choice: the second tap, or the end of a drawn arrow.
    bool judges(Vec2 release) const;

    void on_global_touch_down() override;
    void on_global_touch_up() override;
    void on_step() override;

private:
    void follow(QuestController& quest);
    void choose(QuestController& quest);
    void miss(QuestController& quest);
};

class obj_wallpaper_arrow final : public ChoiceArrow {
public:
    using ChoiceArrow::ChoiceArrow;

    /// The scenes passed; the quest raises it as each right step ends.
    int stage_events = 0;

    /// The room's things that a drop may miss onto, in both layouts.
    static constexpr std::array<QuestRect, 9> coord_objects{{
        {20, 441, 107, 549},
        {274, 408, 344, 495},
        {378, 429, 472, 496},
        {477, 428, 542, 487},
        {466, 3, 538, 134},
        {819, 176, 883, 505},
        {719, 292, 834, 545},
        {810, 245, 872, 492},
        {645, 212, 776, 477},
    }};
    /// Per scene, the things looked at, in order.
    static const std::array<std::vector<int>, 4> stages_arr_events;

private:
    int scene_number(const QuestController&) const override { return stage_events + 1; }
    void keep_head_clear_of_banner() override;
    void on_global_touch_up() override;
    /// Reports the thing that the head was let go on, after every release.
    void check_for_send_event();
};

class obj_electric_arrow final : public ChoiceArrow {
public:
    using ChoiceArrow::ChoiceArrow;

    /// The room's things that a drop may land on, numbered from 1 in the reports.
    static constexpr std::array<QuestRect, 11> coord_event_items{{
        {65, 0, 368, 118},
        {222, 289, 341, 478},
        {403, 246, 449, 294},
        {522, 204, 645, 374},
        {401, 339, 447, 383},
        {652, 382, 840, 503},
        {895, 173, 972, 450},
        {916, 454, 987, 544},
        {6, 422, 107, 501},
        {112, 418, 176, 478},
        {464, 83, 533, 148},
    }};

    /// A stage that reports its wrong drops: the scene it reports as, and the things left out of it.
    struct Reported {
        int stage;
        int scene;
        std::array<int, 2> left_out; ///< 0 for none
    };
    static constexpr std::array<Reported, 10> exclude_arr{{
        {0, 1, {11, 0}},
        {1, 2, {6, 0}},
        {2, 3, {7, 0}},
        {3, 4, {5, 0}},
        {4, 5, {6, 0}},
        {6, 6, {6, 0}},
        {8, 7, {1, 0}},
        {9, 8, {7, 0}},
        {10, 9, {6, 7}},
        {11, 10, {4, 0}},
    }};

private:
    int scene_number(const QuestController& quest) const override { return quest.stage + 1; }
    void keep_head_clear_of_banner() override;
    void on_global_touch_up() override;
    /// Reports the thing that a drop landed on, and counts it among the step's tries.
    void send_event_func();
};
