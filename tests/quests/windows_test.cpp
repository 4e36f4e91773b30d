#include "frame/dialogs/home_button.h"
#include "frame/help/help_hand.h"
#include "frame/scenes/curtain.h"
#include "pilot/pilot.h"
#include "platform/skeleton/skeleton.h"
#include "quests/quest_controller.h"
#include "quests/quest_end.h"
#include "quests/quest_entry.h"
#include "quests/windows/windows_quest.h"

#include <gmock/gmock.h>

namespace {

using testing::IsEmpty;
using enum Log::Kind;

constexpr Vec2 empty_ground{900, 60};

constexpr QuestEntry windows_quest{rm_windows, Vehicle::destroyer, 2};

void enter_windows(Pilot& pilot, Difficulty difficulty, bool advertising) {
    enter_quest(pilot, windows_quest, difficulty, advertising, seconds(1));
}

class WindowsQuest : public testing::Test {
protected:
    void TearDown() override { EXPECT_THAT(pilot.missing(), IsEmpty()); }

    void start(Difficulty difficulty, bool advertising = true) {
        enter_windows(pilot, difficulty, advertising);
    }

    RunState& state() { return pilot.game().state(); }
    obj_windows_controller& quest() { return *pilot.world().first<obj_windows_controller>(); }
    obj_windows_arrow& arrow() { return *pilot.world().first<obj_windows_arrow>(); }
    std::string_view animation() { return pilot.world().first<obj_windows_anim>()->skeleton().animation(); }
    Vec2 source(int index = 0) { return quest().sources()[index].centre(); }
    Vec2 target(int source, int index) {
        return quest().coord_arr[quest().stage / 2].targets[source][index].centre();
    }
    /// A drag whose finger ends where the arrow's head reaches the point.
    void draw_arrow(Vec2 from, Vec2 to) {
        pilot.drag(from, to + (to - from) / distance(to, from) * 60);
        pilot.step(2);
    }
    int red_pictures() {
        const auto& pictures = pilot.world().first<obj_windows_anim>()->skeleton().pictures();
        return int(std::ranges::count_if(
            pictures, [](const PosedPicture& p) { return p.tint == rgb(0xff0000) && p.alpha > 0; }));
    }
    bool back_at_rest() {
        return arrow().mt_enable && (animation().ends_with("_idle") || animation().ends_with("_glow"));
    }

