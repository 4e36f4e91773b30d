#include "frame/developer/test_menu.h"
#include "frame/dialogs/home_button.h"
#include "frame/help/help_hand.h"
#include "frame/help/progress_bar.h"
#include "frame/scenes/curtain.h"
#include "frame/touch/blocker.h"
#include "minigames/mulcher_clearing/clearing_game.h"
#include "minigames/mulcher_clearing/clearing_mulcher.h"
#include "minigames/mulcher_clearing/goals.h"
#include "minigames/mulcher_clearing/heading.h"
#include "pilot/pilot.h"

#include <gmock/gmock.h>

namespace {

using testing::IsEmpty;
using enum Log::Kind;

constexpr std::string_view task_voice = "mini_game_mulcher_task";
constexpr std::string_view hint_voice = "mini_game_mulcher_task_repeat";

/// The step's event itself, not its first session's twin.
std::string task_step(std::string_view step) {
    return R"({"racing_script":{"Mulcher":{"task":")" + std::string(step) + R"("}}})";
}

TEST(ClearingHeading, TurnsTheShortWayInWholeStepsAndStopsWithinOne) {
    const struct {
        double heading, direction, step, turned;
    } cases[] = {
        {0, 90, 8, 8},
        {90, 0, 8, 82},
        {0, 4, 8, 0},
        {0, -8, 8, 0},
        {10, 200, 8, 2},
        {350, 10, 8, 358},
        {10, 350, 8, 2},
        {180, 0, 8, 172},
        {0, 180, 8, 8},
        {100, 96, 4, 100},
        {-4, 352, 4, -8},   // unwrapped, 356 apart: it runs away
                            // downwards
        {356, 352, 4, 356}, // wrapped, it is within a step
    };
    for (const auto& row : cases)
        EXPECT_EQ(turn_toward(row.heading, row.direction, row.step), row.turned)
            << row.heading << " to " << row.direction;

    for (const auto& [heading, wrapped] : {std::pair{-4.0, 356.0}, {0.0, 0.0}, {360.0, 0.0}, {372.0, 12.0}})
        EXPECT_EQ(wrap_heading(heading), wrapped);
    EXPECT_EQ(snapped(359.9, 8), 352);
    EXPECT_EQ(snapped(352.03, 4), 352);
}

class Clearing : public testing::Test {
protected:
    explicit Clearing(RuntimeOptions options = {.device = DeviceKind::desktop,
                                                .display = {1280, 720},
                                                .services_file = example_services()})
        : pilot(options) {}

    void TearDown() override { EXPECT_THAT(pilot.missing(), IsEmpty()); }

    World& world() { return pilot.world(); }
    obj_mulcherMG& mulcher() { return *world().first<obj_mulcherMG>(); }
    int sent(std::string_view step) const { return pilot.count_logged(analytics, task_step(step)); }

    void enter(bool endless = false) {
        pilot.go_to(rm_mulcher, Vehicle::mulcher, endless);
        pilot.game().state().ad_enable = false;
    }
    bool arrive() {
        return pilot.step_until([&] { return mulcher().act == -1 && mulcher().spd <= 0; }, seconds(5));
    }
    /// Only what the test lays down stays in the clearing.
    void clear_pieces() {
        world().remove_all<obj_mulcherGoal>();
        world().remove_all<obj_mulcherRock>();
    }
    template <class T>
    T& lay(Vec2 at) {
        return world().create<T>(at, -3);
    }
    void hold(Vec2 scene_point) { pilot.down(0, pilot.on_display(scene_point)); }

