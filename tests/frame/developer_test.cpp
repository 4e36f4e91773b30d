/*
 * Presses the developer's keys and taps the plates of the test menu, then checks which scene,
 * setting or log entry results. The desktop fixture expects the keys to work and the phone one
 * expects them to be ignored. The layout tests build their own pilot instead, because they repeat
 * the same measurements on several display sizes. The menu scene is not among those that the
 * fixtures replace with empty ones, so its real plates are what is tapped and measured.
 */
#include "frame/bare_game.h"
#include "frame/developer/test_menu.h"
#include "frame/dialogs/home_button.h"
#include "frame/scenes/scene_change.h"
#include "frame/word.h"

#include "assets/frame/developer.h"

namespace {

using Phone = BareGame;

class Desktop : public BareGame {
protected:
    // Adds the two scenes that the keys J and F8 lead to, which the base fixture does not define.
    Desktop() : BareGame({.device = DeviceKind::desktop}) {
        for (const Scene scene : {rm_mulcher_minigame, rm_dressup})
            world.define_scene(scene, {1024, 575}, [this] { setup_view_uw(game); });
    }
};

TEST_F(Desktop, KeysLeadToTheirScenes) {
    const struct {
        Key key;
        Scene target;
        bool behind_curtain;
    } cases[] = {{Key::j, rm_mulcher_minigame, false},
                 {Key::f8, rm_dressup, true},
                 {Key::f10, rm_new_menu, true},
                 {Key::f11, rm_main, false},
                 {Key::f12, rm_menu, false}};
    for (const auto& row : cases) {
        SCOPED_TRACE(row.target.name);
        // Each key starts from the same scene, so the previous row's target cannot influence the
        // next.
        enter(rm_assamble);
        pilot.press(row.key);
        // Read directly after the press, before time moves on: a change behind the curtain is
        // still under way then, while for the other keys none may be reported.
        EXPECT_EQ(scene_is_changing(game), row.behind_curtain);
        EXPECT_TRUE(pilot.settle_in(row.target, seconds(5)));
    }
}

TEST_F(Desktop, TheLanguageKeyGoesRoundAndStoresNothing) {
    pilot.press(Key::keypad_divide);
    EXPECT_EQ(state.local, "de");
    EXPECT_EQ(progress[saved::locale], "en");
    // The log was cleared when the fixture entered this scene, so the single entry is the scene
    // being entered again by the key.
    EXPECT_EQ(pilot.count_logged(Log::Kind::scene, "rm_assamble"), 1);
    // Ten presses follow the first one, eleven in all, and bring the language round to where it
    // began.
    for (int presses = 1; presses < 11; ++presses)
        pilot.press(Key::keypad_divide);
    EXPECT_EQ(state.local, "en");
}

TEST_F(Desktop, TheTestMenuSetsTheDifficultyAndJumps) {
    enter(rm_menu);
    pilot.tap(*world.first<obj_button_dif_change>());
    EXPECT_EQ(progress.difficulty(), Difficulty::low);
    pilot.tap(*world.first<JumpButton>());
    EXPECT_TRUE(pilot.settle_in(rm_assamble, seconds(1)));
}

TEST_F(Desktop, TheJumpPlatesAreAllOneSizeAndNoneOverlapsAnother) {
    enter(rm_menu);
    const auto plates = world.all<JumpButton>();
    const JumpButton& first = *plates.begin();
    for (const JumpButton& plate : plates) {
        SCOPED_TRACE(plate.row().type);
        EXPECT_NEAR(plate.box().width(), first.box().width(), 0.01);
        EXPECT_NEAR(plate.box().height(), first.box().height(), 0.01);
        for (const JumpButton& other : plates) {
            // A plate is at no distance from itself, so it is left out by address. Between two
            // others even touching edges fail, since the distance must be above zero.
            if (&other != &plate) {
                EXPECT_GT(distance(plate.box(), other.box()), 0) << other.row().type;
            }
        }
    }
}

TEST(TestMenuLayout, EveryPlateIsAFingersTargetInsideTheViewAndClearOfTheHomeButton) {
    // The shapes run from 4:3 through 16:9 to 20:9, so a layout that fits one width by luck fails
    // on another.
    for (const Vec2 display : {Vec2{1024, 768}, Vec2{1280, 720}, Vec2{2400, 1080}}) {
        SCOPED_TRACE(joined(display.x, "x", display.y));
        Pilot pilot({.device = DeviceKind::desktop, .display = display});
        pilot.go_to(rm_menu);
        World& world = pilot.world();
        const Rect view = world.camera.view();
        const Rect home = world.first<obj_home_btn>()->box();
        // Both kinds of plate are gathered through their common base. The pointers stay usable
        // because no step is taken while they are held.
        std::vector<const obj_btn*> plates;
        for (const JumpButton& plate : world.all<JumpButton>())
            plates.push_back(&plate);
        for (const obj_button_dif_change& toggle : world.all<obj_button_dif_change>())
            plates.push_back(&toggle);
        // On the desktop there are 21 jump plates and 4 difficulty plates. The fixed count also
        // keeps the loop below from passing on an empty list.
        ASSERT_EQ(plates.size(), 25);
        for (const obj_btn* plate : plates) {
            const Rect box = plate->box();
            EXPECT_GE(box.height(), 90) << plate->position.x << ", " << plate->position.y;
            EXPECT_TRUE(view.contains(box)) << plate->position.x;
            EXPECT_GT(distance(box, home), 0) << plate->position.x;
        }
    }
}

TEST(TestMenuLayout, TheBoardStandsWholeInTheViewAndItsLastRowHasNoHole) {
    for (const DeviceKind device : {DeviceKind::android, DeviceKind::desktop}) {
        for (const Vec2 display : {Vec2{1024, 768}, Vec2{1280, 720}, Vec2{2400, 1080}}) {
            SCOPED_TRACE(
                joined(device == DeviceKind::desktop ? "desktop " : "phone ", display.x, "x", display.y));
            Pilot pilot({.device = device, .display = display});
            pilot.go_to(rm_menu);
            World& world = pilot.world();
            // The board is found by its sprite, as it is looked up among plain actors.
            const auto* board =
                world.first<Actor>([](const Actor& it) { return it.sprite() == spr_test_board; });
            ASSERT_TRUE(board);
            EXPECT_TRUE(world.camera.view().contains(board->box()));

            // The last row, left to right: its plates and the difficulty plates stand evenly, with no
            // gap wider than a difficulty plate.
            const double last_row = world.first<obj_button_dif_change>()->position.y;
            std::vector<Rect> row;
            for (const obj_btn& plate : world.all<obj_btn>())
                if (std::abs(plate.position.y - last_row) < 1)
                    row.push_back(plate.box());
            // The gaps are measured between neighbours, so the plates must be in order of their
            // left edges, whatever order the world returns them in.
            std::ranges::sort(row, {}, &Rect::left);
            // The phone's row is one plate shorter, in step with the jump button that its menu
            // leaves out.
            ASSERT_EQ(row.size(), device == DeviceKind::desktop ? 7 : 6);
            const double toggle = world.first<obj_button_dif_change>()->box().width();
            for (std::size_t i = 1; i < row.size(); ++i)
                EXPECT_LT(row[i].left - row[i - 1].right, toggle) << i;
            const Rect face = world.first<JumpButton>()->box();
            // The margins at the two ends may differ by up to half a plate. With plates 120 wide,
            // 40 on one side and 95 on the other pass, while 40 and 105 do not.
            EXPECT_NEAR(row.front().left - board->box().left, board->box().right - row.back().right,
                        face.width() / 2);
        }
    }
}

TEST_F(Desktop, EveryJumpButtonLeadsToItsSceneOrToTheMapWhileItIsMissing) {
    state.ad_enable = false;
    enter(rm_menu);
    std::vector<std::string_view> types;
    for (const JumpButton& button : world.all<JumpButton>())
        types.push_back(button.row().type);
    EXPECT_THAT(types,
                testing::UnorderedElementsAre(
                    "obj_btn_electric", "obj_btn_serv", "obj_btn_mulcherMG", "obj_btn_go60", "obj_btn_airH",
                    "obj_btn_garage", "obj_btn_road_roller", "obj_btn_go_wareh", "obj_play",
                    "obj_btn_wallpapers", "obj_btn_mulcher", "obj_btn_go_action", "obj_btn_debug",
                    "obj_btn_roller", "obj_btn_go_fuel", "obj_btn_window", "obj_btn_go_truckMG",
                    "obj_btn_go_airP", "obj_btn_go_demol", "obj_btn_go_ass", "obj_btn_newWH"));

    for (int index = 0; index < std::ssize(types); ++index) {
        // The previous jump left the menu and its buttons behind, so the menu is entered afresh
        // and the button looked up again by its index.
        enter(rm_menu);
        // The predicate counts down in its own copy of the index. For index 2 it refuses two
        // buttons, and the third, met when the count is 0, is taken.
        const JumpButton& button =
            *world.first<JumpButton>([skip = index](const JumpButton&) mutable { return skip-- == 0; });
        // Copied before the tap, because the button may be gone with its scene when the row is
        // read afterwards.
        const Jump jump = button.row();
        SCOPED_TRACE(jump.type);
        // Both flags start opposite to what a debug story leaves, so a jump that fails to set them
        // shows up.
        state.endless = true;
        state.debug = false;
        pilot.tap(button);
        // A row without a target must leave the player in the menu, even after a second for a late
        // change.
        if (!jump.target) {
            pilot.step(seconds(1));
            EXPECT_EQ(pilot.scene(), rm_menu);
            continue;
        }
        // A target that the world does not know leads to the map and leaves one line in the debug
        // log; a known one must leave none.
        const bool built = bool(world.scene_named(jump.target.name));
        EXPECT_TRUE(pilot.settle_in(built ? jump.target : rm_new_menu, seconds(5)));
        EXPECT_EQ(pilot.count_logged(Log::Kind::debug, joined("There is no scene ", jump.target)),
                  built ? 0 : 1);
        const bool story = jump.way == Jump::Way::story || jump.way == Jump::Way::debug_story;
        EXPECT_EQ(state.endless, !story);
        EXPECT_EQ(state.debug, jump.way == Jump::Way::debug_story);
    }
}

TEST_F(Phone, TheTestMenuLeavesOutTheEditorsButton) {
    enter(rm_menu);
    // One fewer than the desktop's 21.
    EXPECT_EQ(world.count<JumpButton>(), 20);
    EXPECT_FALSE(
        world.first<JumpButton>([](const JumpButton& it) { return it.row().type == "obj_btn_go60"; }));
}

TEST_F(Desktop, TapsOnTheStandInPromotionShowANoteThatWaitsForNothing) {
    pilot.press(Key::enter);
    for (int tap = 0; tap < 3; ++tap)
        pilot.tap(world.scene_centre());
    EXPECT_EQ(pilot.count_logged(Log::Kind::debug, "https://"), 3);
    EXPECT_THAT(pilot.logged(Log::Kind::page), testing::IsEmpty());
    // Held by reference, so the count read after the steps is the live one and not the value
    // passed to step().
    const Device::Notice& notice = game.device().notice;
    EXPECT_THAT(notice.text, testing::StartsWith("https://"));
    pilot.step(notice.frames_left);
    EXPECT_EQ(notice.frames_left, 0);
}

TEST_F(Phone, IgnoresTheDevelopersKeys) {
    for (const Key key : {Key::j, Key::r, Key::f10, Key::f12, Key::keypad_divide, Key::enter})
        pilot.press(key);
    // Gives a change behind the curtain time to happen. The log has been empty of scenes since the
    // fixture entered its own.
    pilot.step(seconds(2));
    EXPECT_THAT(pilot.logged(Log::Kind::scene), testing::IsEmpty());
}

} // namespace
