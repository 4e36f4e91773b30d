#include "frame/ads/mediation.h"
#include "frame/dialogs/exit_dialog.h"
#include "frame/help/help_hand.h"
#include "frame/helpers.h"
#include "menus/map/back_arrow.h"
#include "menus/menu_test.h"

namespace {

using enum Log::Kind;
using MapMenu = MenuTest;

constexpr int never = 99;
constexpr int playground_icon = 18;

struct Expected {
    int opens_at; ///< the story progress, as `set_stories` passes the quests
    Scene scene{};
    int vehicle = 0;
    bool endless = false;
};

// clang-format off
constexpr Expected expected_icons[] = {
    {0, rm_assamble, 0}, {1, rm_game, 0, true}, {1, rm_mulcher_minigame, 0, true},
    {1, rm_assamble, 1}, {2, rm_game, 1, true}, {2, rm_destroy, 1, true}, {2, rm_windows, 1},
    {3, rm_assamble, 2}, {3, rm_game, 2, true}, {3, rm_truck_minigame, 2, true}, {3, rm_wallpapers, 2},
    {4, rm_assamble, 3}, {4, rm_game, 3, true}, {4, rm_airPlatform, 3, true}, {4, rm_electric, 3},
    {5, rm_assamble, 4}, {5, rm_game, 4, true}, {5, rm_loader, 4, true}, {5},
    {5, rm_assamble, 5}, {6, rm_game, 5, true}, {6, rm_tractor_minigame, 5, true},
    {6, rm_assamble, 6}, {7, rm_game, 6, true}, {7, rm_minigame_road_roller, 6, true},
};
// clang-format on

TEST_F(MapMenu, EveryIconDoesItsPartAtEveryStoryProgress) {
    ASSERT_EQ(world().count<Icon>(), 38);
    for (int stories = 0; stories <= 7; ++stories) {
        set_stories(stories);
        for (int index = 0; index < 38; ++index) {
            SCOPED_TRACE(testing::Message() << "progress " << stories << ", icon " << index);
            const Expected expected =
                index < std::ssize(expected_icons) ? expected_icons[index] : Expected{never};
            open_map(index <= playground_icon ? MapScreen::supermarket : MapScreen::playground);
            const int refusals = pilot.count_logged(sound, "snd_all_wrong");
            pilot.tap(icon(index));
            if (stories < expected.opens_at) {
                EXPECT_FALSE(scene_is_changing(pilot.game()));
                EXPECT_EQ(pilot.count_logged(sound, "snd_all_wrong"), refusals + 1);
            } else if (index == playground_icon) {
                EXPECT_TRUE(pilot.step_until([&] { return shift_x() < -1439; }, seconds(2)));
            } else {
                EXPECT_EQ(state().room_next_, expected.scene);
                EXPECT_EQ(vehicle_at(expected.vehicle), state().selectAssCar);
                EXPECT_EQ(state().endless, expected.endless);
            }
        }
    }
    EXPECT_TRUE(progress().flag(saved::visited_room, 11)) << "the roller's drive lies past the stored list";
}

TEST_F(MapMenu, AStoryResumesWhereItWasLeftAndASecondTapChangesNothing) {
    set_stories(3);
    for (const auto& [stage, scene] : {std::pair{2, rm_game}, {5, rm_truck_minigame}, {7, rm_assamble}}) {
        state().tran_progress[Vehicle::truck] = stage;
        open_map();
        pilot.tap(icon(7));
        pilot.tap(icon(0));
        EXPECT_TRUE(pilot.settle_in(scene));
        EXPECT_EQ(state().selectAssCar, Vehicle::truck);
    }
}

TEST_F(MapMenu, ADragSwitchesScreensBeyondAHundredUnitsButNotFromAnOpenIcon) {
    const auto shift_after_drag = [&](Vec2 from, double across) {
        pilot.drag(from, from + Vec2{across, 0});
        pilot.step(seconds(1));
        return std::round(shift_x());
    };
    EXPECT_EQ(shift_after_drag({500, 200}, -99), 0);
    EXPECT_EQ(shift_after_drag(icon(0).position, -120), 0);
    EXPECT_EQ(pilot.scene(), rm_new_menu);
    EXPECT_EQ(shift_after_drag(icon(11).position, -102), -1440);
    EXPECT_EQ(shift_after_drag({500, 200}, 102), 0);
    EXPECT_EQ(shift_after_drag({500, 200}, -300), -1440);

    pilot.restart();
    pilot.go_to(rm_new_menu);
    EXPECT_EQ(shift_x(), -1440);
    pilot.tap(*world().first<obj_new_menu_btn_back_to_supermarket>());
    pilot.step(seconds(1));
    EXPECT_EQ(std::round(shift_x()), 0);
}

TEST_F(MapMenu, TheHandPointsAtTheNextEntryAfterItsLevelsWait) {
    set_stories(3);
    for (const auto& [level, wait] : {std::pair{-1, 180}, {0, 30}, {2, 240}}) {
        progress().set(saved::random_generated_diff, level);
        open_map();
        pilot.step(wait - 5);
        EXPECT_FALSE(world().exists<obj_help_hand>());
        pilot.step(6);
        ASSERT_TRUE(world().exists<obj_help_hand>());
        EXPECT_TRUE(icon(10).contains(world().first<obj_help_hand>()->position));
        EXPECT_TRUE(pilot.step_until([&] { return icon(10).up_scale_eff; }, seconds(4)));
    }
}

TEST_F(MapMenu, ItGoesOnByItselfOnceTheStorysLastWordsAreSaid) {
    struct Case {
        Vehicle finished;
        const char* praise;
        Scene next;
        Vehicle next_vehicle;
    };
    using enum Vehicle;
    for (const Case& row : {Case{mulcher, "mulcher_end", rm_assamble, destroyer},
                            {destroyer, "crusher_end", rm_windows, destroyer},
                            {air_platform, "platform_end", rm_electric, air_platform},
                            {tractor, nullptr, rm_assamble, roller},
                            {roller, nullptr, rm_new_menu, roller}}) {
        pilot.go_to(rm_destroy, row.finished);
        finish_story(pilot.game());
        ASSERT_TRUE(pilot.step_until([&] { return pilot.scene() == rm_new_menu; }));
        if (row.praise) {
            pilot.step(seconds(2.5));
            EXPECT_EQ(said(row.praise), 1);
            EXPECT_EQ(pilot.scene(), rm_new_menu);
        }
        pilot.step(seconds(25));
        EXPECT_EQ(pilot.scene(), row.next);
        EXPECT_EQ(state().selectAssCar, row.next_vehicle);
    }
}

TEST_F(MapMenu, AfterTheLoaderItMovesToThePlaygroundWhereTheChildFindsTheTractor) {
    set_stories(5);
    state().show_help = state().move_menu_to_playground = true;
    open_map();
    EXPECT_TRUE(icon(playground_icon).pulse);
    pilot.step(seconds(3));
    EXPECT_FALSE(icon(playground_icon).pulse);
    EXPECT_EQ(said("intro_task_2"), 1);
    EXPECT_LT(shift_x(), -1439);

    open_map(MapScreen::supermarket);
    ASSERT_TRUE(pilot.play(seconds(10), rm_assamble));
    EXPECT_EQ(state().selectAssCar, Vehicle::tractor);
}

TEST_F(MapMenu, TheBackKeyAsksBeforeLeavingAndTheIconsWorkAgainAfterwards) {
    pilot.press();
    EXPECT_FALSE(world().exists<obj_menu_dialog>());
    pilot.step(seconds(1));
    pilot.press();
    ASSERT_TRUE(world().exists<obj_menu_dialog>());
    pilot.tap(icon(0));
    EXPECT_FALSE(scene_is_changing(pilot.game()));
    pilot.tap(icon(0));
    EXPECT_TRUE(pilot.settle_in(rm_assamble));
}

TEST_F(MapMenu, ProgressThatAsksForTheOlderMenuGetsTheMap) {
    progress().set(saved::show_new_menu, false);
    pilot.go_to(rm_main);
    EXPECT_EQ(pilot.count_logged(debug, "no older menu"), 1);
    EXPECT_TRUE(pilot.play(seconds(10), rm_assamble));
}

TEST_F(MapMenu, TheChildStartsAStoryWhateverAToddlerDid) {
    for (int round = 0; round < 24; ++round) {
        set_stories(round % 2 * 7);
        state().tran_progress = {};
        open_map();
        pilot.mash(10 + round * 7);
        pilot.step(seconds(1));
        const auto started = [&] { return !is_among(pilot.scene(), rooms_nointer_on_leave); };
        EXPECT_TRUE(pilot.play_until(started, seconds(30))) << round;
    }
}

TEST(MapWithoutLaterScenes, NeitherLoopsNorLeavesAnIconDead) {
    Pilot pilot;
    if (pilot.world().scene_named(rm_windows.name) || pilot.world().scene_named(rm_destroy.name))
        GTEST_SKIP() << "the game has the scenes after the destroyer's service";
    pilot.go_to(rm_lang, Vehicle::destroyer);
    finish_story(pilot.game());
    pilot.log.clear();
    pilot.step(seconds(40));
    EXPECT_THAT(pilot.logged(scene), testing::ElementsAre("rm_new_menu"));

    pilot.game().state().tran_progress[Vehicle::destroyer] = 5;
    pilot.tap(
        *pilot.world().first<obj_new_menu_car_icon>([](auto& icon) { return icon.role.index_button == 1; }));
    EXPECT_EQ(pilot.game().state().tran_progress[Vehicle::destroyer], 0);
}

} // namespace
