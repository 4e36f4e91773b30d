/*
 * Drives the mulcher minigame and its repair scene through a simulated player and checks what the
 * player would meet: story endings, tutorials, wear and breakdowns, saved progress, adverts, sound
 * and keyboard. Most cases share one fixture, whose helpers enter the minigame with a chosen
 * difficulty and level, then either play it with one finger or neglect it until the saw breaks.
 * Results are read from live world objects, the run state, the saved progress and the pilot's log.
 * The log and the state carry over between loop passes within a test, so some expected counts grow
 * with each pass. The tests at the end build their own game because they need another device, a
 * random seed or an advertising service.
 */
#include "frame/audio/voice.h"
#include "frame/developer/test_menu.h"
#include "frame/help/help_hand.h"
#include "frame/scenes/curtain.h"
#include "frame/serviced_game.h"
#include "frame/touch/dispatcher.h"
#include "minigames/mulcher/controls.h"
#include "minigames/mulcher/conveyor_game.h"
#include "minigames/mulcher/lamp.h"
#include "minigames/mulcher/machine.h"
#include "minigames/mulcher/repair/service_mulcher.h"
#include "minigames/mulcher/repair/tool.h"
#include "minigames/mulcher/scrap.h"
#include "minigames/mulcher/scrap_truck.h"
#include "minigames/mulcher/wear.h"
#include "minigames/mulcher/wood_drawer.h"
#include "pilot/pilot.h"
#include "platform/graphics/image.h"
#include "platform/skeleton/skeleton.h"

#include <gmock/gmock.h>

#include <set>

namespace {

using testing::IsEmpty;
using enum Log::Kind;

class MulcherGame : public testing::Test {
protected:
    // Runs after every test of this fixture, so each one also fails if the pilot has recorded
    // anything as missing. Tests outside the fixture must make this check themselves.
    void TearDown() override { EXPECT_THAT(pilot.missing(), IsEmpty()); }

    // Dereferences the first T in the world without a null check, so it may be called only while
    // such an object exists. Where the scene may have changed, use first() and test the pointer.
    // Take the reference afresh after a scene change instead of keeping it.
    template <class T>
    T& the() {
        return *pilot.world().first<T>();
    }
    RunState& state() { return pilot.game().state(); }

    // The difficulty and level are set before the minigame is entered, so that the scene starts
    // with them. Going through the repair scene first means that repeated calls in a loop enter
    // the minigame anew. Two seconds have already run when the caller gets control.
    void start(Difficulty difficulty, int level, bool endless) {
        pilot.go_to(rm_mulcher_service);
        pilot.set("dif_lvl", int(difficulty));
        pilot.set("mulcher_minigame_lvl", level);
        pilot.go_to(rm_mulcher_minigame, Vehicle::mulcher, endless);
        pilot.step(seconds(2));
    }

    /// Starts the conveyor, and leaves it to run with no pedal until the machine gives up.
    bool neglect_the_saw() {
        // The condition itself advances the game by a second at each check, so far more time
        // passes than the limit of 200 alone suggests.
        return pilot.step_until(
            [&] {
                pilot.step(seconds(1));
                // Scrap at the saw is dealt with first, by tapping the magnet. Otherwise the left
                // pedal is only tapped, never held, and once the lamp is red it is left alone.
                if (the<obj_mulcher_minigame>().now_colide_with_metal)
                    pilot.tap(the<obj_mulcher_magnet_btn>());
                else if (!the<obj_mulcher_lighter>().is_red())
                    pilot.tap(the<obj_mulcher_left_btn>());
                return the<obj_mulcher_minigame>().broked();
            },
            200);
    }

    // Gives the x of each piece that the magnet does not hold, in world order. Two results compare
    // equal only if the order matches as well as the places.
    std::vector<double> scrap_on_planks() {
        std::vector<double> places;
        for (const obj_mulcher_metal& piece : pilot.world().all<obj_mulcher_metal>())
            if (!piece.magnet)
                places.push_back(piece.position.x);
        return places;
    }

