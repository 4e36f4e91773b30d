// The arrow of the wallpapers and electric quests, on a quest of two sources and a few targets that stand
// clear of the things that the arrows report drops on.
#include "frame/help/help_hand.h"
#include "pilot/pilot.h"
#include "quests/choice_arrow.h"

#include "assets/voice/windows.h"

#include <gmock/gmock.h>

namespace {

using enum Log::Kind;

constexpr Scene rm_quest_test{"rm_quest_test"};

constexpr QuestRect source_a{150, 150, 250, 250};
constexpr QuestRect source_b{150, 300, 210, 360};
constexpr QuestRect target_a0{560, 150, 620, 190};
constexpr QuestRect target_a1{700, 60, 780, 140};
constexpr QuestRect target_b0{400, 180, 440, 220};
constexpr Vec2 empty_ground{300, 250};

class TestPicture final : public QuestPicture {
public:
    using QuestPicture::QuestPicture;

    int choices = 0;
    int held = 0;

    void choice_hook() override { ++choices; }
    void held_hook() override { ++held; }
};

class TestQuest final : public QuestController {
public:
    TestQuest(const Birth& birth, bool electric) : QuestController(birth), electric(electric) {
        // Six alike stages, so that a test may pick any of them.
        coord_arr.assign(6, {{source_a, source_b}, {target_a0, target_a1}, {target_b0}});
        if (!electric)
            help_voice = voice::windows::windows_task;
    }

private:
    void on_create() override {
        create<TestPicture>({}, depth + 1);
        if (electric)
            create<obj_electric_arrow>({}, depth - 4);
        else
            create<obj_wallpaper_arrow>({}, depth - 4);
        tips.switch_on();
        help_counter = seconds(8);
    }

    bool electric;
};

class ChoiceArrowTest : public testing::Test {
protected:
    void start(bool electric, Difficulty difficulty = Difficulty::medium) {
        // Once the remote prediction of the difficulty has come, which would override it.
        if (!pilot.world().scene_named(rm_quest_test.name)) {
            pilot.go_to(rm_new_menu);
            pilot.step(seconds(12));
        }
        pilot.set("dif_lvl", int(difficulty));
        pilot.world().define_scene(rm_quest_test, {1024, 575},
                                   [this, electric] { pilot.world().create<TestQuest>({}, 0, electric); });
        pilot.go_to(rm_quest_test);
        pilot.step(2);
        pilot.log.clear();
    }

    TestQuest& quest() { return *pilot.world().first<TestQuest>(); }
    TestPicture& picture() { return *pilot.world().first<TestPicture>(); }
    ChoiceArrow& arrow() { return *pilot.world().first<ChoiceArrow>(); }
    obj_wallpaper_arrow& wallpaper_arrow() { return *pilot.world().first<obj_wallpaper_arrow>(); }
    int sent(std::string_view text) const { return pilot.count_logged(analytics, text); }
    /// Each event goes with its first session's twin.
    int twins() { return pilot.game().progress().in_first_session() ? 2 : 1; }

    void down(Vec2 at) {
        pilot.down(0, pilot.on_display(at));
        pilot.step();
    }
    void move(Vec2 to, int frames = 2) {
        pilot.move(0, pilot.on_display(to));
        pilot.step(frames);
    }
    void up() {
        pilot.up(0);
        pilot.step();
    }
    /// A drag whose finger ends where the head reaches the point.
    void draw_arrow(const QuestRect& from, Vec2 to) {
        const Vec2 source = from.centre();
        down(source);
        move(to + (to - source) / distance(to, source) * ChoiceArrow::head_lead);
        up();
    }

