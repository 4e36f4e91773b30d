/*
 * Checks the older menu, a carousel of eight entries in which vehicles' stories alternate with
 * quests: how it opens, moves, refuses, starts scenes and goes on by itself after a story. Most
 * tests share a fixture with empty scenes behind the entries; they store the progress and the last
 * entry played, then enter the menu, which is built from both. Taps on a moving carousel are
 * ignored, so the tests wait for it to be still between actions. The story tests at the end use
 * the real scenes and let the model child play them through.
 */
#include "frame/dialogs/exit_dialog.h"
#include "frame/run/story.h"
#include "frame/scenes/scene_change.h"
#include "menus/older/buttons.h"
#include "menus/older/entry.h"
#include "menus/older/older_menu.h"
#include "pilot/pilot.h"

#include "assets/frame/effects.h"
#include "assets/menus/older.h"

#include <gmock/gmock.h>

#include <algorithm>
#include <optional>

namespace {

using enum Log::Kind;

/// The older menu, with an empty scene in place of each stage, job and quest.
class OlderMenu : public testing::Test {
protected:
    // The settings are made from an empty scene, before the menu is entered for the first time.
    // `show_new_menu` has to be off for the older menu to be used.
    OlderMenu() {
        for (const Scene scene : room_order)
            world().define_scene(scene, {1024, 575}, [] {});
        for (const OlderEntry& entry : older_entries)
            world().define_scene(entry.scene, {1024, 575}, [] {});
        pilot.go_to(rm_assamble);
        progress().set(saved::sess_cnt, 2);
        state().ad_enable = false; // a break in the middle of a table would freeze the menu
        progress().set(saved::show_new_menu, false);
        state().allowed_metrica_folders = {"other"};
        set_stories(5);
    }

    void TearDown() override { EXPECT_THAT(pilot.missing(), testing::IsEmpty()); }

    World& world() const { return pilot.world(); }
    RunState& state() const { return pilot.game().state(); }
    Progress& progress() const { return pilot.game().progress(); }
    obj_menu_ctrl& menu() const { return *world().first<obj_menu_ctrl>(); }
    obj_menu_slk& entry(int road_index) const { return *menu().entry(road_index); }
    /// After the move asked for has begun.
    bool still() {
        // In the frame of the tap, `ready` may still hold from before the move; without this step
        // the wait could end at once.
        pilot.step();
        return pilot.step_until([&] { return menu().ready; }, seconds(1));
    }

    /// With the quests before the last finished vehicle passed.
    void set_stories(int stories) {
        // The flags follow from the count: 3 passes the windows and leaves the wallpapers and the
        // electrics undone.
        progress().set(saved::tran_progress, stories);
        progress().set(saved::windows_pass, stories > 2);
        progress().set(saved::wallpaper_pass, stories > 3);
        progress().set(saved::electric_pass, stories > 4);
    }

    /// Afresh, also when the menu is open already; from an empty scene, which leads nowhere by itself.
    void open_menu() {
        pilot.go_to(rm_assamble);
        pilot.go_to(rm_main);
    }

    /// As a story's or a quest's end returns to the menu: through the curtain, which is still opening when
    /// the menu has been built.
    void come_back_from(Scene scene, Vehicle vehicle) {
        pilot.go_to(scene, vehicle);
        state().next_tran = true;
        // Unlike `pilot.go_to`, this goes through the curtain. The last assertion makes sure that
        // the curtain is still moving when the caller goes on. A failed assertion here leaves just
        // this helper, not the test that called it.
        room_goto_f(pilot.game(), rm_main);
        ASSERT_TRUE(pilot.step_until([&] { return pilot.scene() == rm_main; }, seconds(5)));
        ASSERT_TRUE(scene_is_changing(pilot.game()));
    }