    /// Holds one pedal at a time, as with a mouse, until the scene changes.
    bool grind_with_one_finger() {
        constexpr Frames glance = 10;
        // Null while no pedal is held. It points into the current scene, so it is used only while
        // the loop condition confirms that scene.
        const obj_mulcher_UI* held = nullptr;
        for (Frames frame = 0; frame < seconds(300) && pilot.scene() == rm_mulcher_minigame;
             frame += glance) {
            // The left pedal serves every kind of row except white, so mixed rows are ground with
            // the left one alone.
            const obj_mulcher_UI* wanted = &the<obj_mulcher_left_btn>();
            if (the<obj_wood_drawer>().current_mode == Wood::white)
                wanted = &the<obj_mulcher_right_btn>();
            // Lets go when the row needs the other pedal or when the button no longer reports
            // itself pressed. The new press waits for the next glance, ten frames later, so the
            // two pedals are never down together.
            if (held && (held != wanted || !held->pressed)) {
                pilot.up(0);
                held = nullptr;
            } else if (!held) {
                pilot.down(0, pilot.on_display(wanted->position));
                held = wanted;
            }
            pilot.step(glance);
        }
        // Lifts the finger on the timeout path too, so that no touch is carried into whatever the
        // caller does next.
        pilot.up(0);
        // True for any change of scene, whether the story ended or the saw broke; the caller has
        // to tell them apart. False means that 300 seconds ran out.
        return pilot.scene() != rm_mulcher_minigame;
    }