    Pilot pilot;
};

TEST(ClearingStory, IsPlayedToItsEndFromTheDevelopersMenuAtEveryDisplay) {
    for (const Vec2 display : {Vec2{1024, 768}, Vec2{1280, 720}, Vec2{2400, 1080}}) {
        SCOPED_TRACE(display.x);
        Pilot played(
            {.device = DeviceKind::desktop, .display = display, .services_file = example_services()});
        played.go_to(rm_menu);
        const JumpButton* jump = played.world().first<JumpButton>(
            [](const JumpButton& button) { return button.row().type == "obj_btn_mulcherMG"; });
        ASSERT_TRUE(jump);
        // The mulcher drives in under the star at the bar's top, and once it has come in it never stands
        // under the bar, neither at rest nor steered.
        int over_bar = 0;
        played.after_frame = [&] {
            const auto* mulcher = played.world().first<obj_mulcherMG>();
            const auto* bar = played.world().first<obj_progressBar>();
            over_bar += mulcher && bar && mulcher->act == -1 && mulcher->box().left < bar->box().right &&
                        mulcher->box().bottom > bar->box().top && mulcher->box().top < bar->box().bottom;
        };
        played.tap(*jump);
        ASSERT_TRUE(played.settle_in(rm_mulcher, seconds(2)));
        const int goals = played.world().count<obj_mulcherGoal>();
        EXPECT_GT(goals, 0);
        EXPECT_TRUE(played.world().first<obj_progressBar>()->visible);

        // The first goal ground gives each goal its share of the bar.
        ASSERT_TRUE(
            played.play_until([&] { return played.world().count<obj_mulcherGoal>() < goals; }, seconds(60)));
        EXPECT_DOUBLE_EQ(played.world().first<obj_mulcherMG>()->prgAdd, 1.0 / goals + 0.001);
        played.after_frame = nullptr;
        EXPECT_EQ(over_bar, 0);

        // The curtain that closes at the end covers the whole clearing, its bar too.
        int bar_over_curtain = 0;
        played.after_frame = [&] {
            const auto* bar = played.world().first<obj_progressBar>();
            const auto* curtain = played.world().first<Curtain>();
            bar_over_curtain += bar && curtain && bar->depth <= curtain->depth;
        };
        EXPECT_TRUE(played.play(seconds(180), rm_new_menu));
        played.after_frame = nullptr;
        EXPECT_EQ(bar_over_curtain, 0);
        const Game& game = played.game();
        EXPECT_TRUE(game.state().next_tran);
        EXPECT_EQ(game.progress()[saved::tran_progress], index_of(Vehicle::mulcher) + 1);
        EXPECT_EQ(played.count_logged(voice, task_voice), 1 + played.count_logged(voice, hint_voice));
        for (const std::string_view step : {"enter", "crush_first", "crush_last"})
            EXPECT_EQ(played.count_logged(analytics, task_step(step)), 1) << step;
        EXPECT_EQ(played.count_logged(analytics, R"({"rm_mulcher":"finish"})"), 1);
        EXPECT_THAT(played.missing(), testing::IsEmpty());
    }
}

TEST_F(Clearing, TurnsToAGoalJustBelowItsHeadingAndGrindsIt) {
    // A goal at about 350 degrees, with the heading at 0: the turn's first step goes below 0, and unless the
    // heading is brought back into a whole turn it runs away downwards for ever.
    enter();
    ASSERT_TRUE(arrive());
    clear_pieces();
    ASSERT_EQ(mulcher().angle, 0);
    // Where steering can aim straight ahead: it aims no higher than 180 px below the top.
    const Vec2 at{300, 300};
    mulcher().position = at;
    const Handle<obj_mulcherGoal> goal = lay<obj_mulcherStamp>(at + Vec2{100, 14});
    lay<obj_mulcherTrees>(at + Vec2{400, 250}); // so that the clearing goes on after the first

    // Aimed a little above straight ahead, so that steering leaves the heading at 0.
    hold(at + Vec2{300, -10});
    ASSERT_TRUE(pilot.step_until([&] { return mulcher().mulching == obj_mulcherMG::turn; }, seconds(1)));
    ASSERT_EQ(mulcher().angle, 0);
    pilot.up(0); // a finger lifted now does not stop the grind
    EXPECT_TRUE(pilot.step_until([&] { return mulcher().mulching == obj_mulcherMG::grind; }, seconds(1)));
    EXPECT_GT(mulcher().angle, 340);
    EXPECT_LT(mulcher().angle, 360);
    EXPECT_TRUE(pilot.step_until([&] { return !goal; }, seconds(2)));
    EXPECT_EQ(mulcher().mulching, obj_mulcherMG::free);
    EXPECT_EQ(pilot.count_logged(sound, "snd_mg_mulcher_grinding_wood"), 1);
}

TEST_F(Clearing, CatchesNothingWithoutAFingerAndIgnoresTouchesOnButtonsAndUnderABlocker) {
    enter();
    ASSERT_TRUE(arrive());
    clear_pieces();
    const Handle<obj_mulcherGoal> goal = lay<obj_mulcherBranch>(mulcher().position + Vec2{100, 0});
    pilot.step(seconds(1));
    EXPECT_EQ(mulcher().mulching, obj_mulcherMG::free);

    // On the home button, and slid off it so that it does not count as a tap there.
    const obj_home_btn& home = *world().first<obj_home_btn>();
    pilot.down(0, pilot.on_display(home.position));
    pilot.step(2);
    EXPECT_FALSE(mulcher().go);
    pilot.move(0, pilot.on_display(home.position + Vec2{-200, 200}));
    pilot.step(2);
    pilot.up(0);
    pilot.step(2);
    EXPECT_EQ(pilot.scene(), rm_mulcher);

    world().create<obj_block>(world().scene_centre(), mulcher().depth - 1);
    hold(mulcher().position + Vec2{200, 0});
    pilot.step(seconds(1));
    EXPECT_FALSE(mulcher().go);
    EXPECT_TRUE(goal);
    pilot.up(0);
    world().remove_all<obj_block>();
    pilot.step(2);

    hold(mulcher().position + Vec2{200, 0});
    EXPECT_TRUE(pilot.step_until([&] { return !goal; }, seconds(2)));
}

TEST_F(Clearing, ARockStopsItWithSparksUntilItTurnsAway) {
    enter();
    ASSERT_TRUE(arrive());
    clear_pieces();
    const Vec2 at = mulcher().position;
    lay<obj_mulcherRock>(at + Vec2{160, 0});
    lay<obj_mulcherStamp>(at + Vec2{500, 280});

    hold(at + Vec2{400, 0});
    pilot.step(seconds(1));
    const Vec2 blocked = mulcher().position;
    EXPECT_LT(blocked.x, at.x + 60);
    // Pressed against it, the engine stands: its loops are not started again and again.
    const int moving = pilot.count_logged(sound, "snd_all_caterpillars_move");
    const int standing = pilot.count_logged(sound, "snd_all_caterpillars_idle");
    pilot.step(seconds(1));
    EXPECT_EQ(mulcher().position, blocked);
    EXPECT_EQ(mulcher().spd, 0);
    EXPECT_EQ(pilot.count_logged(sound, "snd_all_caterpillars_move"), moving);
    EXPECT_EQ(pilot.count_logged(sound, "snd_all_caterpillars_idle"), standing);

    pilot.move(0, pilot.on_display(at + Vec2{0, 300}));
    EXPECT_TRUE(pilot.step_until([&] { return mulcher().position.y > blocked.y + 60; }, seconds(3)));
}

TEST_F(Clearing, StopsShortOfTheHomeButton) {
    enter();
    ASSERT_TRUE(arrive());
    clear_pieces();
    lay<obj_mulcherStamp>({200, 450});
    const obj_home_btn& home = *world().first<obj_home_btn>();
    hold(home.position + Vec2{-40, 60});
    pilot.step(seconds(8));
    const int starts = pilot.count_logged(sound, "snd_all_caterpillars_move") +
                       pilot.count_logged(sound, "snd_all_caterpillars_idle");
    pilot.step(seconds(1));
    EXPECT_EQ(pilot.count_logged(sound, "snd_all_caterpillars_move") +
                  pilot.count_logged(sound, "snd_all_caterpillars_idle"),
              starts)
        << "held short of it, the engine's loops are not started again and again";
    EXPECT_GT(mulcher().position.x, 600);
    EXPECT_GE(distance(mulcher().position, home.position), obj_mulcherMG::home_button_clearance);
    EXPECT_EQ(pilot.scene(), rm_mulcher);
}

TEST_F(Clearing, TheModelChildComesRoundARockBetweenItAndTheLastGoal) {
    // As a toddler once left it: by the home button, with the first row's rocks between it and the goal.
    enter();
    ASSERT_TRUE(arrive());
    clear_pieces();
    for (const Vec2 rock : {Vec2{320, 177}, Vec2{680, 190}, Vec2{800, 223}})
        lay<obj_mulcherRock>(rock);
    lay<obj_mulcherStamp>({440, 188});
    mulcher().position = {924, 226};
    mulcher().angle = 184;
    EXPECT_TRUE(pilot.play(seconds(60), rm_new_menu));
}

TEST_F(Clearing, NeverStrandsTheDriveInOnARockOfTheFirstRow) {
    for (const double y : {150.0, 200.0, 250.0}) {
        enter();
        clear_pieces();
        lay<obj_mulcherRock>({320, y});
        lay<obj_mulcherStamp>({500, 400});
        EXPECT_TRUE(pilot.step_until([&] { return mulcher().act == -1; }, seconds(3))) << y;
    }
}

TEST(ClearingLayouts, ARockMayFallOnTheFirstPlaceAndTheModelChildStillClearsTheClearing) {
    // Every place of the first row takes a rock as often as a branch or a stump, the one the mulcher
    // parks at too. The steering target is kept to the older fit, which differs from display to display.
    for (const Vec2 display : {Vec2{1024, 768}, Vec2{1280, 720}, Vec2{2400, 1080}}) {
        SCOPED_TRACE(testing::Message() << display.x);
        bool played_one = false;
        for (std::uint64_t seed = 0; seed < 24 && !played_one; ++seed) {
            Pilot played({.device = DeviceKind::desktop,
                          .display = display,
                          .services_file = example_services(),
                          .seed = seed});
            played.go_to(rm_mulcher, Vehicle::mulcher, false);
            played.game().state().ad_enable = false;
            played.step();
            if (!played.world().first<obj_mulcherRock>(
                    [](const obj_mulcherRock& rock) { return rock.position.x == 320; }))
                continue;
            played_one = true;
            EXPECT_TRUE(played.play(seconds(90), rm_new_menu)) << "seed " << seed;
            EXPECT_THAT(played.missing(), IsEmpty());
        }
        EXPECT_TRUE(played_one) << "no layout put a rock on the first place";
    }
}

TEST_F(Clearing, HintsEveryEightSecondsWhileNoFingerIsDown) {
    enter();
    pilot.step(obj_mulcherMain::help_timer + 1);
    EXPECT_EQ(pilot.count_logged(voice, hint_voice), 1);
    EXPECT_TRUE(world().exists<obj_help_hand>());

    hold({600, 500});
    pilot.step(2);
    EXPECT_FALSE(world().exists<obj_help_hand>());
    EXPECT_FALSE(pilot.step_until([&] { return world().exists<obj_help_hand>(); },
                                  obj_mulcherMain::help_timer + seconds(1)));
    EXPECT_EQ(pilot.count_logged(voice, hint_voice), 1);
    pilot.up(0);
    pilot.step(obj_mulcherMain::help_timer + 1);
    EXPECT_EQ(pilot.count_logged(voice, hint_voice), 2);
}

TEST_F(Clearing, EndlesslyLaysANewClearingWithANewMulcherAndNoRocksOfTheLast) {
    enter(true);
    EXPECT_FALSE(world().first<obj_progressBar>()->visible);
    std::vector<std::uint64_t> old_rocks;
    for (const obj_mulcherRock& rock : world().all<obj_mulcherRock>())
        old_rocks.push_back(rock.id());
    const std::uint64_t first = mulcher().id();
    ASSERT_TRUE(pilot.play_until([&] { return mulcher().id() != first; }, seconds(120)));
    for (const obj_mulcherRock& rock : world().all<obj_mulcherRock>())
        EXPECT_THAT(old_rocks, testing::Not(testing::Contains(rock.id())));
    EXPECT_EQ(mulcher().position.x, obj_mulcherMain::mulcher_start.x);
    EXPECT_GT(world().count<obj_mulcherGoal>(), 0);

    ASSERT_TRUE(pilot.play_until([&] { return sent("crush_first") == 2; }, seconds(60)));
    EXPECT_EQ(pilot.count_logged(voice, task_voice), 1 + pilot.count_logged(voice, hint_voice));
    EXPECT_EQ(pilot.scene(), rm_mulcher);
}

} // namespace
