/*
 * Checks the map menu: which icon opens what at each story progress, how the two screens scroll,
 * when the hint and the automatic advance come, and how the map copes with a damaged layout table.
 * Most tests use the `MenuTest` fixture, where the scenes behind the icons are empty, so reaching
 * one is the whole result. They store the progress, reopen the map so that it is built from it,
 * then tap or step and read the scene, the state or the log. The damaged-table tests instead build
 * a package of their own in a temporary folder and start a separate pilot on it.
 */
#include "frame/ads/mediation.h"
#include "frame/dialogs/exit_dialog.h"
#include "frame/help/help_hand.h"
#include "frame/helpers.h"
#include "menus/map/back_arrow.h"
#include "menus/map/road_picture.h"
#include "menus/menu_test.h"
#include "platform/graphics/graphics.h"
#include "platform/motion/path.h"
#include "platform/storage/package.h"
#include "temporary_folder.h"

#include <cmath>
#include <filesystem>
#include <fstream>

namespace {

using enum Log::Kind;
using MapMenu = MenuTest;

// Above every story progress tried, 0 to 7, so an icon with this value is expected to refuse each
// time.
constexpr int never = 99;
// The last icon on the supermarket screen. It scrolls to the other screen instead of opening a
// scene, so its row below holds just a progress.
constexpr int playground_icon = 18;

// What a tap on one icon should lead to; a row's place in `expected_icons` is the icon's index on
// the map.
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
    // The table describes the first 25 icons; the remaining 13 should refuse at every progress.
    ASSERT_EQ(world().count<Icon>(), 38);
    for (int stories = 0; stories <= 7; ++stories) {
        set_stories(stories);
        for (int index = 0; index < 38; ++index) {
            SCOPED_TRACE(testing::Message() << "progress " << stories << ", icon " << index);
            const Expected expected =
                index < std::ssize(expected_icons) ? expected_icons[index] : Expected{never};
            // The map is reopened for each icon, which also drops the scene change begun by the
            // tap before. Indexes up to 18 lie on the supermarket screen, the others on the
            // playground.
            open_map(index <= playground_icon ? MapScreen::supermarket : MapScreen::playground);
            // The log is not cleared between icons, so a refusal shows as one more than this
            // count.
            const int refusals = pilot.count_logged(sound, "snd_all_wrong");
            pilot.tap(icon(index));
            // Icon 7, the truck's assembly, opens at 3: at progress 2 it plays the wrong sound and
            // no change begins, and at 3 `room_next_` is `rm_assamble` with vehicle 2.
            if (stories < expected.opens_at) {
                EXPECT_FALSE(scene_is_changing(pilot.game()));
                EXPECT_EQ(pilot.count_logged(sound, "snd_all_wrong"), refusals + 1);
            } else if (index == playground_icon) {
                // A screen is 1440 units wide; the last unit is left open because the scroll may
                // still be easing in.
                EXPECT_TRUE(pilot.step_until([&] { return shift_x() < -1439; }, seconds(2)));
            } else {
                // The target is read as soon as the change is asked for, so none of the many taps
                // has to wait for its scene.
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
        // This is the stage reached within one vehicle's story, held in the run state. It is not
        // the stored `saved::tran_progress`, which counts finished stories.
        state().tran_progress[Vehicle::truck] = stage;
        open_map();
        pilot.tap(icon(7));
        // Icon 0 is open as well, so if the map still listened during the change, the mulcher
        // would replace the truck.
        pilot.tap(icon(0));
        EXPECT_TRUE(pilot.settle_in(scene));
        EXPECT_EQ(state().selectAssCar, Vehicle::truck);
    }
}

TEST_F(MapMenu, ADragSwitchesScreensBeyondAHundredUnitsButNotFromAnOpenIcon) {
    // Gives the resting shift, 0 for the supermarket or -1440 for the playground. The second's
    // wait and the rounding take out the scroll's movement and its last fraction.
    const auto shift_after_drag = [&](Vec2 from, double across) {
        pilot.drag(from, from + Vec2{across, 0});
        pilot.step(seconds(1));
        return std::round(shift_x());
    };
    EXPECT_EQ(shift_after_drag({500, 200}, -99), 0);
    // Icon 0 is open from the start. A drag of 120 from it would be long enough, but it neither
    // scrolls nor, as the next line checks, starts the story.
    EXPECT_EQ(shift_after_drag(icon(0).position, -120), 0);
    EXPECT_EQ(pilot.scene(), rm_new_menu);
    // Icon 11 needs four stories and is locked here, so a drag may begin on it. Together with the
    // 99 above, 102 brackets the limit of a hundred.
    EXPECT_EQ(shift_after_drag(icon(11).position, -102), -1440);
    EXPECT_EQ(shift_after_drag({500, 200}, 102), 0);
    // A drag three times the needed length still moves just one screen.
    EXPECT_EQ(shift_after_drag({500, 200}, -300), -1440);

    pilot.restart();
    pilot.go_to(rm_new_menu);
    // The screen shown last survives a restart, and the map opens there at once, without a step to
    // scroll.
    EXPECT_EQ(shift_x(), -1440);
    pilot.tap(*world().first<obj_new_menu_btn_back_to_supermarket>());
    pilot.step(seconds(1));
    EXPECT_EQ(std::round(shift_x()), 0);
}

TEST_F(MapMenu, TheHandPointsAtTheNextEntryAfterItsLevelsWait) {
    set_stories(3);
    // The waits are in frames. For level 0 the hand must be absent after 25 frames and present
    // after 31, so each wait is held to within a few frames.
    for (const auto& [level, wait] : {std::pair{-1, 180}, {0, 30}, {2, 240}}) {
        progress().set(saved::random_generated_diff, level);
        open_map();
        pilot.step(wait - 5);
        EXPECT_FALSE(world().exists<obj_help_hand>());
        pilot.step(6);
        ASSERT_TRUE(world().exists<obj_help_hand>());
        // With three stories and the windows passed, the wallpapers are still to do, and icon 10
        // is their entry.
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
    // A quest follows the destroyer and the air platform, so their next scene keeps the same
    // vehicle. The roller is the last story, and its row expects the map to stay where it is.
    for (const Case& row : {Case{mulcher, "mulcher_end", rm_assamble, destroyer},
                            {destroyer, "crusher_end", rm_windows, destroyer},
                            {air_platform, "platform_end", rm_electric, air_platform},
                            {tractor, nullptr, rm_assamble, roller},
                            {roller, nullptr, rm_new_menu, roller}}) {
        pilot.go_to(rm_destroy, row.finished);
        finish_story(pilot.game());
        ASSERT_TRUE(pilot.step_until([&] { return pilot.scene() == rm_new_menu; }));
        if (row.praise) {
            // By now the praise must have begun while the map is still shown, so the advance does
            // not cut in ahead of the words.
            pilot.step(seconds(2.5));
            EXPECT_EQ(said(row.praise), 1);
            EXPECT_EQ(pilot.scene(), rm_new_menu);
        }
        // The roller's row waits just as long, which shows that the map stays and is not merely
        // slow to leave.
        pilot.step(seconds(25));
        EXPECT_EQ(pilot.scene(), row.next);
        EXPECT_EQ(state().selectAssCar, row.next_vehicle);
    }
}

TEST_F(MapMenu, AfterTheLoaderItMovesToThePlaygroundWhereTheChildFindsTheTractor) {
    set_stories(5);
    // Both flags are set before the map opens, as they would be on the return from a finished
    // story.
    state().show_help = state().move_menu_to_playground = true;
    open_map();
    EXPECT_TRUE(icon(playground_icon).pulse);
    pilot.step(seconds(3));
    EXPECT_FALSE(icon(playground_icon).pulse);
    EXPECT_EQ(said("intro_task_2"), 1);
    EXPECT_LT(shift_x(), -1439);

    // Back on the first screen, the child has to find the playground icon before the tractor can
    // be reached.
    open_map(MapScreen::supermarket);
    ASSERT_TRUE(pilot.play(seconds(10), rm_assamble));
    EXPECT_EQ(state().selectAssCar, Vehicle::tractor);
}

TEST_F(MapMenu, TheBackKeyAsksBeforeLeavingAndTheIconsWorkAgainAfterwards) {
    // The map was entered just now, and the key has no effect so early; a second later it brings
    // up the dialog.
    pilot.press();
    EXPECT_FALSE(world().exists<obj_menu_dialog>());
    pilot.step(seconds(1));
    pilot.press();
    ASSERT_TRUE(world().exists<obj_menu_dialog>());
    // With the dialog open, this tap does not reach the icon. The same tap repeated below does.
    pilot.tap(icon(0));
    EXPECT_FALSE(scene_is_changing(pilot.game()));
    pilot.tap(icon(0));
    EXPECT_TRUE(pilot.settle_in(rm_assamble));
}

TEST_F(MapMenu, TheChildStartsAStoryWhateverAToddlerDid) {
    for (int round = 0; round < 24; ++round) {
        // Alternates between nothing finished and all seven stories finished; the mashing grows
        // from 10 to 171 frames.
        set_stories(round % 2 * 7);
        state().tran_progress = {};
        open_map();
        pilot.mash(10 + round * 7);
        pilot.step(seconds(1));
        // A story that the mashing itself has opened counts as started too.
        const auto started = [&] { return !is_among(pilot.scene(), rooms_nointer_on_leave); };
        EXPECT_TRUE(pilot.play_until(started, seconds(30))) << round;
    }
}

TEST(MapWithoutLaterScenes, NeitherLoopsNorLeavesAnIconDead) {
    Pilot pilot;
    // This pilot gets no empty scenes, because absent ones are the point. If the game has either
    // scene, the case cannot arise and the test is skipped.
    if (pilot.world().scene_named(rm_windows.name) || pilot.world().scene_named(rm_destroy.name))
        GTEST_SKIP() << "the game has the scenes after the destroyer's service";
    pilot.go_to(rm_lang, Vehicle::destroyer);
    finish_story(pilot.game());
    // Cleared so that the list below holds just what follows the story's end. A map that kept
    // trying to go on would be logged more than once.
    pilot.log.clear();
    pilot.step(seconds(40));
    EXPECT_THAT(pilot.logged(scene), testing::ElementsAre("rm_new_menu"));

    pilot.game().state().tran_progress[Vehicle::destroyer] = 5;
    pilot.tap(
        *pilot.world().first<obj_new_menu_car_icon>([](auto& icon) { return icon.role.index_button == 1; }));
    // The stage is put back to 0, so the icon is not held to a stage whose scene is absent.
    EXPECT_EQ(pilot.game().state().tran_progress[Vehicle::destroyer], 0);
}

TEST_F(MapMenu, TheRoadIsPaintedOnceInARunFromTenThousandAndOneSlices) {
    const Path path({{0, 0}, {100, 0}, {100, 50}});
    const std::vector<RoadStamp> stamps = road_stamps(path);
    // Both ends are stamped, hence one more than ten thousand. Here the path is 150 units long.
    ASSERT_EQ(stamps.size(), 10'001);
    EXPECT_NEAR(stamps.front().at.x, 0, 0.01);
    EXPECT_EQ(stamps.back().at, (Vec2{100, 50}));
    EXPECT_EQ(stamps.back().angle, stamps[stamps.size() - 2].angle) << "the end still runs along the road";
    EXPECT_EQ(road_dashes(path).size(), 108);

    const Sprite shown = state().main_menu_road_sprite;
    open_map();
    // Opening the map again keeps the sprite already painted in this run.
    EXPECT_EQ(Sprite(state().main_menu_road_sprite), shown);

    const Value points = Value::List{Value::List{0, 0}, Value::List{100, 0}};
    // One unusable side discards the pair: 1400 by -1 gives 1024 by 575, not 1400 by 575. A zero
    // and a NaN are treated the same way, while 1400 by 640 is kept.
    for (const auto& [camera, canvas] : {std::pair{Vec2{0, 575}, Vec2{1024, 575}},
                                         {{1400, -1}, {1024, 575}},
                                         {{NAN, NAN}, {1024, 575}},
                                         {{1400, 640}, {1400, 640}}}) {
        state().view_width = camera.x;
        state().view_height = camera.y;
        // Emptied so that each size really paints a new picture instead of returning the one kept.
        state().main_menu_road_sprite = {};
        const Sprite road = road_picture(pilot.game(), points);
        EXPECT_EQ(pilot.game().sprites().size(road), canvas);
        EXPECT_EQ((Vec2{state().view_width, state().view_height}), canvas);
    }
}

TEST(MapMenuLook, NothingButTheHintMarksTheNextEntry) {
    // The mulcher is the next entry on a fresh install; with the windows passed, the destroyer is.
    Pilot fresh;
    Pilot passed;
    passed.set(saved::windows_pass.name, true);
    for (Pilot* pilot : {&fresh, &passed}) {
        pilot->go_to(rm_new_menu);
        // Twenty frames is less than the shortest hint wait tested above, so the pictures are
        // compared without the hand.
        pilot->step(20);
    }
    const Image next = fresh.shot();
    const Image open = passed.shot();
    ASSERT_EQ(next.width, open.width);
    // Compared inside `EXPECT_TRUE`, so a failure does not print both pixel arrays.
    EXPECT_TRUE(next.pixels == open.pixels);
}

/// The game's package, with the map's layout table as given, or none.
class DamagedMapTable : public testing::Test {
protected:
    static std::string package_folder() { return Pilot().options().package_folder; }

    static Value whole_table() {
        const Log quiet([](Log::Kind, std::string_view, std::string_view) {});
        return Package(package_folder(), quiet).read_json(layout_table).value();
    }

    // Rebuilds the package in the temporary folder, with folders created and files linked, leaving
    // out the layout table; `table` is then written in its place as a plain file. The real package
    // is never written to. An empty optional leaves the table absent, which differs from an empty
    // text.
    std::unique_ptr<Pilot> map_with(const std::optional<std::string>& table) {
        const std::filesystem::path from = package_folder();
        const std::filesystem::path to = folder.path() + "/package";
        // A test may call this several times with the same folder, so the previous copy goes
        // first. This removes the links, not the files they point to.
        std::filesystem::remove_all(to);
        for (const auto& entry : std::filesystem::recursive_directory_iterator(from)) {
            const std::filesystem::path copy = to / std::filesystem::relative(entry.path(), from);
            if (entry.is_directory()) {
                std::filesystem::create_directories(copy);
            } else if (copy != to / layout_table) {
                std::filesystem::create_directories(copy.parent_path());
                std::filesystem::create_symlink(entry.path(), copy);
            }
        }
        if (table) {
            std::filesystem::create_directories((to / layout_table).parent_path());
            std::ofstream(to / layout_table) << *table;
        }
        auto pilot = std::make_unique<Pilot>(
            RuntimeOptions{.device = DeviceKind::desktop, .package_folder = to.string()});
        // One finished story, stored before the map is entered, so that the destroyer is the story
        // to go on with.
        pilot->set(saved::tran_progress.name, 1);
        pilot->go_to(rm_new_menu);
        return pilot;
    }

    /// The map lives on, scrolls, answers the developer's keys, hints, and lets a toddler play.
    static void survives(Pilot& pilot) {
        pilot.step(seconds(2));
        pilot.press(Key::n);
        pilot.key(Key::left, true);
        pilot.step(3);
        pilot.key(Key::left, false);
        pilot.drag({900, 300}, {300, 300});
        pilot.step(seconds(6));
        EXPECT_EQ(pilot.scene(), rm_new_menu);
        pilot.toddler_stays = true;
        pilot.mash(seconds(6));
    }

    TemporaryFolder folder;
};

TEST_F(DamagedMapTable, AMissingOrUnreadableTableGivesAnEmptyMap) {
    using Table = std::optional<std::string>;
    // In turn: no file, text cut off in the middle, a list where a map belongs, and a number where
    // the list of icons belongs.
    for (const Table& table : {Table(), Table(R"({"icons": [)"), Table("[1, 2]"), Table(R"({"icons": 3})")}) {
        const std::unique_ptr<Pilot> pilot = map_with(table);
        SCOPED_TRACE(table.value_or("no table"));
        EXPECT_EQ(pilot->world().count<obj_new_menu_car_icon>(), 0);
        survives(*pilot);
    }
}

TEST_F(DamagedMapTable, ADamagedRowIsLeftOutAndTheOthersKeepTheirParts) {
    Value table = whole_table();
    Value::List icons = table["icons"].list();
    // Each of these four rows fails in its own way: text for a number, required fields absent, a
    // sprite of unknown name, a number for a name. Four of 38 rows gone leaves the 34 icons
    // counted below.
    icons[0].set("x", "far");                      // the mulcher
    icons[2] = Value::Map{{"scale_y", 1}};         // its mini-game
    icons[18].set("sprite", "spr_somewhere_else"); // the playground icon
    icons[19].set("sprite", 19);                   // the tractor
    table.set("icons", icons);
    Value::List layers = table["layers"].list();
    layers[0].set("copies", 1e9);
    layers[1].set("file", Value());
    table.set("layers", layers);
    // The two unusable points, a text and a list with one number, lie between two good ones.
    table.set("road", Value::List{Value::List{146, 269}, "bend", Value::List{1}, Value::List{882, 270}});
    table.set("supermarket", Value::List{});
    table.set("playground", Value::Map{{"x", 1952}});

    const std::unique_ptr<Pilot> map = map_with(table.json());
    Pilot& pilot = *map;
    EXPECT_EQ(pilot.world().count<obj_new_menu_car_icon>(), 34);
    const auto first_with = [&](int road_index) {
        return pilot.world().first<obj_new_menu_car_icon>(
            [&](const obj_new_menu_car_icon& icon) { return icon.role.index_button == road_index; });
    };
    ASSERT_TRUE(first_with(1));
    // Rows 0 and 2 are gone, yet the destroyer's icon is still a story. An icon's part comes from
    // its row's place in the table, not from how many icons were created before it.
    EXPECT_EQ(first_with(1)->role.kind, IconKind::story);
    EXPECT_FALSE(first_with(8)) << "the tractor's row is gone";
    EXPECT_EQ(first_with(9)->role.kind, IconKind::story);
    EXPECT_TRUE(pilot.play(seconds(20), rm_assamble));
    EXPECT_EQ(pilot.game().state().selectAssCar, Vehicle::destroyer);
    pilot.go_to(rm_new_menu);
    survives(pilot);
}

TEST_F(DamagedMapTable, RowsThatAreMissingLeaveTheirIconsOut) {
    Value table = whole_table();
    Value::List icons = table["icons"].list();
    icons.resize(4);
    // The table holds nothing but four icon rows, so the layers, the road and both screens are
    // absent as well.
    const std::unique_ptr<Pilot> pilot = map_with(Value(Value::Map{{"icons", icons}}).json());
    EXPECT_EQ(pilot->world().count<obj_new_menu_car_icon>(), 4);
    survives(*pilot);
}

} // namespace