    Pilot pilot;
};

TEST_F(OlderMenu, OpensOnTheEntryPlayedLastWithOnlyItsNeighboursShown) {
    progress().set(saved::last_play, 3);
    open_menu();
    pilot.step();
    EXPECT_EQ(menu().butn_num, 3);
    EXPECT_NEAR(entry(3).position.x, world().scene_centre().x, 0.5);
    // Around entry 3, the entries 2, 3 and 4 are shown and the other five are hidden.
    for (int road_index = 0; road_index < older_entry_count; ++road_index)
        EXPECT_EQ(entry(road_index).visible, std::abs(road_index - 3) <= 1) << road_index;
    EXPECT_GT(entry(3).scale.x, entry(4).scale.x);
    EXPECT_EQ(pilot.count_logged(analytics, "main_menu"), 1);
}

TEST_F(OlderMenu, AStoredLastPlayBeyondItsEntriesIsKeptToThem) {
    for (const int stored : {9, -3}) {
        progress().set(saved::last_play, stored);
        open_menu();
        pilot.step();
        // The entries run from 0 to 7, so 9 becomes 7 and -3 becomes 0.
        EXPECT_EQ(menu().butn_num, stored > 0 ? 7 : 0);
    }
    progress().set(saved::last_play, 9);
    come_back_from(rm_loader, Vehicle::loader);
    // On the return from a scene the stored value itself is corrected. Entry 7 is the last one, so
    // there is none to move on to, and the loader's own story opens.
    EXPECT_EQ(progress()[saved::last_play], 7);
    EXPECT_TRUE(pilot.settle_in(rm_assamble, seconds(15)));
    EXPECT_EQ(state().selectAssCar, Vehicle::loader);
}

TEST_F(OlderMenu, AfterAStoryOrQuestTheNextEntryOpensByItself) {
    // `stories` is the progress at the return. At 1 and 2 the next entry has only just come open,
    // so its padlock has still to fall; at 5 everything was open before and the menu simply goes
    // on.
    const struct {
        int stories;
        Scene left;
        Vehicle vehicle;
        Scene opens;
        Vehicle next;
        bool padlock_falls;
    } cases[] = {
        {1, rm_mulcher_minigame, Vehicle::mulcher, rm_assamble, Vehicle::destroyer, true},
        {2, rm_windows, Vehicle::destroyer, rm_assamble, Vehicle::truck, true},
        {5, rm_mulcher_minigame, Vehicle::mulcher, rm_assamble, Vehicle::destroyer, false},
        {5, rm_destroy, Vehicle::destroyer, rm_windows, Vehicle::destroyer, false},
        {5, rm_windows, Vehicle::destroyer, rm_assamble, Vehicle::truck, false},
        {5, rm_wallpapers, Vehicle::truck, rm_assamble, Vehicle::air_platform, false},
        {5, rm_electric, Vehicle::air_platform, rm_assamble, Vehicle::loader, false},
    };
    for (const auto& row : cases) {
        SCOPED_TRACE(row.left.name);
        set_stories(row.stories);
        // Coming back from the windows means they are passed, even with two stories, where
        // `set_stories` leaves the flag off.
        progress().set(saved::windows_pass, row.left == rm_windows || row.stories > 2);
        // The place of the scene in the table of entries is the number that the menu would have
        // stored on starting it.
        const auto played = std::ranges::find(older_entries, row.left, &OlderEntry::scene);
        progress().set(saved::last_play, int(played - older_entries.begin()));
        come_back_from(row.left, row.vehicle);
        // Read straight after the return, while the padlock, if there is one, has not fallen yet.
        const int target = menu().last_active;
        EXPECT_EQ(entry(target).to_unlock, row.padlock_falls);
        EXPECT_TRUE(pilot.settle_in(row.opens, seconds(15)));
        EXPECT_EQ(state().selectAssCar, row.next);
    }
    // The log covers all seven rows, and just the return from `rm_destroy` may add this praise.
    EXPECT_EQ(pilot.count_logged(voice, "crusher_end"), 1);
}

TEST_F(OlderMenu, ATouchDuringTheWaitOrTheFallStopsTheAdvance) {
    // With one story the touch comes while the padlock is to fall, with five during the plain
    // wait.
    for (const int stories : {1, 5}) {
        set_stories(stories);
        come_back_from(rm_mulcher_minigame, Vehicle::mulcher);
        pilot.step(seconds(0.2));
        pilot.tap({900, 40});
        // Long enough for the advance to have happened if the touch had not stopped it.
        pilot.step(seconds(12));
        EXPECT_EQ(pilot.scene(), rm_main);
        // The touch stops the advance but not the unlocking: the entry ends up open, with no fall
        // left pending.
        EXPECT_FALSE(entry(1).locked);
        EXPECT_FALSE(entry(1).to_unlock);
    }
}

TEST_F(OlderMenu, ALockedNeighbourWigglesAndTellsWhichEntryWasCentred) {
    set_stories(1);
    open_menu();
    pilot.step();
    ASSERT_EQ(menu().butn_num, 1);
    pilot.tap(entry(2));
    EXPECT_TRUE(entry(2).lock_wiggle);
    // While the padlock still wiggles, another tap adds neither a sound nor a report.
    pilot.tap(entry(2));
    EXPECT_EQ(pilot.count_logged(sound, "snd_all_wrong"), 1);
    EXPECT_EQ(pilot.count_logged(analytics, "close_tap"), 1);
    // The report names the entry in the middle, the destroyer's, not the locked one that was
    // tapped.
    EXPECT_EQ(pilot.count_logged(analytics, "destroyer"), 1);
    pilot.step(seconds(1));
    EXPECT_EQ(menu().butn_num, 1);
    EXPECT_FALSE(scene_is_changing(pilot.game()));
}

TEST_F(OlderMenu, AnOpenNeighbourComesToTheMiddleAndASecondTapStartsIt) {
    progress().set(saved::last_play, 3);
    open_menu();
    pilot.tap(entry(4));
    // The number changes with the tap; the pictures move afterwards, which is what `still()` waits
    // for.
    EXPECT_EQ(menu().butn_num, 4);
    ASSERT_TRUE(still());
    EXPECT_FALSE(scene_is_changing(pilot.game()));
    pilot.tap(entry(4));
    EXPECT_TRUE(pilot.settle_in(rm_wallpapers));
    // Stored when the entry is started, so the menu opens there next time.
    EXPECT_EQ(progress()[saved::last_play], 4);
}

TEST_F(OlderMenu, SwipesAndArrowsStepOnePlaceAndStopAtTheEnds) {
    open_menu();
    const auto arrow = [&](bool right) -> obj_menu_btn& {
        return *world().first<obj_menu_btn>([&](const obj_menu_btn& it) { return it.right == right; });
    };
    pilot.step();
    EXPECT_FALSE(arrow(false).visible);
    pilot.drag({700, 500}, {400, 500});
    ASSERT_TRUE(still());
    EXPECT_EQ(menu().butn_num, 1);
    pilot.drag({400, 500}, {700, 500});
    ASSERT_TRUE(still());
    EXPECT_EQ(menu().butn_num, 0);
    // Seven taps reach the last entry. The other two must change nothing, and the half second
    // after each lets the move end before the next tap.
    for (int tap = 0; tap < 9; ++tap) {
        pilot.tap(arrow(true));
        pilot.step(seconds(0.5));
    }
    EXPECT_EQ(menu().butn_num, 7);
    EXPECT_FALSE(arrow(true).visible);
    EXPECT_TRUE(arrow(false).visible);
    EXPECT_NEAR(entry(7).position.x, world().scene_centre().x, 0.5);
}

TEST_F(OlderMenu, ThePlayButtonTakesAVehicleOnFromTheStageItWasLeftAt) {
    state().tran_progress[Vehicle::truck] = 2;
    progress().set(saved::last_play, 3);
    open_menu();
    // Set again with the menu open, so the tap meets stage 2 whatever opening the menu does to it.
    state().tran_progress[Vehicle::truck] = 2;
    pilot.tap(*world().first<obj_play_menu>());
    EXPECT_TRUE(pilot.settle_in(rm_game));
    EXPECT_EQ(state().selectAssCar, Vehicle::truck);
    EXPECT_FALSE(state().endless);
    EXPECT_EQ(pilot.count_logged(analytics, "open_tap"), 1);

    progress().set(saved::last_play, 6);
    progress().set(saved::sess_cnt, 1);
    open_menu();
    pilot.tap(*world().first<obj_play_menu>());
    EXPECT_TRUE(pilot.settle_in(rm_electric));
    // Two in all, one for each play in this test. The first-session report comes once, since the
    // session count was 2 for the first play and is 1 for the second.
    EXPECT_EQ(pilot.count_logged(analytics, "tap_play"), 2);
    EXPECT_EQ(pilot.count_logged(analytics, "first_session_racing_script"), 1);
}

TEST_F(OlderMenu, TheRaceAndJobButtonsShowOnlyForAVehicleWhoseStoryHasEnded) {
    // Entry 2 is a quest, so it has neither a race nor a job at any progress. Entry 1 is the
    // second vehicle: one finished story is too few for it, two are enough.
    const struct {
        int stories;
        int centred;
        bool shown;
    } cases[] = {{5, 2, false}, {5, 3, true}, {1, 1, false}, {2, 1, true}};
    for (const auto& row : cases) {
        set_stories(row.stories);
        progress().set(saved::last_play, row.centred);
        open_menu();
        // Centres the row's own entry wherever the menu has opened, and lets it come to rest
        // before the buttons are read.
        menu().set_move_to(row.centred);
        ASSERT_TRUE(still());
        EXPECT_EQ(world().first<obj_minigame_btn>()->visible, row.shown) << row.centred;
        EXPECT_EQ(world().first<obj_direct_race>()->visible, row.shown) << row.centred;
    }
}

TEST_F(OlderMenu, AVehicleBarredByItsQuestWigglesItsPadlockAtPlayWhileItsRaceAndJobStillStart) {
    // The aerial platform's story ended once, yet the quest before it never passed: the play button asks
    // its padlock, and the race and job buttons, shown for an ended story, start their endless scenes.
    set_stories(0);
    // Written after `set_stories(0)`, so the count says that every story is done while all three
    // quest flags stay off.
    progress().set(saved::tran_progress, 8);
    const struct {
        std::string_view button;
        Scene opens;
    } cases[] = {{"play", rm_main}, {"race", rm_game}, {"job", older_entries[5].scene}};
    for (const auto& row : cases) {
        SCOPED_TRACE(row.button);
        // The rows share one run state, so an endless scene started by one must not show up in the
        // next.
        state().endless = false;
        open_menu();
        // The menu opens on entry 6, and the left arrow takes it to entry 5, the barred one.
        pilot.tap(*world().first<obj_menu_btn>([](const obj_menu_btn& it) { return !it.right; }));
        ASSERT_TRUE(still());
        ASSERT_EQ(menu().butn_num, 5);
        ASSERT_TRUE(entry(5).locked);
        ASSERT_TRUE(world().first<obj_direct_race>()->visible);
        // The three buttons are of different types, and the cast gives the conditional a common
        // base to refer to.
        obj_button& pressed = row.button == "play" ? *world().first<obj_play_menu>()
                              : row.button == "race"
                                  ? static_cast<obj_button&>(*world().first<obj_direct_race>())
                                  : *world().first<obj_minigame_btn>();
        pilot.tap(pressed);
        EXPECT_EQ(entry(5).lock_wiggle, row.button == "play");
        // `rm_main` as the target marks the row in which no scene may open.
        if (row.opens == rm_main) {
            pilot.step(seconds(2));
            EXPECT_EQ(pilot.scene(), rm_main);
            EXPECT_FALSE(state().endless);
            EXPECT_EQ(menu().butn_num, 6) << "back to the entry that is open";
        } else {
            EXPECT_TRUE(pilot.settle_in(row.opens));
            EXPECT_TRUE(state().endless);
            EXPECT_EQ(state().selectAssCar, Vehicle::air_platform);
        }
    }
    // One refusal over all three rows, so the race and the job never asked the padlock.
    EXPECT_EQ(pilot.count_logged(sound, "snd_all_wrong"), 1);
}

TEST_F(OlderMenu, TheJobButtonOpensTheEndlessJobAndNamesIt) {
    progress().set(saved::last_play, 6);
    open_menu();
    pilot.tap(*world().first<obj_menu_btn>([](const obj_menu_btn& it) { return it.right; }));
    pilot.step();
    // Just one frame after the arrow's tap, so the carousel is certainly on its way to entry 7.
    pilot.tap(*world().first<obj_minigame_btn>());
    EXPECT_FALSE(state().endless) << "a tap while the carousel moves does nothing";
    ASSERT_TRUE(still());
    pilot.tap(*world().first<obj_minigame_btn>());
    EXPECT_TRUE(pilot.settle_in(rm_loader));
    EXPECT_TRUE(state().endless);
    EXPECT_EQ(state().selectAssCar, Vehicle::loader);
    EXPECT_EQ(pilot.count_logged(analytics, "rm_loader"), 1);
    EXPECT_EQ(progress()[saved::last_play], 7);
}

TEST_F(OlderMenu, TheRaceButtonStartsTheEndlessDrive) {
    // Entry 5 is the air platform's story, finished at progress 5.
    progress().set(saved::last_play, 5);
    open_menu();
    pilot.tap(*world().first<obj_direct_race>());
    EXPECT_TRUE(pilot.settle_in(rm_game));
    EXPECT_TRUE(state().endless);
    EXPECT_EQ(state().selectAssCar, Vehicle::air_platform);
}

TEST_F(OlderMenu, TheRacingButtonWaitsForAFinishedStoryAndPointsAfterTheLast) {
    set_stories(0);
    open_menu();
    EXPECT_FALSE(world().first<obj_racing_btn>()->visible);
    set_stories(5);
    // The help flag is set before the menu opens; with no entry left to go on to, the help then
    // points at the racing button.
    state().show_help = true;
    open_menu();
    EXPECT_TRUE(world().first<obj_racing_btn>()->visible);
    EXPECT_TRUE(world().exists<obj_menu_help>());
    EXPECT_EQ(pilot.count_logged(voice, "end_game"), 1);
    pilot.step(seconds(2));
    EXPECT_GE(pilot.count_logged(sound, "snd_mg_truck_take_box"), 1);
}

TEST_F(OlderMenu, TheTownGrowsWithTheStoryAndIsHeardOnlyWithSound) {
    // Beyond the town's steps the backdrop is the sky alone, and the finished town stands on it.
    const struct {
        int stories;
        bool sound;
        const char* loop;
        bool on_sky;
    } cases[] = {{0, true, nullptr, false},      {3, true, "snd_menu_3", false}, {5, false, nullptr, false},
                 {5, true, "snd_menu_5", false}, {6, true, nullptr, true},       {7, true, nullptr, true}};
    for (const auto& row : cases) {
        set_stories(row.stories);
        progress().set(saved::sound, row.sound);
        // Cleared for every row, so a loop started by an earlier one is not counted.
        pilot.log.clear();
        open_menu();
        pilot.step();
        // The common beginning of the names finds any town's loop, which shows that no second one
        // plays beside the expected one.
        EXPECT_EQ(pilot.count_logged(sound, "snd_menu_"), row.loop ? 1 : 0) << row.stories;
        if (row.loop) {
            EXPECT_EQ(pilot.count_logged(sound, row.loop), 1);
        }
        // Counts every entity wearing the sprite, so a town drawn twice would be noticed too.
        const auto shows = [&](Sprite sprite) {
            int count = 0;
            for (const Entity& shown : world().all<Entity>())
                count += shown.sprite() == sprite;
            return count;
        };
        EXPECT_EQ(shows(spr_older_grown_town), row.on_sky ? 1 : 0) << row.stories;
        EXPECT_EQ(world().first<obj_menu_bg>()->sprite().name == spr_sky_png, row.on_sky) << row.stories;
    }
}

TEST_F(OlderMenu, TheBackKeyAsksBeforeLeaving) {
    open_menu();
    pilot.step(seconds(1));
    pilot.press();
    EXPECT_TRUE(world().exists<obj_menu_dialog>());
    // Pressing again while the dialog is open must not put a second one on top.
    pilot.press();
    EXPECT_EQ(world().count<obj_menu_dialog>(), 1);
}

TEST(OlderMenuStory, TheChildGoesFromTheCarouselIntoAStoryAndOnToTheNext) {
    Pilot pilot;
    pilot.set("show_new_menu", false);
    ASSERT_TRUE(pilot.play(seconds(60), rm_main));
    ASSERT_TRUE(pilot.play(seconds(60), rm_assamble));
    EXPECT_EQ(pilot.game().state().selectAssCar, Vehicle::mulcher);
    // The mulcher's story in order, ending back in the menu. Each scene has up to 600 seconds, and
    // a scene that is never reached ends the test with the name of the one the child was stuck in.
    for (const Scene scene : {rm_gasStation, rm_game, rm_action, rm_Service, rm_mulcher_minigame, rm_main})
        ASSERT_TRUE(pilot.play(seconds(600), scene)) << "in " << pilot.scene().name << ", not " << scene.name;
    ASSERT_TRUE(pilot.play(seconds(60), rm_assamble));
    EXPECT_EQ(pilot.game().state().selectAssCar, Vehicle::destroyer);
    EXPECT_THAT(pilot.missing(), testing::IsEmpty());
}

TEST(OlderMenuStory, WithEverythingOpenTheChildPlaysEachStoryAndQuestInTurn) {
    Pilot pilot;
    pilot.set("show_new_menu", false);
    pilot.restart(); // a user of this menu starts with every entry open
    ASSERT_TRUE(pilot.play(seconds(60), rm_main));
    // Progress 5 on its own would be met by finished stories too; here it must be there before the
    // child has played any.
    ASSERT_EQ(pilot.game().progress()[saved::tran_progress], 5);
    // The eight entries from left to right. A quest has no vehicle given, and its scene alone
    // identifies it.
    const struct {
        Scene opens;
        std::optional<Vehicle> vehicle;
    } road[] = {
        {rm_assamble, Vehicle::mulcher},
        {rm_assamble, Vehicle::destroyer},
        {rm_windows, {}},
        {rm_assamble, Vehicle::truck},
        {rm_wallpapers, {}},
        {rm_assamble, Vehicle::air_platform},
        {rm_electric, {}},
        {rm_assamble, Vehicle::loader},
    };
    for (const auto& entry : road) {
        ASSERT_TRUE(pilot.play(seconds(60), entry.opens))
            << "in " << pilot.scene().name << ", not " << entry.opens.name;
        if (entry.vehicle) {
            EXPECT_EQ(pilot.game().state().selectAssCar, *entry.vehicle);
        }
        // The child has to come back to the menu before the next row, because each entry is
        // reached from there.
        ASSERT_TRUE(pilot.play(seconds(900), rm_main)) << "stayed in " << pilot.scene().name;
    }
    EXPECT_THAT(pilot.missing(), testing::IsEmpty());
}

} // namespace

// With its story done, the destroyer stands under the job button, and its dinosaur's head keeps clear of it.
TEST(OlderMenuLook, TheDestroyersHeadKeepsClearOfTheJobButton) {
    Pilot pilot({.display = {1024, 768}});
    pilot.go_to(rm_assamble);
    // The settings come before the menu is entered: no break may interrupt it, and a finished
    // story is what makes the job button appear.
    pilot.game().state().ad_enable = false;
    pilot.game().progress().set(saved::show_new_menu, false);
    pilot.game().progress().set(saved::tran_progress, 5);
    pilot.game().progress().set(saved::last_play, 1);
    pilot.go_to(rm_main);
    pilot.step(seconds(1));
    const obj_menu_slk& destroyer = *pilot.world().first<obj_menu_ctrl>()->entry(1);
    const obj_minigame_btn& job = *pilot.world().first<obj_minigame_btn>();
    ASSERT_TRUE(job.visible);
    // Half the button's width serves as the radius of a circle around its centre, and each of the
    // three bones has to lie outside it.
    const double radius = (job.box().right - job.box().left) / 2;
    for (const std::string_view bone : {"brows", "eyes", "head"})
        EXPECT_GT(distance(destroyer.bone_position(bone), job.position), radius) << bone;
}