    Pilot pilot;
};

TEST_F(MulcherGame, TheStoryEndsOnEveryLevelAndLeadsToTheDestroyer) {
    for (const Difficulty difficulty : {Difficulty::low, Difficulty::medium, Difficulty::hard}) {
        start(difficulty, 1, false);
        ASSERT_TRUE(pilot.play(seconds(200)));
        ASSERT_EQ(pilot.scene(), rm_new_menu);
        EXPECT_TRUE(the<obj_mtPool>().mt_singleMode);
        // The log is not cleared between difficulties, so the ending is expected once after low,
        // twice after medium and three times after hard.
        EXPECT_EQ(pilot.count_logged(voice, "mulcher_end"), int(difficulty) + 1);
        ASSERT_TRUE(pilot.settle_in(rm_assamble));
        EXPECT_EQ(state().selectAssCar, Vehicle::destroyer);
    }
    // Reads the progress after a restart, which shows that it was saved and not merely held in
    // memory. The minigame level is still 1, as finishing the story does not raise it.
    pilot.restart();
    pilot.go_to(rm_new_menu);
    EXPECT_EQ(pilot.game().progress()[saved::tran_progress], 1);
    EXPECT_EQ(pilot.game().progress()[saved::mulcher_minigame_lvl], 1);
}

// Mixed planks then go through slowly, so each must be shorter than what a new saw can grind.
TEST_F(MulcherGame, OneFingerIsEnoughForTheStory) {
    for (const Difficulty difficulty : {Difficulty::low, Difficulty::medium, Difficulty::hard}) {
        start(difficulty, 1, false);
        ASSERT_TRUE(grind_with_one_finger());
        // Reaching this body means that the saw broke before the story ended. Only medium may do
        // so, and up to 16 repairs are allowed; low and hard must finish in one go.
        for (int repairs = 0; pilot.scene() != rm_new_menu; ++repairs) {
            ASSERT_EQ(difficulty, Difficulty::medium);
            ASSERT_LT(repairs, 16);
            ASSERT_TRUE(pilot.play(seconds(60), rm_mulcher_minigame));
            ASSERT_TRUE(grind_with_one_finger());
        }
        ASSERT_TRUE(pilot.settle_in(rm_assamble));
    }
}

// A right click pins one pedal down, and the left button holds the other.
TEST_F(MulcherGame, TheMouseAloneHoldsBothPedalsForTiedBundlesAndPassesTheLessons) {
    pilot.use_mouse_alone();
    Frames tied_bundles_ground = 0;
    // Runs after every frame, in other scenes as well, so both pointers are tested before use. The
    // condition adds 1 for a frame in which a mixed row is present with both pedals covered and 0
    // otherwise, which makes the total a number of frames.
    pilot.after_frame = [&] {
        const auto* machine = pilot.world().first<obj_mulcher_minigame>();
        const auto* row = pilot.world().first<obj_wood_drawer>();
        tied_bundles_ground +=
            machine && row && row->current_mode == Wood::mix && machine->pedals.cover(Wood::mix);
    };
    for (const Difficulty difficulty : {Difficulty::low, Difficulty::medium, Difficulty::hard}) {
        start(difficulty, 1, false);
        ASSERT_TRUE(pilot.play(seconds(200)));
        ASSERT_EQ(pilot.scene(), rm_new_menu);
    }
    // The total is summed over all three difficulties, so this proves that both pedals were really
    // held for mixed rows and not that the story passed without them.
    EXPECT_GT(tied_bundles_ground, seconds(10));
    // The endless game's first lesson asks for both pedals too.
    pilot.go_to(rm_mulcher_minigame, Vehicle::mulcher, true);
    EXPECT_TRUE(pilot.play_until([&] { return state().help_show_mulcher; }, seconds(120)));
}

// A tap on the wrong pedal must bring up the pointing hand and leave the plank's width untouched.
// Tapping where the hand points then grinds the plank, yet the wear stays at zero for the lesson.
TEST_F(MulcherGame, TheTutorialWaitsForItsPedalAndWearsNothing) {
    start(Difficulty::hard, 1, true);
    const double whole = the<obj_wood_drawer>().current_width_wood_sprite;
    pilot.tap(the<obj_mulcher_right_btn>());
    ASSERT_TRUE(pilot.step_until([&] { return pilot.world().exists<obj_help_hand>(); }));
    EXPECT_EQ(the<obj_wood_drawer>().current_width_wood_sprite, whole);

    pilot.tap(the<obj_help_hand>().position);
    pilot.step(seconds(5));
    EXPECT_LT(the<obj_wood_drawer>().current_width_wood_sprite, whole);
    EXPECT_EQ(the<obj_mulcher_progressbar>().wear, 0);
    EXPECT_TRUE(pilot.play_until([&] { return state().help_show_mulcher; }, seconds(30)));
}

TEST_F(MulcherGame, TheMagnetComesWithItsLevelAndTheTruckClearsIt) {
    start(Difficulty::hard, 4, true);
    EXPECT_FALSE(the<obj_mulcher_magnet_btn>().has_shape());
    ASSERT_TRUE(
        pilot.play_until([&] { return pilot.world().exists<obj_truck_final_mulcher>(); }, seconds(300)));
    EXPECT_EQ(pilot.count_logged(voice, "mulcher_game_magnet"), 1);
    ASSERT_TRUE(pilot.step_until([&] { return !pilot.world().exists<obj_truck_final_mulcher>(); }));
    // Once the truck has gone, the total of pieces equals the pieces not held by the magnet, so
    // none is left hanging from it.
    EXPECT_EQ(pilot.world().count<obj_mulcher_metal>(), scrap_on_planks().size());

    pilot.press();
    ASSERT_TRUE(pilot.settle_in(rm_new_menu));
    // The run began at level 4, so this also checks that progress made in the endless game is
    // stored on the way out.
    EXPECT_EQ(pilot.game().progress()[saved::mulcher_minigame_lvl], 6);
}

TEST_F(MulcherGame, ScrapAtTheMouthWearsOnceAndTheHandLeadsToTheMagnet) {
    start(Difficulty::low, 12, true);
    pilot.tap(the<obj_mulcher_left_btn>());
    ASSERT_TRUE(pilot.step_until([&] { return the<obj_mulcher_minigame>().now_colide_with_metal; }));
    // Taken at the moment of contact, as the baseline for the charge below. By the second hint
    // exactly one charge of 0.25 must have been added; a charge repeated while the scrap lay there
    // would exceed the tolerance of 0.01.
    const double worn = the<obj_mulcher_progressbar>().wear;
    ASSERT_TRUE(pilot.step_until([&] { return pilot.count_logged(voice, "mulcher_game_magnet") == 2; }));
    EXPECT_NEAR(the<obj_mulcher_progressbar>().wear, worn + 0.25, 0.01);

    // Taps the place the hand shows instead of the magnet button itself, so the test fails if the
    // hand points elsewhere.
    pilot.tap(the<obj_help_hand>().position);
    pilot.step(2);
    EXPECT_FALSE(the<obj_mulcher_minigame>().now_colide_with_metal);
}

TEST_F(MulcherGame, EachRepairResumesTheGameUntilTheLivesAreGone) {
    start(Difficulty::hard, 8, true);
    // Three breakdowns are repaired, leaving 2, 1 and then 0 lives. The fourth, after the loop,
    // leads to the menu instead of the repair scene.
    for (int lives = 2; lives >= 0; --lives) {
        ASSERT_TRUE(neglect_the_saw());
        // Scrap and planks are noted after the breakdown but before the scene is left, since the
        // return must restore exactly this layout with the wear back at zero.
        const std::vector<double> scrap = scrap_on_planks();
        const std::size_t planks = state().list_wood.size();
        ASSERT_TRUE(pilot.settle_in(rm_mulcher_service));
        ASSERT_TRUE(pilot.play(seconds(60), rm_mulcher_minigame));
        EXPECT_EQ(the<obj_mulcher_saw_lives>().num, lives);
        EXPECT_EQ(the<obj_mulcher_controller>().mulcher_lvl, 8);
        EXPECT_EQ(the<obj_mulcher_progressbar>().wear, 0);
        EXPECT_EQ(state().list_wood.size(), planks);
        EXPECT_EQ(scrap_on_planks(), scrap);
    }
    ASSERT_TRUE(neglect_the_saw());
    ASSERT_TRUE(pilot.settle_in(rm_new_menu));
    EXPECT_FALSE(state().returned_with_assembly.returned);
}

TEST_F(MulcherGame, GoingHomeAtAnyMomentOfABreakdownLeavesNoSavedGame) {
    // The delays are in frames and spread the press over different moments after the wear is
    // forced to its limit, from at once to well afterwards.
    for (const Frames delay : {0, 15, 40, 48, 120, 400}) {
        SCOPED_TRACE(delay);
        start(Difficulty::hard, 2, true);
        the<obj_mulcher_progressbar>().wear = 1;
        pilot.play(delay, rm_new_menu);
        pilot.press();
        ASSERT_TRUE(pilot.settle_in(rm_new_menu));
        EXPECT_FALSE(state().returned_with_assembly.returned);
    }
}

TEST_F(MulcherGame, AReturnWithNoPlanksMakesALevel) {
    start(Difficulty::low, 2, true);
    the<obj_mulcher_progressbar>().wear = 1;
    ASSERT_TRUE(pilot.settle_in(rm_mulcher_service));
    // Emptied during the repair, so the minigame is re-entered with nothing to resume. It must
    // then go on from level 2 to level 3 instead of waiting on an empty conveyor.
    state().list_wood.clear();
    EXPECT_TRUE(pilot.play_until(
        [&] {
            // The controller does not exist until the minigame is back, so the pointer is tested
            // at each check.
            const auto* controller = pilot.world().first<obj_mulcher_controller>();
            return controller && controller->mulcher_lvl == 3;
        },
        seconds(90)));
}

TEST_F(MulcherGame, AToolWorksOnlyWithinItsReach) {
    pilot.go_to(rm_mulcher_service);
    pilot.step(seconds(3));
    const Handle<obj_service_mulcher_item> wrench = the<obj_service_mulcher_item>();
    // Dropped 152 short of its point, the tool must survive for the second try; dropped 148 short,
    // it must be used up. The reach therefore lies between the two. The handle turns false once
    // its object is gone, which a plain reference could not show.
    for (const double miss : {152, 148}) {
        ASSERT_TRUE(wrench);
        pilot.drag(wrench->position, wrench->drop_point() - Vec2{miss, 0});
        pilot.step(seconds(2));
    }
    EXPECT_FALSE(wrench);
}

TEST_F(MulcherGame, TheGarageLivesOnWhileTheMulcherStandsOnItsFirstFrame) {
    pilot.go_to(rm_mulcher_service);
    pilot.step(seconds(3));
    const obj_service_mulcher& mulcher = the<obj_service_mulcher>();
    Image before = pilot.shot();
    // Each picture is compared with the one half a second before it, not with the first. The
    // picture must keep changing while the mulcher's own skeleton stays on frame 0 of its idle
    // animation, so the movement comes from the rest of the scene.
    for (int glance = 0; glance < 6; ++glance) {
        pilot.step(seconds(0.5));
        const Image after = pilot.shot();
        EXPECT_NE(after.pixels, before.pixels) << glance;
        EXPECT_EQ(mulcher.skeleton().animation(), "idle_0");
        EXPECT_EQ(mulcher.skeleton().frame(), 0);
        before = after;
    }
}

TEST_F(MulcherGame, TheHintsEndBeforeTheyAreRepeated) {
    pilot.go_to(rm_mulcher_service);
    for (const char* language : {"ar", "de", "en", "es", "fa", "fr", "it", "pl", "pt", "ru", "tr"}) {
        state().local = language;
        for (const char* name : {"mulcher_game_info", "mulcher_game_magnet"}) {
            // The length is in frames. Above zero shows that the language has a playable
            // recording, and under five seconds keeps it short enough to end before its repeat.
            const double length = file_frames(pilot.game(), play_file(pilot.game(), Cue{"mini_game", name}));
            EXPECT_TRUE(length > 0 && length < seconds(5)) << language << ' ' << name << ' ' << length;
        }
        // Silences the voice before the next language is tried.
        off_voice(pilot.game());
    }
}

TEST(MulcherAdvertising, TheNextLevelWaitsForTheBreakAndIsPlayedWithTwoFingers) {
    ServicedGame run;
    run.set("mulcher_minigame_lvl", 2);
    run.set("dif_lvl", int(Difficulty::low));
    run.go_to(rm_mulcher_minigame, Vehicle::mulcher, true);
    ASSERT_TRUE(run.await_chance());
    // This reference is kept across the advert and the change of level, so it relies on the same
    // controller living through both.
    const auto& controller = *run.world().first<obj_mulcher_controller>();
    ASSERT_TRUE(run.play_until([&] { return run.world().exists<Curtain>(); }, seconds(60)));
    ASSERT_TRUE(run.await_interstitial());
    run.step(seconds(3));
    // Three seconds into the advert the level must still be 2; it becomes 3 only after the advert
    // is closed and the curtain has gone.
    EXPECT_EQ(controller.mulcher_lvl, 2);

    run.tap_close_box();
    ASSERT_TRUE(run.step_until([&] { return !run.world().exists<Curtain>(); }));
    EXPECT_EQ(controller.mulcher_lvl, 3);
    EXPECT_FALSE(run.world().first<obj_mtPool>()->mt_singleMode);
    // The list is still empty just after the curtain goes. Without this wait for planks, the next
    // condition would hold at once and no level would be played.
    ASSERT_TRUE(run.step_until([&] { return !run.game().state().list_wood.empty(); }));
    ASSERT_TRUE(run.play_until([&] { return run.game().state().list_wood.empty(); }, seconds(60)));
    EXPECT_LT(run.world().first<obj_mulcher_progressbar>()->wear, 0.5);
    EXPECT_THAT(run.missing(), IsEmpty());
}

// The machine stops the grinding loop it does not want in every frame; the debug log tells of a loop let go
// once, when it is let go, and not again until it has been played once more.
TEST(MulcherLog, TellsOfALoopLetGoOnlyWhenItWasPlaying) {
    Pilot pilot({.device = DeviceKind::desktop});
    pilot.go_to(rm_menu);
    const JumpButton* jump = pilot.world().first<JumpButton>(
        [](const JumpButton& button) { return button.row().type == "obj_btn_mulcher"; });
    ASSERT_TRUE(jump);
    pilot.tap(*jump);
    ASSERT_TRUE(pilot.settle_in(rm_mulcher_minigame, seconds(2)));
    // Drops the entries made on the way in, so the counts below cover only the 50 seconds that
    // follow.
    pilot.log.clear();
    pilot.play(seconds(50));
    ASSERT_EQ(pilot.scene(), rm_mulcher_minigame);

    constexpr std::string_view told = "persistent_sound_map ";
    // Names of sounds played since they were last reported as let go. Repeated plays of one sound
    // count once.
    std::set<std::string> played;
    int lines = 0;
    for (const LogEntry& entry : pilot.log) {
        if (entry.kind == Log::Kind::sound)
            played.insert(entry.name);
        if (entry.kind != Log::Kind::debug || !entry.name.starts_with(told))
            continue;
        // Takes the text between the prefix and the last space. For "persistent_sound_map hum 0"
        // the prefix is 21 long and the last space is at 24, so three characters remain: "hum".
        const std::string name = entry.name.substr(told.size(), entry.name.rfind(' ') - told.size());
        // erase returns 0 for a name not in the set, so a second report without a new play in
        // between fails here.
        EXPECT_TRUE(played.erase(name)) << entry.frame << " " << entry.name;
        ++lines;
    }
    EXPECT_GE(lines, 1);
    // Fewer than one line for every ten frames, which a report in each frame would far exceed.
    EXPECT_LT(lines, seconds(50) / 10);
}

TEST(MulcherKeyboard, TheArrowsWorkBothPedalsEvenAfterASlipOntoTheDownKey) {
    Pilot pilot({.device = DeviceKind::desktop});
    pilot.go_to(rm_mulcher_minigame, Vehicle::mulcher, true);
    pilot.key(Key::down, true);
    pilot.step(seconds(1));
    pilot.key(Key::down, false);
    const auto& row = *pilot.world().first<obj_wood_drawer>();
    EXPECT_TRUE(pilot.step_until([&] {
        // Both keys are set anew at every check to suit the row: left alone for brown, right alone
        // for white, and both together for mixed.
        pilot.key(Key::left, row.current_mode != Wood::white);
        pilot.key(Key::right, row.current_mode != Wood::brown);
        return pilot.game().state().help_show_mulcher;
    }));
}

TEST(MulcherToddler, LeavesNothingThatAChildCannotFinish) {
    for (std::uint64_t seed = 1; seed <= 8; ++seed) {
        SCOPED_TRACE(seed);
        Pilot pilot({.seed = seed});
        // Odd seeds start in the minigame and even ones in the repair scene, four of each.
        const Scene scene = seed % 2 ? rm_mulcher_minigame : rm_mulcher_service;
        pilot.go_to(scene);
        for (int round = 0; round < 12 && pilot.scene() == scene; ++round)
            pilot.mash(seconds(1));
        // Random mashing may already have led out of the scene, which is accepted. If not,
        // whatever state it left must still be playable to an end within 240 seconds.
        if (pilot.scene() == scene) {
            EXPECT_TRUE(pilot.play(seconds(240)));
        }
        EXPECT_THAT(pilot.missing(), IsEmpty());
    }
}

} // namespace