    Pilot pilot;
};

TEST_F(WindowsQuest, TheModelChildTriesEveryWrongPlaceAndGoesOnToTheTrucksAssembly) {
    for (const Difficulty difficulty : {Difficulty::low, Difficulty::medium, Difficulty::hard}) {
        SCOPED_TRACE(int(difficulty));
        start(difficulty, difficulty != Difficulty::medium);
        pilot.log.clear();
        ASSERT_TRUE(pilot.play(seconds(400), rm_assamble));
        EXPECT_EQ(pilot.count_logged(voice, "windows/en/quest_wrong"), 5);
        EXPECT_EQ(pilot.count_logged(voice, "windows/en/quest_right"), 1);
        EXPECT_EQ(pilot.count_logged(scene, "rm_new_menu"), 0);
        EXPECT_EQ(state().selectAssCar, Vehicle::truck);
        EXPECT_EQ(state().start_pressed_menu_btn_index, 3);
    }
    pilot.restart();
    pilot.go_to(rm_new_menu);
    EXPECT_TRUE(pilot.game().progress()[saved::windows_pass]);
}

// On the narrower and the much wider display the child reaches every place of both layouts, on every level.
TEST(WindowsQuestDisplays, TheModelChildFinishesItOnEveryLevel) {
    for (const Vec2 display : {Vec2{1024, 768}, Vec2{2400, 1080}}) {
        Pilot pilot({.display = display});
        for (const Difficulty difficulty : {Difficulty::low, Difficulty::medium, Difficulty::hard}) {
            SCOPED_TRACE(testing::Message() << display.x << " " << int(difficulty));
            enter_windows(pilot, difficulty, difficulty != Difficulty::hard);
            pilot.log.clear();
            ASSERT_TRUE(pilot.play(seconds(400), rm_assamble));
            EXPECT_EQ(pilot.count_logged(voice, "windows/en/quest_wrong"), 5);
            EXPECT_THAT(pilot.missing(), IsEmpty());
        }
    }
}

// The tips beep at each bob while they show, and never over the cartoon that a choice plays.
TEST_F(WindowsQuest, TheTipsAreQuietWhileACartoonPlays) {
    start(Difficulty::medium);
    int frames_without_tips = 0, beeps_without_tips = 0;
    std::size_t seen = pilot.log.size();
    const auto finished = [&] {
        if (pilot.scene() != rm_windows)
            return true;
        const int beeps = int(std::count_if(
            pilot.log.begin() + std::ptrdiff_t(seen), pilot.log.end(), [](const LogEntry& entry) {
                return entry.kind == sound && entry.name == "snd_mg_windows_tip_arrow";
            }));
        seen = pilot.log.size();
        if (!quest().tips.tip) {
            ++frames_without_tips;
            beeps_without_tips += beeps;
        }
        return false;
    };
    ASSERT_TRUE(pilot.play_until(finished, seconds(400)));
    EXPECT_GT(frames_without_tips, seconds(30));
    EXPECT_EQ(beeps_without_tips, 0);
}

// Mashing with up to five fingers, at any moment of the quest, leaves it for the child to finish.
TEST_F(WindowsQuest, AToddlersMashingLeavesItFinishable) {
    pilot.toddler_stays = true;
    for (const Difficulty difficulty : {Difficulty::low, Difficulty::hard}) {
        for (const Frames before : {0, seconds(12), seconds(40)}) {
            SCOPED_TRACE(before);
            start(difficulty);
            ASSERT_TRUE(pilot.play(before, rm_assamble) || pilot.scene() == rm_windows);
            pilot.mash(seconds(15));
            ASSERT_EQ(pilot.scene(), rm_windows);
            ASSERT_TRUE(pilot.play(seconds(400), rm_assamble));
        }
    }
}

TEST_F(WindowsQuest, TheMenusIconOpensIt) {
    pilot.set("tran_progress", 2);
    pilot.go_to(rm_new_menu);
    ASSERT_TRUE(pilot.play(seconds(60), rm_windows));
    EXPECT_EQ(state().start_pressed_menu_btn_index, 2);
}

TEST_F(WindowsQuest, TheMapGoesOnToItAfterTheDestroyersStory) {
    pilot.set("tran_progress", 2);
    pilot.go_to(rm_new_menu);
    state().start_pressed_menu_btn_index = 1;
    state().next_tran = true;
    ASSERT_TRUE(pilot.settle_in(rm_windows, seconds(30)));
    EXPECT_EQ(state().start_pressed_menu_btn_index, 2);
}

TEST_F(WindowsQuest, TwoTapsChooseOnTheLowestLevel) {
    start(Difficulty::low);
    pilot.tap(source());
    EXPECT_TRUE(arrow().is_tap_mechanic);
    EXPECT_EQ(quest().stage, 1);
    EXPECT_FALSE(arrow().show);

    // A tap beside the target gives the source back.
    pilot.tap(empty_ground);
    EXPECT_EQ(quest().stage, 0);
    EXPECT_FALSE(arrow().is_tap_mechanic);
    EXPECT_EQ(animation(), "scene_0_idle");

    pilot.tap(source());
    pilot.tap(target(0, 0));
    EXPECT_EQ(animation(), "scene_0_right");
    EXPECT_FALSE(arrow().mt_enable);
    ASSERT_TRUE(pilot.step_until([&] { return back_at_rest(); }, seconds(20)));
    EXPECT_EQ(quest().stage, 2);

    // The quest keeps the level it was built with: one that changes while a tap waits strands nothing.
    pilot.tap(source());
    pilot.set("dif_lvl", int(Difficulty::medium));
    pilot.tap(target(0, 0));
    EXPECT_EQ(animation(), "scene_1_right");

    // Above the lowest level a short drag is judged as it lies.
    start(Difficulty::medium);
    pilot.tap(source(1));
    EXPECT_FALSE(arrow().is_tap_mechanic);
    EXPECT_EQ(quest().stage, 0);
    EXPECT_TRUE(arrow().mt_enable);
}

// On the lowest level a second finger's press is ignored, but its lift is not: once the first finger's short
// press has started tap mode, the second finger's lift is the tap on the target, or beside it.
TEST_F(WindowsQuest, TheLiftOfAnIgnoredFingerIsTheSecondTap) {
    start(Difficulty::low);
    const auto short_press_with_another_finger_down = [&](Vec2 other) {
        pilot.down(0, pilot.on_display(source()));
        pilot.step(2);
        pilot.down(1, pilot.on_display(other));
        pilot.step(2);
        pilot.up(0);
        pilot.step(2);
        EXPECT_TRUE(arrow().is_tap_mechanic);
        pilot.up(1);
        pilot.step(2);
        EXPECT_FALSE(arrow().is_tap_mechanic);
    };
    short_press_with_another_finger_down(empty_ground);
    EXPECT_EQ(quest().stage, 0);
    EXPECT_EQ(animation(), "scene_0_idle");

    short_press_with_another_finger_down(target(0, 0));
    EXPECT_EQ(animation(), "scene_0_right");
    EXPECT_FALSE(arrow().mt_enable);
}

// In each layout, taps alone make every choice of the quest, right and wrong, on the lowest level.
TEST_F(WindowsQuest, TapsAloneMakeEveryChoiceOnTheLowestLevel) {
    struct Tap {
        int source;
        int target;
        std::string_view plays;
    };
    const Tap taps[] = {{0, 0, "scene_0_right"},   {1, 0, "scene_1_wrong"},   {0, 0, "scene_1_right"},
                        {0, 1, "scene_2_wrong_1"}, {0, 2, "scene_2_wrong_3"}, {0, 3, "scene_2_wrong_2"},
                        {0, 4, "scene_2_wrong_4"}, {0, 0, "scene_2_right"}};
    for (const bool advertising : {true, false}) {
        SCOPED_TRACE(advertising ? "with the banner" : "without it");
        start(Difficulty::low, advertising);
        for (const Tap& tap : taps) {
            SCOPED_TRACE(tap.plays);
            ASSERT_TRUE(pilot.step_until([&] { return back_at_rest(); }, seconds(30)));
            const Vec2 to = target(tap.source, tap.target);
            pilot.tap(source(tap.source));
            pilot.tap(to);
            EXPECT_EQ(animation(), tap.plays);
        }
        EXPECT_TRUE(pilot.step_until([&] { return pilot.scene() == rm_assamble; }, seconds(20)));
    }
}

TEST_F(WindowsQuest, AWrongPressADropOnNothingOrASecondFingerLeavesNoneStuck) {
    start(Difficulty::medium);
    draw_arrow(empty_ground, target(0, 0));
    EXPECT_EQ(quest().stage, 0);
    EXPECT_EQ(animation(), "scene_0_idle");

    pilot.down(0, pilot.on_display(source()));
    pilot.step(3);
    EXPECT_EQ(animation(), "scene_0_glow");
    pilot.move(0, pilot.on_display(empty_ground));
    pilot.step(3);
    pilot.up(0);
    pilot.step(2);
    EXPECT_EQ(quest().stage, 0);
    EXPECT_EQ(animation(), "scene_0_idle");
    EXPECT_TRUE(arrow().mt_enable);
    EXPECT_GT(quest().help_counter, seconds(7));

    // A second finger is ignored while the first draws; lifting it judges the arrow.
    const Vec2 from = source();
    const Vec2 to = target(0, 0);
    pilot.down(0, pilot.on_display(from));
    pilot.step(2);
    pilot.down(1, pilot.on_display(empty_ground));
    pilot.step(2);
    EXPECT_EQ(quest().stage, 1);
    pilot.move(0, pilot.on_display(to + (to - from) / distance(to, from) * 60));
    pilot.step(3);
    EXPECT_TRUE(arrow().root);
    // A finger that lands in the very frame of the choosing lift is ignored, and holds nothing after.
    pilot.up(1);
    pilot.down(2, pilot.on_display(empty_ground));
    pilot.step(2);
    EXPECT_EQ(animation(), "scene_0_right");
    EXPECT_FALSE(arrow().pressed);
    pilot.up(0);
    pilot.step(2);
    EXPECT_FALSE(arrow().mt_enable);
    pilot.up(2);
    ASSERT_TRUE(pilot.step_until([&] { return back_at_rest(); }, seconds(20)));
    EXPECT_FALSE(arrow().pressed);
}

TEST_F(WindowsQuest, ATriedPlaceGlowsRedFromThenOn) {
    start(Difficulty::hard);
    ASSERT_TRUE(pilot.play_until([&] { return quest().stage == 2 && back_at_rest(); }, seconds(60)));
    pilot.down(0, pilot.on_display(source(1)));
    pilot.step(3);
    EXPECT_EQ(red_pictures(), 0);
    pilot.up(0);
    pilot.step(2);

    ASSERT_TRUE(pilot.play_until([&] { return quest().compl_["3:1:0"] && back_at_rest(); }, seconds(60)));
    pilot.down(0, pilot.on_display(source(1)));
    pilot.step(3);
    EXPECT_EQ(animation(), "scene_1_1_glow");
    EXPECT_EQ(red_pictures(), 1);
    pilot.up(0);
    pilot.step(2);
    pilot.down(0, pilot.on_display(source(0)));
    pilot.step(3);
    EXPECT_EQ(red_pictures(), 0);
    pilot.up(0);

    ASSERT_TRUE(pilot.play_until([&] { return quest().compl_["5:0:1"]; }, seconds(120)));
    pilot.step(2);
    EXPECT_EQ(animation(), "scene_2_idle_fade_in");
    ASSERT_TRUE(pilot.play_until([&] { return quest().stage == 4 && back_at_rest(); }, seconds(10)));
    pilot.down(0, pilot.on_display(source()));
    pilot.step(3);
    EXPECT_EQ(animation(), "scene_2_glow");
    EXPECT_EQ(red_pictures(), 1);
    pilot.up(0);
}

// Each of the scene's timed lines needs its frame, and the quest's end its picture after it.
TEST_F(WindowsQuest, EveryAnimationReachesItsCues) {
    start(Difficulty::medium);
    const Skeleton& picture = pilot.world().first<obj_windows_anim>()->skeleton();
    const std::pair<std::string_view, double> needs[] = {{"scene_1_wrong", 117},   {"scene_1_right", 150},
                                                         {"scene_2_wrong_1", 563}, {"scene_2_wrong_2", 205},
                                                         {"scene_2_wrong_3", 528}, {"scene_2_wrong_4", 556},
                                                         {"scene_2_right", 359}};
    for (const auto& [name, frame] : needs)
        EXPECT_GT(picture.frame_count(name), frame) << name;
    for (const std::string_view name :
         {"scene_0_idle", "scene_0_glow", "scene_0_right", "scene_1_idle", "scene_1_0_glow", "scene_1_1_glow",
          "scene_2_idle", "scene_2_glow", "scene_2_idle_fade_in"})
        EXPECT_TRUE(picture.has_animation(name)) << name;
    // Cues test frames for equality: the counter moves by exactly one a frame, and wraps at the end.
    obj_windows_anim& playing = *pilot.world().first<obj_windows_anim>();
    playing.set_animation("scene_0_idle");
    const double last = picture.frame_count("scene_0_idle") - 1;
    pilot.step(static_cast<int>(last));
    EXPECT_EQ(picture.frame(), last);
    pilot.step();
    EXPECT_EQ(picture.frame(), 0);
    EXPECT_EQ(picture.animation(), "scene_0_idle");

    const auto slots = picture.slot_names();
    EXPECT_EQ(std::ranges::count_if(slots, [](std::string_view s) { return s.starts_with("bloom_bright"); }),
              17);
}

// A gag hands over to the idle that fades in after it: the props that nobody touches then must already stand
// as that idle has them, or they jump in a single frame.
TEST_F(WindowsQuest, EachGagLeavesTheDoorAndTheLadderAsTheIdleFindsThem) {
    start(Difficulty::medium);
    Skeleton& picture = pilot.world().first<obj_windows_anim>()->skeleton();
    const auto pose_at = [&](std::string_view animation, double frame, std::string_view bone) {
        picture.play(animation);
        picture.set_frame(frame);
        return picture.local(bone);
    };
    for (const std::string_view bone : {"balcony_door", "ladder"}) {
        const BoneLocal idle = pose_at("scene_2_idle_fade_in", 0, bone);
        for (const std::string_view gag :
             {"scene_2_wrong_1", "scene_2_wrong_2", "scene_2_wrong_3", "scene_2_wrong_4"}) {
            SCOPED_TRACE(std::string(gag) + " " + std::string(bone));
            const BoneLocal end = pose_at(gag, picture.frame_count(gag), bone);
            EXPECT_NEAR(end.angle, idle.angle, 1);
            EXPECT_NEAR(end.scale.x, idle.scale.x, 0.02);
            EXPECT_NEAR(end.position.x, idle.position.x, 1);
            EXPECT_NEAR(end.position.y, idle.position.y, 1);
        }
    }
}

// What the quest reports: its entry, each choice, a drag's start and its mistake under their own scene
// numbers, and at the end the funnel's event before the quest's own. The last picture then holds still while
// it leaves.
TEST_F(WindowsQuest, ItReportsEachStepAndHoldsItsLastPictureWhileItLeaves) {
    start(Difficulty::medium);
    // As the remote settings allow by then.
    state().allowed_metrica_folders = {"other", "funnel"};
    pilot.log.clear();
    start(Difficulty::medium);
    std::vector<std::string> sent;
    const auto take_events = [&] {
        for (const LogEntry& entry : pilot.log)
            if (entry.kind == analytics && entry.value.find("first_sesion") == entry.value.npos)
                sent.push_back(entry.name + " " + entry.value);
        pilot.log.clear();
    };
    take_events();
    EXPECT_THAT(sent, testing::Contains(R"(other {"racing_script":{"windows":"enter"}})"));

    sent.clear();
    pilot.down(0, pilot.on_display(source()));
    pilot.step(3);
    pilot.up(0);
    pilot.step(2);
    take_events();
    EXPECT_THAT(sent, testing::ElementsAre(R"(funnel {"rm_windows":{"scene_2":"drag_start"}})",
                                           R"(funnel {"rm_windows":"drag_start"})",
                                           R"(funnel {"rm_windows":{"scene_1":"drag_mistake"}})",
                                           R"(funnel {"rm_windows":"drag_mistake"})"));

    sent.clear();
    draw_arrow(source(), target(0, 0));
    take_events();
    EXPECT_THAT(sent, testing::Contains(R"(other {"racing_script":{"windows":"scene_0_right"}})"));

    const obj_windows_anim& picture = *pilot.world().first<obj_windows_anim>();
    ASSERT_TRUE(pilot.play_until(
        [&] {
            return picture.skeleton().animation() == "scene_2_right" && picture.skeleton().frame() == 358;
        },
        seconds(400)));
    sent.clear();
    pilot.log.clear();
    int held = 0, moved = 0;
    while (held < seconds(10)) {
        pilot.step();
        if (pilot.scene() != rm_windows)
            break;
        moved += picture.skeleton().frame() != 359 || picture.skeleton().animation() != "scene_2_right";
        ++held;
    }
    take_events();
    EXPECT_GT(held, 1);
    EXPECT_EQ(moved, 0);
    EXPECT_EQ(pilot.scene(), rm_assamble);
    const auto at = [&](std::string_view event) { return std::ranges::find(sent, event) - sent.begin(); };
    const auto funnel = at(R"(funnel {"rm_windows":"finish"})");
    const auto finish = at(R"(other {"racing_script":{"windows":"finish"}})");
    EXPECT_LT(funnel, finish);
    EXPECT_LT(finish, std::ssize(sent));
    EXPECT_EQ(std::ranges::count(sent, R"(other {"racing_script":{"windows":"finish"}})"), 1);
}

// The help hand always shows the first source's way, also while the child holds the other one.
TEST_F(WindowsQuest, TheHelpHandShowsTheFirstSourcesWayWhileTheOtherIsHeld) {
    start(Difficulty::hard);
    ASSERT_TRUE(pilot.play_until([&] { return quest().stage == 2 && back_at_rest(); }, seconds(60)));
    const Vec2 first_source = source(0);
    const Vec2 first_target = target(0, 0);
    pilot.down(0, pilot.on_display(source(1)));
    pilot.step(2);
    ASSERT_EQ(quest().mode_0, 1);
    ASSERT_TRUE(pilot.step_until([&] { return pilot.world().first<obj_help_hand>() != nullptr; },
                                 pilot.world().seconds(9)));
    EXPECT_THAT(pilot.world().first<obj_help_hand>()->point_array,
                testing::ElementsAre(first_source, first_target));
    pilot.up(0);
}

// A quest counts sixty frames to the second, and what it times in seconds keeps to seconds. Leaving it brings
// back the rate of every other scene.
TEST(QuestFrameRate, EachQuestRunsAtSixtyAndLeavingItBringsBackThirty) {
    Pilot pilot;
    for (const Scene quest : {rm_windows, rm_wallpapers, rm_electric}) {
        SCOPED_TRACE(quest.name);
        pilot.go_to(quest, Vehicle::destroyer);
        const double entered = pilot.game().device().now();
        pilot.step(60);
        EXPECT_EQ(pilot.world().frame_rate(), 60);
        EXPECT_NEAR(pilot.game().device().now() - entered, 1, 1e-9);
        // The first help hand waits its eight seconds or more, not 240 frames.
        pilot.step(8 * 30 - 60);
        EXPECT_FALSE(pilot.world().exists<obj_help_hand>());
        EXPECT_TRUE(pilot.step_until([&] { return pilot.world().exists<obj_help_hand>(); }, 11 * 60));

        pilot.go_to(rm_new_menu);
        const double left = pilot.game().device().now();
        pilot.step(30);
        EXPECT_EQ(pilot.world().frame_rate(), frame_rate);
        EXPECT_NEAR(pilot.game().device().now() - left, 1, 1e-9);
    }
}

// The help hand keeps its seconds in every quest: it fades in and out over a third of a second each, comes
// again ten seconds after it came, and eight seconds after a miss has stopped it.
TEST(QuestFrameRate, TheHelpHandKeepsItsSecondsInEveryQuest) {
    for (const auto& [quest, nowhere] :
         {std::pair{rm_windows, empty_ground}, {rm_wallpapers, Vec2{512, 30}}, {rm_electric, empty_ground}}) {
        SCOPED_TRACE(quest.name);
        Pilot pilot;
        World& world = pilot.world();
        pilot.go_to(quest, Vehicle::destroyer);
        const auto frames_to_a_new_hand = [&](const Handle<obj_help_hand>& old) {
            int frames = 0;
            while (!world.first<obj_help_hand>([&](const obj_help_hand& hand) {
                return &hand != old.get();
            }) && frames < world.seconds(12)) {
                pilot.step();
                ++frames;
            }
            return frames;
        };
        frames_to_a_new_hand({});
        ASSERT_TRUE(world.exists<obj_help_hand>());
        const Handle<obj_help_hand> first = *world.first<obj_help_hand>();
        // Frames in which it grew more opaque, and fainter, until it went.
        int shown = 0, fading_in = 0, fading_out = 0;
        for (double was = 0; first && shown < world.seconds(12); ++shown) {
            fading_in += first->alpha > was;
            fading_out += first->alpha < was;
            was = first->alpha;
            pilot.step();
        }
        EXPECT_NEAR(fading_in, world.seconds(1.0 / 3), 1);
        EXPECT_NEAR(fading_out, world.seconds(1.0 / 3), 1);
        EXPECT_NEAR(shown + frames_to_a_new_hand(first), world.seconds(10), 2);

        // A stretch from the first source to where nothing lies stops the hand; letting go there misses.
        const auto* windows = world.first<obj_windows_controller>();
        const Vec2 source =
            windows ? windows->sources()[0].centre() : world.first<QuestController>()->sources()[0].centre();
        const Handle<obj_help_hand> repeated = *world.first<obj_help_hand>();
        const int stage = windows ? windows->stage : world.first<QuestController>()->stage;
        pilot.drag(source, nowhere);
        EXPECT_NEAR(frames_to_a_new_hand(repeated), world.seconds(8), 2);
        EXPECT_EQ(windows ? windows->stage : world.first<QuestController>()->stage, stage);
    }
}

TEST(QuestFrameRate, TheScreenMayDimAfterTwoMinutesInAQuestToo) {
    Pilot pilot;
    pilot.go_to(rm_windows, Vehicle::destroyer);
    pilot.tap(empty_ground);
    pilot.step(119 * 60);
    EXPECT_FALSE(pilot.game().device().power_saving());
    pilot.step(60);
    EXPECT_TRUE(pilot.game().device().power_saving());
}

TEST_F(WindowsQuest, TheBannerLayoutMovesThePictureUpAndShrinksIt) {
    start(Difficulty::medium, false);
    EXPECT_EQ(quest().sources()[0].x1, 600);
    EXPECT_DOUBLE_EQ(pilot.world().first<obj_windows_anim>()->scale.x, 1);
    for (const char* near_edge : {"yard_front", "front_flowers"})
        EXPECT_FALSE(pilot.world().first<obj_windows_anim>()->skeleton().slot_is_empty(near_edge))
            << near_edge;
    start(Difficulty::medium, true);
    EXPECT_EQ(quest().sources()[0].x1, 572);
    const obj_windows_anim& picture = *pilot.world().first<obj_windows_anim>();
    EXPECT_DOUBLE_EQ(picture.scale.x, 0.8);
    EXPECT_DOUBLE_EQ(picture.position.y, 208);
    // Above the banner the painted yard's own front shows, not the near edge drawn for the full picture.
    for (const char* near_edge : {"yard_front", "front_flowers"})
        EXPECT_TRUE(picture.skeleton().slot_is_empty(near_edge)) << near_edge;
}

// The arrow's head keeps above the banner, and below the home button.
TEST_F(WindowsQuest, TheHeadKeepsClearOfTheBannerAndTheHomeButton) {
    start(Difficulty::medium);
    state().banner_width = 320;
    state().banner_height = 100;
    const double line = pilot.world().camera.view().bottom - (100.0 * 575 / 720 + 10);
    const Vec2 from = source();
    pilot.down(0, pilot.on_display(from));
    pilot.step(2);
    pilot.move(0, pilot.on_display({from.x, 700}));
    pilot.step(2);
    EXPECT_TRUE(arrow().show);
    EXPECT_DOUBLE_EQ(arrow().position.y, line);

    const Rect button = pilot.world().first<obj_home_btn>()->box();
    pilot.move(0, pilot.on_display({button.centre().x, button.top}));
    pilot.step(2);
    EXPECT_DOUBLE_EQ(arrow().position.y, button.bottom + 20);
    pilot.up(0);
    pilot.step(2);
    EXPECT_EQ(quest().stage, 0);
}

// A key held down, or pressed again, must not run the end again and again.
TEST(WindowsQuestKeys, TheEndRunsOnceWhileItsKeyIsHeld) {
    for (const Key key : {Key::keypad_0, Key::space}) {
        Pilot pilot({.device = DeviceKind::desktop});
        pilot.go_to(rm_windows, Vehicle::destroyer);
        pilot.game().state().start_pressed_menu_btn_index = 2;
        pilot.step(10);
        pilot.key(key, true);
        pilot.step(20);
        pilot.key(key, false);
        pilot.key(key, true);
        pilot.key(key, false);
        pilot.step(2);
        EXPECT_EQ(pilot.game().state().start_pressed_menu_btn_index, 3);
        EXPECT_TRUE(pilot.game().progress()[saved::windows_pass]);
        EXPECT_TRUE(pilot.settle_in(rm_assamble));
        EXPECT_EQ(pilot.game().state().selectAssCar, Vehicle::truck);
    }
}

TEST(NextStoryEntry, GoesOnAlongTheRoadAndStopsAfterTheLastQuest) {
    struct Row {
        int before;
        int after;
        Vehicle vehicle;
        Scene scene;
    };
    const Row rows[] = {
        {0, 1, Vehicle::destroyer, rm_assamble},
        {1, 2, Vehicle::destroyer, rm_windows},
        {2, 3, Vehicle::truck, rm_assamble},
        {3, 4, Vehicle::truck, rm_wallpapers},
        {4, 5, Vehicle::air_platform, rm_assamble},
        {5, 6, Vehicle::air_platform, rm_electric},
        {6, 7, Vehicle::loader, rm_assamble},
        {7, 7, Vehicle::roller, {}},
        {9, 9, Vehicle::roller, {}},
    };
    Pilot pilot;
    pilot.go_to(rm_windows);
    Game& game = pilot.game();
    for (const Row& row : rows) {
        SCOPED_TRACE(row.before);
        game.world().remove_all<obj_scr_trans>();
        game.state().start_pressed_menu_btn_index = row.before;
        game.state().selectAssCar = Vehicle::roller;
        game.state().room_next_ = {};
        go_to_next_transport(game);
        EXPECT_EQ(game.state().start_pressed_menu_btn_index, row.after);
        EXPECT_EQ(game.state().selectAssCar, row.vehicle);
        const bool built = row.scene && game.world().scene_named(row.scene.name);
        EXPECT_EQ(game.state().room_next_, built || !row.scene ? row.scene : rm_new_menu);
    }
}

TEST(QuestEnd, UnderTheOlderMenuTheMenuGoesOnByItself) {
    Pilot pilot;
    pilot.set("show_new_menu", false);
    pilot.go_to(rm_windows);
    pilot.game().state().start_pressed_menu_btn_index = 2;
    run_quest_end(pilot.game(), {.word = "windows", .pass = saved::windows_pass});
    EXPECT_TRUE(pilot.game().state().next_tran);
    EXPECT_EQ(pilot.game().state().start_pressed_menu_btn_index, 2);
    EXPECT_EQ(pilot.game().state().room_next_, rm_main);
    EXPECT_TRUE(pilot.game().progress()[saved::windows_pass]);
}

// In each layout a child who presses what it sees waiting, the middle of a worker's face or of the window,
// and lets go on the middle of the window, makes that choice: the pictures stand where the places are.
TEST_F(WindowsQuest, EachWaitingThingIsChosenWhereItIsDrawn) {
    for (const bool advertising : {true, false}) {
        SCOPED_TRACE(advertising ? "with the banner" : "without it");
        start(Difficulty::medium, advertising);
        const auto drawn = [&](std::string_view bone) {
            const obj_windows_anim& picture = *pilot.world().first<obj_windows_anim>();
            return picture.skeleton().bone_position(bone, picture.placement());
        };
        const auto wait_for = [&](std::string_view idle) {
            ASSERT_TRUE(
                pilot.step_until([&] { return animation() == idle && arrow().mt_enable; }, seconds(30)));
            pilot.step(10);
        };
        const auto press = [&](std::string_view bone) {
            pilot.down(0, pilot.on_display(drawn(bone)));
            pilot.step(3);
            const std::string held(animation());
            pilot.up(0);
            pilot.step(3);
            return held;
        };
        EXPECT_EQ(press("a/eyes"), "scene_0_glow");
        draw_arrow(drawn("a/eyes"), drawn("pane"));
        EXPECT_EQ(animation(), "scene_0_right");

        wait_for("scene_1_idle");
        EXPECT_EQ(press("a/eyes"), "scene_1_1_glow");
        EXPECT_EQ(press("b/eyes"), "scene_1_0_glow");
        draw_arrow(drawn("b/eyes"), drawn("pane"));
        EXPECT_EQ(animation(), "scene_1_right");

        wait_for("scene_2_idle");
        EXPECT_EQ(press("pane"), "scene_2_glow");
    }
}

// The arrow's head stands short of the finger, toward the source: the pictures stand where the head lands, so
// that a finger dragged from what waits and let go on the middle of a drawn place chooses that place, in each
// layout.
TEST_F(WindowsQuest, AFingerLetGoOnADrawnPlaceOrATapOnItChoosesIt) {
    struct Drop {
        std::string_view from;
        std::string_view on;
        std::string_view plays;
        enum { always, by_drag, by_tap } when = always;
    };
    const Drop drops[] = {
        {"a/eyes", "pane", "scene_0_right"},
        // Scene 1 goes on at its first right choice: a drag takes her to the window he holds, a tap to his
        // shoulder.
        {"b/eyes", "pane", "scene_1_right", Drop::by_drag},
        {"b/eyes", "a/arm_front", "scene_1_right", Drop::by_tap},
        {"pane", "door_middle", "scene_2_wrong_1"},
        // The ladder's place is narrower than the 60 by which the head trails the finger: all along it, down
        // to its lowest rung, the head still lands on it.
        {"pane", "ladder_top", "scene_2_wrong_3"},
        {"pane", "ladder_middle", "scene_2_wrong_3"},
        {"pane", "ladder_foot", "scene_2_wrong_3"},
        {"pane", "loader_middle", "scene_2_wrong_2"},
        // The trampoline stands beside the loader, whose place overlaps its own with the banner: its ends
        // choose it too.
        {"pane", "mat_left", "scene_2_wrong_4"},
        {"pane", "mat", "scene_2_wrong_4"},
        {"pane", "mat_right", "scene_2_wrong_4"},
        {"pane", "lift_middle", "scene_2_right"},
    };
    for (const bool taps : {false, true})
        for (const bool advertising : {true, false}) {
            SCOPED_TRACE(advertising ? "with the banner" : "without it");
            SCOPED_TRACE(taps ? "by taps" : "by drag");
            start(taps ? Difficulty::low : Difficulty::medium, advertising);
            const obj_windows_anim& picture = *pilot.world().first<obj_windows_anim>();
            const auto drawn = [&](std::string_view bone) {
                return picture.skeleton().bone_position(bone, picture.placement());
            };
            for (const Drop& drop : drops) {
                if (drop.when == (taps ? Drop::by_drag : Drop::by_tap))
                    continue;
                SCOPED_TRACE(drop.on);
                ASSERT_TRUE(pilot.step_until([&] { return back_at_rest(); }, seconds(30)));
                pilot.step(10);
                if (taps) {
                    pilot.tap(drawn(drop.from));
                    pilot.tap(drawn(drop.on));
                } else {
                    pilot.drag(drawn(drop.from), drawn(drop.on));
                }
                pilot.step(2);
                EXPECT_EQ(animation(), drop.plays);
            }
        }
}

// Through the child's own drags: the ladder that the gag knocks down stands at the wall again before the
// consoling voice, and the lift drives in and rises clear of the ground floor's door, in each layout.
TEST_F(WindowsQuest, TheLadderStandsAgainBeforeTheVoiceAndTheLiftKeepsClearOfTheDoor) {
    for (const bool advertising : {true, false}) {
        SCOPED_TRACE(advertising ? "with the banner" : "without it");
        start(Difficulty::medium, advertising);
        const obj_windows_anim& picture = *pilot.world().first<obj_windows_anim>();
        const auto drawn = [&](std::string_view bone) {
            return picture.skeleton().bone_position(bone, picture.placement());
        };
        const auto drop = [&](std::string_view from, std::string_view on, std::string_view plays) {
            ASSERT_TRUE(pilot.step_until([&] { return back_at_rest(); }, seconds(30)));
            pilot.step(10);
            pilot.drag(drawn(from), drawn(on));
            pilot.step(2);
            ASSERT_EQ(animation(), plays);
        };
        drop("a/eyes", "pane", "scene_0_right");
        drop("b/eyes", "pane", "scene_1_right");
        ASSERT_TRUE(pilot.step_until([&] { return back_at_rest(); }, seconds(30)));
        const BoneLocal standing = picture.skeleton().local("ladder");

        drop("pane", "ladder_middle", "scene_2_wrong_3");
        pilot.log.clear();
        double lowest = 0;
        ASSERT_TRUE(pilot.step_until(
            [&] {
                lowest = std::max(lowest, std::abs(picture.skeleton().local("ladder").angle));
                return pilot.count_logged(voice, "windows/en/quest_wrong") > 0;
            },
            seconds(20)));
        EXPECT_GT(lowest, 45);
        const BoneLocal before_the_voice = picture.skeleton().local("ladder");
        EXPECT_NEAR(before_the_voice.angle, standing.angle, 1);
        EXPECT_NEAR(before_the_voice.position.y, standing.position.y, 1);

        drop("pane", "lift_middle", "scene_2_right");
        int frames = 0;
        double nearest = -1000;
        while (pilot.scene() == rm_windows && animation() == "scene_2_right" &&
               picture.skeleton().frame() < 358) {
            const double door = drawn("front_door").x;
            nearest = std::max({nearest, drawn("deck_front").x - door, drawn("lift_nose").x - door});
            pilot.step();
            ++frames;
        }
        EXPECT_GT(frames, 300);
        EXPECT_LT(nearest, 0);
    }
}

// Through the child's own drags: the loader lifts the window on its fork up beside the opening before it
// sneezes, its inner mast running up with the fork, and the sneeze throws the window off onto the two.
TEST_F(WindowsQuest, TheLoaderLiftsTheWindowToTheOpeningBeforeItSneezes) {
    start(Difficulty::medium, false);
    const obj_windows_anim& picture = *pilot.world().first<obj_windows_anim>();
    const auto drawn = [&](std::string_view bone) {
        return picture.skeleton().bone_position(bone, picture.placement());
    };
    for (const auto& [from, on] :
         {std::pair{"a/eyes", "pane"}, {"b/eyes", "pane"}, {"pane", "loader_middle"}}) {
        ASSERT_TRUE(pilot.step_until([&] { return back_at_rest(); }, seconds(30)));
        pilot.step(10);
        pilot.drag(drawn(from), drawn(on));
        pilot.step(2);
    }
    ASSERT_EQ(animation(), "scene_2_wrong_2");
    const double opening = drawn("fitted").y;
    double highest = 1e9;
    double widest_gap = 0;
    while (animation() == "scene_2_wrong_2" && picture.skeleton().frame() < 150) {
        highest = std::min(highest, drawn("pane").y);
        widest_gap = std::max(widest_gap, drawn("loader/column").y - drawn("loader/6_hand").y);
        pilot.step();
    }
    // Its middle comes up level with the middle of the window that will stand in the opening, and the fork
    // stays within the length of its inner mast, so that it never floats above it.
    EXPECT_LT(highest, opening + 25);
    EXPECT_LT(widest_gap, 110);
    double fallen = -1e9;
    while (animation() == "scene_2_wrong_2" && picture.skeleton().frame() < 205) {
        fallen = std::max(fallen, drawn("pane").y);
        pilot.step();
    }
    EXPECT_GT(fallen, drawn("a_place").y - 120);
}

// Through the child's own drags, in each layout: the worker waits in the second scene upright, kneeling or
// standing, never lying back as if he had already fallen; the glass that she carries over slides into the
// frame right where its glass is drawn; and off the trampoline both land on the grass with their faces well
// inside the display, on a square one too.
TEST(WindowsQuestDisplays, HeWaitsUprightTheGlassFitsItsFrameAndTheTrampolineLandsInSight) {
    for (const Vec2 display : {Vec2{1024, 768}, Vec2{2400, 1080}})
        for (const bool advertising : {true, false}) {
            SCOPED_TRACE(testing::Message()
                         << display.x << (advertising ? " with the banner" : " without it"));
            Pilot pilot({.display = display});
            enter_windows(pilot, Difficulty::medium, advertising);
            const obj_windows_anim& picture = *pilot.world().first<obj_windows_anim>();
            const Skeleton& skeleton = picture.skeleton();
            const auto drawn = [&](std::string_view bone) {
                return skeleton.bone_position(bone, picture.placement());
            };
            const auto at_rest = [&] {
                const std::string_view name = skeleton.animation();
                return pilot.world().first<obj_windows_arrow>()->mt_enable &&
                       (name.ends_with("_idle") || name.ends_with("_glow"));
            };
            const auto drop = [&](std::string_view from, std::string_view on, std::string_view plays) {
                ASSERT_TRUE(pilot.step_until(at_rest, seconds(30)));
                pilot.step(10);
                pilot.drag(drawn(from), drawn(on));
                pilot.step(2);
                ASSERT_EQ(skeleton.animation(), plays);
            };
            const auto reach = [&](std::string_view name, double frame) {
                ASSERT_TRUE(pilot.step_until(
                    [&] { return skeleton.animation() == name && skeleton.frame() >= frame; }, seconds(20)));
            };

            drop("a/eyes", "pane", "scene_0_right");
            ASSERT_TRUE(pilot.step_until(at_rest, seconds(30)));
            pilot.step(60);
            EXPECT_NEAR(skeleton.bone_up_angle("a/body", picture.placement()), 90, 12);
            EXPECT_LT(drawn("a/head").y, drawn("a/hips").y);

            drop("b/eyes", "pane", "scene_1_right");
            reach("scene_1_right", 100);
            const Vec2 sheet_glass =
                drawn("sheet") + Vec2{0, -48} * skeleton.bone_scale("sheet", picture.placement()).y;
            EXPECT_LT(distance(sheet_glass, drawn("pane")), 4);

            drop("pane", "mat", "scene_2_wrong_4");
            reach("scene_2_wrong_4", 300);
            double nearest_edge = 1e9;
            while (skeleton.animation() == "scene_2_wrong_4" && skeleton.frame() < 454) {
                for (const std::string_view eyes : {"a/eyes", "b/eyes"}) {
                    const Vec2 face = pilot.on_display(drawn(eyes));
                    nearest_edge =
                        std::min({nearest_edge, face.x, display.x - face.x, face.y, display.y - face.y});
                }
                pilot.step();
            }
            EXPECT_GT(nearest_edge, 60);
            EXPECT_THAT(pilot.missing(), IsEmpty());
        }
}

} // namespace