    Pilot pilot{{.services_file = example_services()}};
};

TEST_F(ChoiceArrowTest, ADrawnArrowChoosesWhatItsHeadIsOnAndMissesElsewhere) {
    for (const bool electric : {false, true}) {
        SCOPED_TRACE(electric);
        start(electric);
        down(source_b.centre());
        EXPECT_TRUE(arrow().show);
        EXPECT_EQ(quest().mode_0, 1);
        EXPECT_EQ(quest().mode_2, 1);
        EXPECT_EQ(picture().held, 1);
        EXPECT_EQ(sent("drag_start"), 2);
        EXPECT_EQ(sent("scene_1"), 1);

        // Away from every target the head stays 10 px short of the finger; the stretch stops the help.
        move({600, 400});
        EXPECT_NEAR(distance(arrow().position, {600, 400}), ChoiceArrow::head_lead, 1e-9);
        EXPECT_FALSE(arrow().root);
        EXPECT_LT(quest().help_counter, 0);
        up();
        EXPECT_EQ(quest().mode_0, 0);
        EXPECT_EQ(quest().mode_1, 0);
        EXPECT_EQ(picture().held, 2);
        EXPECT_EQ(picture().choices, 0);
        EXPECT_EQ(sent("drag_mistake"), 2);
        EXPECT_GE(quest().help_counter, seconds(8) - 1);
        EXPECT_TRUE(arrow().mt_enable);

        // On a target the head snaps to its centre, wherever the finger is.
        down(source_a.centre());
        move(target_a1.centre() + Vec2{20, 30});
        EXPECT_TRUE(arrow().root);
        EXPECT_EQ(arrow().position, target_a1.centre());
        EXPECT_EQ(quest().mode_1, 2);
        EXPECT_EQ(pilot.count_logged(sound, "snd_mg_windows_correct"), 1);
        move(target_a1.centre() + Vec2{25, 30});
        EXPECT_EQ(pilot.count_logged(sound, "snd_mg_windows_correct"), 1);
        up();
        EXPECT_EQ(picture().choices, 1);
        EXPECT_EQ(quest().mode_0, 1);
        EXPECT_FALSE(arrow().mt_enable);

        // Locked until the quest's scene gives the touches back, also for a finger that lands in the very
        // frame of the choosing lift.
        down(source_b.centre());
        up();
        EXPECT_EQ(quest().mode_2, 0);
        EXPECT_EQ(picture().held, 3);
        arrow().mt_enable = true;
        down(source_a.centre());
        move(target_a0.centre());
        pilot.up(0);
        pilot.down(1, pilot.on_display(source_b.centre()));
        pilot.step();
        EXPECT_EQ(picture().choices, 2);
        EXPECT_FALSE(arrow().pressed);
        pilot.up(1);
        pilot.step();
    }
}

TEST_F(ChoiceArrowTest, OnTheLowestLevelTheHeadWaitsThenEasesAndShortReleasesTap) {
    start(false, Difficulty::low);
    const Vec2 source = source_a.centre();
    const Vec2 finger{600, 450};
    const Vec2 goal = finger + (source - finger) / distance(source, finger) * ChoiceArrow::head_lead;
    down(source);
    // The press's own frame counts down too: it follows in the tenth.
    move(finger, ChoiceArrow::hold_frames - 2);
    EXPECT_EQ(arrow().position, source);
    pilot.step();
    const double first = distance(arrow().position, source);
    EXPECT_NEAR(first, ChoiceArrow::easing * distance(goal, source), 1e-9);
    pilot.step(30);
    EXPECT_NEAR(distance(arrow().position, goal), 0, 0.01);
    up();
    EXPECT_EQ(picture().choices, 0);

    // A release less than 90 px from the press starts tap mode, and the next tap chooses.
    pilot.tap(source);
    EXPECT_TRUE(arrow().is_tap_mechanic);
    EXPECT_FALSE(arrow().show);
    const int held = picture().held;
    pilot.tap(target_a0.centre());
    EXPECT_FALSE(arrow().is_tap_mechanic);
    EXPECT_EQ(quest().mode_1, 1);
    EXPECT_EQ(picture().choices, 1);
    EXPECT_EQ(picture().held, held);

    // A tap beside the targets fails, and says so to the funnel.
    arrow().mt_enable = true;
    quest().mode_0 = 0;
    pilot.tap(source_b.centre());
    pilot.log.clear();
    pilot.tap(empty_ground);
    EXPECT_FALSE(arrow().is_tap_mechanic);
    EXPECT_EQ(quest().mode_0, 0);
    EXPECT_EQ(sent("drag_mistake"), 2);
    EXPECT_EQ(picture().choices, 1);

    // Near the last press that chose a source, a tap on nothing starts tap mode too, for that source.
    pilot.tap(source_b.centre() + Vec2{0, 70});
    EXPECT_TRUE(arrow().is_tap_mechanic);
    pilot.tap(target_b0.centre());
    EXPECT_EQ(picture().choices, 2);
    EXPECT_EQ(quest().mode_2, 1);

    // A second finger's press is ignored, but not its lift: after the first finger's short press it is the
    // tap, here beside the targets.
    arrow().mt_enable = true;
    quest().mode_0 = 0;
    down(source);
    pilot.down(1, pilot.on_display(empty_ground));
    pilot.step();
    up();
    EXPECT_TRUE(arrow().is_tap_mechanic);
    pilot.log.clear();
    pilot.up(1);
    pilot.step();
    EXPECT_FALSE(arrow().is_tap_mechanic);
    EXPECT_EQ(sent("drag_mistake"), 2);
    EXPECT_EQ(picture().choices, 2);
}

TEST_F(ChoiceArrowTest, TheHeadKeepsClearOfTheBannerAndTheHomeButton) {
    for (const bool electric : {false, true}) {
        SCOPED_TRACE(electric);
        start(electric);
        pilot.game().state().ad_enable = true;
        pilot.game().state().banner_width = 320;
        pilot.game().state().banner_height = 100;
        const Rect view = pilot.world().camera.view();
        const double banner_width = 320 * view.width() / 1280;
        const double banner_height = 100.0 * 575 / 720;
        down(source_a.centre());
        // The electric quest lifts the head only in the bottom-left corner; the wallpapers' everywhere.
        const double low = view.bottom - 5;
        move({banner_width + 40, low});
        EXPECT_NEAR(arrow().position.y,
                    electric ? low - ChoiceArrow::head_lead : view.bottom - (banner_height + 10), 0.5);
        move({banner_width - 40, low});
        EXPECT_NEAR(arrow().position.y, view.bottom - (banner_height + (electric ? 21 : 10)), 1);
        up();
    }
    // Without advertising the wallpapers' head stays out of the top-left corner, 15 px beyond the banner.
    start(false);
    pilot.game().state().ad_enable = false;
    pilot.game().state().banner_width = 320;
    pilot.game().state().banner_height = 100;
    const double banner_width = 320 * pilot.world().camera.view().width() / 1280;
    down(source_a.centre());
    move({banner_width + 5, 10});
    EXPECT_DOUBLE_EQ(arrow().position.y, 100.0 * 575 / 720);
    up();
}

TEST_F(ChoiceArrowTest, TheWallpapersReportTheThingADropMissesOnto) {
    start(false);
    // Region 1, the second thing looked at in the first scene.
    draw_arrow(source_a, {309, 451});
    EXPECT_EQ(sent("scene_1_wrong_2"), twins());

    // In the last scene the first thing is where the first tool belongs, and only the second reports it.
    wallpaper_arrow().stage_events = 3;
    draw_arrow(source_a, {63, 495});
    EXPECT_EQ(sent("scene_4_wrong"), 0);
    draw_arrow(source_b, {63, 495});
    EXPECT_EQ(sent("scene_4_wrong_1"), twins());
}

TEST_F(ChoiceArrowTest, TheElectricQuestReportsWrongDropsAndCountsThem) {
    start(true);
    draw_arrow(source_a, {281, 383});
    EXPECT_EQ(sent("scene_1_wrong_2"), twins());
    draw_arrow(source_a, {498, 115}); // the right target's thing is left out
    draw_arrow(source_a, {56, 461});
    EXPECT_EQ(sent("_wrong_"), 2 * twins());
    const TryTallies& tallies = quest().tallies;
    EXPECT_EQ(tallies.first_wrong, 2);
    EXPECT_EQ(tallies.last_wrong, 9);
    EXPECT_EQ(tallies.first_done_including_right, 2);
    EXPECT_EQ(tallies.wrong_word(), "wrong_2_9");

    // Nothing after a help hand, in the fifth and seventh stage, and from the twelfth on.
    for (const int stage : {0, 5}) {
        quest().stage = stage;
        quest().help_shown = stage == 0;
        draw_arrow(source_a, {281, 383});
    }
    EXPECT_EQ(sent("_wrong_"), 2 * twins());
}

TEST_F(ChoiceArrowTest, TheHelpHandShowsTheFirstChoiceAndGoesWhileTheChildPresses) {
    start(false);
    pilot.step(seconds(8));
    const obj_help_hand* hand = pilot.world().first<obj_help_hand>();
    ASSERT_NE(hand, nullptr);
    EXPECT_EQ(hand->point_array, (std::vector{source_a.centre(), target_a0.centre()}));
    EXPECT_TRUE(quest().help_shown);
    EXPECT_EQ(pilot.count_logged(voice, "windows_task"), 1);
    EXPECT_GT(quest().help_counter, seconds(9));

    down(empty_ground);
    EXPECT_FALSE(pilot.world().exists<obj_help_hand>());
    up();

    // The count falls once a frame, and the hand shows in the frame that finds it at 0, not the one before.
    for (const Frames count : {3, 0}) {
        SCOPED_TRACE(count);
        remove_help(pilot.game());
        quest().help_counter = count;
        pilot.step(count);
        EXPECT_EQ(quest().help_counter, 0);
        EXPECT_FALSE(pilot.world().exists<obj_help_hand>());
        pilot.step();
        EXPECT_TRUE(pilot.world().exists<obj_help_hand>());
    }
}

TEST(TryTallies, NameTheTriedRegions) {
    TryTallies tallies;
    EXPECT_EQ(tallies.wrong_word(), "wrong_0");
    tallies.done(6);
    tallies.wrong(4);
    EXPECT_EQ(tallies.wrong_word(), "wrong_4");
    EXPECT_EQ(tallies.first_done_including_right, 6);
    EXPECT_EQ(tallies.last_done_including_right, 4);
    tallies.wrong(4);
    tallies.wrong(3);
    EXPECT_EQ(tallies.wrong_word(), "wrong_4_3");
}

} // namespace
