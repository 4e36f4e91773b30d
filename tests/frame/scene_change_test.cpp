/*
 * Checks how the view fits a scene to the display, how a change of scene is requested, hidden and
 * timed, and how the back key, the home button and the exit dialog lead out. Most tests replace a
 * scene with a small one of their own, enter it and step the game. What the player would see is
 * judged from the pixels of a shot, often by painting a glaring colour that must not show.
 */
#include "damaged_package.h"
#include "frame/ads/ad_break.h"
#include "frame/ads/ad_curtain.h"
#include "frame/ads/mediation.h"
#include "frame/bare_game.h"
#include "frame/dialogs/exit_dialog.h"
#include "frame/dialogs/gate.h"
#include "frame/dialogs/home_button.h"
#include "frame/dialogs/no_internet.h"
#include "frame/run/run_controller.h"
#include "frame/scenes/curtain.h"
#include "frame/scenes/scene_change.h"
#include "frame/touch/blocker.h"
#include "platform/device/window.h"
#include "platform/graphics/graphics.h"

using testing::ElementsAre;

namespace {

using SceneChange = BareGame;
using Leaving = BareGame;

// setup_view takes options as well, and a default argument is no part of a function's type, so the
// table below needs this wrapper.
void older_fit(Game& game) {
    setup_view(game);
}

TEST_F(SceneChange, TheCameraGrowsAroundTheSceneAndNeverCropsIt) {
    // The views are left, top, right, bottom. A display of 2000 by 800 is 2.5 times as wide as
    // high, so a scene 500 high needs a width of 1250, 125 more on either side. At 1200 by 900 a
    // width of 1000 needs a height of 750. The older fit adds nothing at the sides, and on the
    // upright display stops at 750, where that display's shape would ask for 1333.
    const struct {
        void (*fit)(Game&);
        Vec2 display;
        Rect view;
    } cases[] = {{setup_view_uw, {2000, 800}, {-125, 0, 1125, 500}},
                 {setup_view_uw, {1200, 900}, {0, -125, 1000, 625}},
                 {older_fit, {2000, 800}, {0, 0, 1000, 500}},
                 {older_fit, {900, 1200}, {0, -125, 1000, 625}}};
    for (const auto& row : cases) {
        // Set before entering, because the fit runs while the scene is being built.
        game.device().display = row.display;
        world.define_scene(rm_action, {1000, 500}, [&] { row.fit(game); });
        enter(rm_action);
        EXPECT_LT(distance(world.camera.corner, row.view.corner()), tolerance);
        EXPECT_LT(distance(world.camera.size, row.view.size()), tolerance);
    }
}

TEST_F(SceneChange, TheOlderFitShowsItsFillBesideTheSceneAndNeverOverIt) {
    constexpr Colour scene_colour = rgb(0xff00ff);
    constexpr Colour sky = rgb(0x80c0ff);
    constexpr Colour grass = rgb(0x40a040);
    // Paints far beyond the view, so that it would cover the bands if drawing were not kept to the
    // picture.
    struct Everywhere final : Actor {
        using Actor::Actor;
        void on_draw(Painter& painter) override {
            painter.rectangle({-5000, -5000, 5000, 5000}, {scene_colour});
        }
    };
    game.device().display = {2000, 800}; // the picture is 1600 wide, from 200 to 1800
    world.define_scene(rm_action, {1000, 500}, [&] {
        setup_view(game, {.bands = {{0, 250, sky, sky}, {250, 500, grass, grass}}});
        world.create<Everywhere>();
    });
    enter(rm_action);

    const Image picture = pilot.shot();
    // 199 and 1800 are the last columns outside the picture, 200 and 1799 the first inside. At 1.6
    // pixels to a unit the bands meet at 250 * 1.6 = 400, so row 100 is sky and row 700 grass.
    for (const int x : {0, 199, 1800, 1999}) {
        EXPECT_EQ(picture.at(x, 100), sky) << x;
        EXPECT_EQ(picture.at(x, 700), grass) << x;
    }
    for (const int x : {200, 1000, 1799})
        for (const int y : {0, 400, 799})
            EXPECT_EQ(picture.at(x, y), scene_colour) << x << " " << y;
}

TEST_F(SceneChange, TheFadeFromAMenuChangesInItsEighthStepAndEndsInItsFourteenth) {
    enter(rm_lang);
    // A request for rm_main ends in rm_new_menu here.
    room_goto_f(game, rm_main);
    pilot.step(7);
    EXPECT_EQ(world.scene(), rm_lang);
    pilot.step();
    EXPECT_EQ(world.scene(), rm_new_menu);
    pilot.step(5);
    EXPECT_TRUE(scene_is_changing(game));
    pilot.step();
    EXPECT_FALSE(scene_is_changing(game));
}

TEST_F(SceneChange, ASecondRequestIsRefusedAndAnUnknownSceneLeadsToTheMenu) {
    EXPECT_TRUE(room_goto_f(game, rm_gasStation));
    // The refused request leaves the first one running, which still arrives.
    EXPECT_FALSE(room_goto_f(game, rm_action));
    ASSERT_TRUE(pilot.settle_in(rm_gasStation, seconds(3)));
    EXPECT_EQ(state.prew_room_for_snd, rm_assamble);

    room_goto_f(game, Scene{"rm_nowhere"});
    EXPECT_TRUE(pilot.settle_in(rm_new_menu, seconds(3)));
}

TEST_F(SceneChange, TheCurtainHidesTheChangeOnEveryDisplay) {
    constexpr Colour bare = rgb(0xff00ff);
    struct Glare final : Actor {
        using Actor::Actor;
        void on_draw(Painter& painter) override { painter.clear(bare); }
    };
    for (const Vec2 display : {Vec2{400, 300}, Vec2{840, 360}, Vec2{960, 270}}) {
        game.device().display = display;
        enter(rm_assamble);
        // It has to survive the change: an actor that went with the old scene could not show
        // through in the new one, and the test would prove nothing.
        world.create<Glare>().persistent = true;
        room_goto_f(game, rm_gasStation);
        // Stops in the first step of the new scene, when the curtain must still be shut.
        ASSERT_TRUE(pilot.step_until([&] { return world.scene() == rm_gasStation; }));

        const Image picture = pilot.shot();
        int showing = 0;
        for (int y = 0; y < picture.height; ++y)
            for (int x = 0; x < picture.width; ++x)
                showing += picture.at(x, y) == bare;
        EXPECT_EQ(showing, 0) << display.x;
    }
}

TEST_F(SceneChange, TheClosingCurtainCoversTheOlderFitsBandsAsItCoversTheView) {
    constexpr Colour bare = rgb(0xff00ff);
    struct Everywhere final : Actor {
        using Actor::Actor;
        void on_draw(Painter& painter) override { painter.rectangle({-5000, -5000, 5000, 5000}, {bare}); }
    };
    game.device().display = {2000, 800}; // the picture is 1600 wide, from 200 to 1800
    world.define_scene(rm_action, {1000, 500}, [&] {
        setup_view(game, {.bands = {{0, 500, bare, bare}}});
        world.create<Everywhere>();
    });
    enter(rm_action);
    room_goto_f(game, rm_gasStation);

    int shut = 0;
    // Nothing steps the game here except shot(), which moves it on by a frame. The limit ends the
    // loop if the scene never changes.
    for (int frame = 0; world.scene() == rm_action && frame < 200; ++frame) {
        const Image picture = pilot.shot();
        for (int y = 0; y < 800; y += 20) {
            // A door that has reached the view's edge has crossed the band beside it.
            EXPECT_FALSE(picture.at(200, y) != bare && picture.at(199, y) == bare) << y;
            EXPECT_FALSE(picture.at(1799, y) != bare && picture.at(1800, y) == bare) << y;
        }
        // Centre and edge of the view are both covered, so the curtain is shut and must reach the
        // ends of the display too.
        if (picture.at(1000, 400) != bare && picture.at(200, 400) != bare) {
            ++shut;
            for (const int x : {0, 100, 1900, 1999})
                EXPECT_NE(picture.at(x, 400), bare) << x;
        }
    }
    // Without a shut frame the checks inside the loop would never have run.
    EXPECT_GT(shut, 0);
}

TEST_F(SceneChange, TheFourthChanceOfAnInterstitialAndEveryThirdAfterItPause) {
    // Left empty, so that nothing in the scene ends the pause before the test does.
    world.define_scene(rm_transition, {1024, 575}, [] {});
    std::vector<int> paused;
    for (int chance = 1; chance <= 7; ++chance) {
        mediation& ads = *world.first<mediation>();
        // A loaded ad and a timer that has run out make the coming change a chance, so both are
        // set anew in each round.
        ads.int_load = true;
        ads.interTimer = 0;
        room_goto_f(game, rm_assamble);
        // No interstitial is to follow the decision.
        pilot.step_until([&] { return ads.now_check_inter || world.scene() == rm_transition; });
        ads.now_check_inter = false;
        if (world.scene() == rm_transition) {
            paused.push_back(chance);
            // The pause does not end by itself: after three seconds the scene is still there, and
            // only release() lets the change go on.
            pilot.step(seconds(3));
            ASSERT_EQ(world.scene(), rm_transition);
            world.first<obj_scr_trans>()->release();
        }
        ASSERT_TRUE(pilot.settle_in(rm_assamble, seconds(3)));
    }
    // The first pause comes at 4 and the next at 4 + 3 = 7.
    EXPECT_THAT(paused, ElementsAre(4, 7));
}

TEST_F(Leaving, TheBackKeyFirstClosesWhatIsOpen) {
    enter(rm_mulcher_service);
    state.returned_with_assembly.returned = true;
    create_home_button(game);
    world.create<GrownUpGate>();
    world.create<obj_no_internet>(world.scene_centre(), -100);

    // Each press closes one thing: first the notice together with its touch blocker, then the
    // gate, and only the third press leaves the scene.
    pilot.press();
    EXPECT_FALSE(world.exists<obj_no_internet>() || world.exists<obj_block>());
    EXPECT_TRUE(world.exists<GrownUpGate>());
    pilot.press();
    EXPECT_FALSE(world.exists<GrownUpGate>() || scene_is_changing(game));
    pilot.press();
    EXPECT_TRUE(pilot.settle_in(rm_new_menu, seconds(3)));
    // Leaving for the menu also forgets the return that was noted above.
    EXPECT_FALSE(state.returned_with_assembly.returned);
}

TEST_F(Leaving, TheHomeButtonReportsTheEndlessDrivesLevelOnce) {
    enter(rm_game, Vehicle::truck, true);
    // The fraction is dropped: 3.6 is reported as level_3.
    pilot.set("pr_truck", 3.6);
    obj_home_btn& home = create_home_button(game);
    pilot.tap(home);
    // The second tap adds no events. The two expected below come from one tap, one of them for the
    // first session alone.
    pilot.tap(home);
    EXPECT_THAT(events("other"), ElementsAre(R"({"first_sesion_racing_free":{"Truck":{"level_3":"exit"}}})",
                                             R"({"racing_free":{"Truck":{"level_3":"exit"}}})"));

    enter(rm_lang);
    pilot.tap(create_home_button(game));
    EXPECT_TRUE(pilot.settle_in(rm_parent_control, seconds(1)));
}

TEST_F(Leaving, TheExitDialogClosesOnATapOrAfterFiveSeconds) {
    int closed = 0;
    const auto open = [&] {
        world.create<obj_menu_dialog>(world.scene_centre(), -30).on_closed = [&] { ++closed; };
    };
    open();
    // A finger that travels 40 units is no tap and leaves the dialog open.
    pilot.drag({100, 100}, {140, 100});
    EXPECT_EQ(closed, 0);
    pilot.tap(Vec2{100, 100});
    EXPECT_EQ(closed, 1);

    open();
    pilot.step(seconds(5));
    EXPECT_EQ(closed, 2);
    // Closing the dialog takes its touch blocker along and does not end the game.
    EXPECT_FALSE(world.exists<obj_block>() || game.device().has_quit());
}

TEST_F(Leaving, ASecondBackKeyEndsTheGameAfterTheGoodbye) {
    world.create<obj_menu_dialog>(world.scene_centre(), -30);
    // Just short of the five seconds after which the dialog would close by itself.
    pilot.step(seconds(4.8));
    pilot.press();
    // A tap can no longer call off the leaving; the game ends only once the goodbye has had its
    // time.
    pilot.tap(Vec2{100, 100});
    EXPECT_EQ(pilot.count_logged(Log::Kind::voice, "goodbye_1"), 1);
    EXPECT_FALSE(game.device().has_quit());
    pilot.step(seconds(6));
    EXPECT_TRUE(game.device().has_quit());
}

} // namespace

namespace {

TEST(DamagedCurtain, NeitherTheSceneChangeNorTheBreakWaitsForIt) {
    // Made before the game and so destroyed after it, because the game reads from this folder.
    const DamagedPackage package(executable_folder() + "/package", {{"skeletons/spr_zastavka.json", "{}"}});
    Pilot pilot({.package_folder = package.folder()});
    pilot.go_to(rm_assamble);
    bool called_back = false;
    start_ad_break(pilot.game(), *pilot.world().first<obj_main>(), [&] { called_back = true; });
    pilot.step(seconds(3));
    EXPECT_TRUE(called_back);
    EXPECT_EQ(pilot.world().count<obj_scr_transition_inter>(), 0);

    room_goto_f(pilot.game(), rm_gasStation);
    EXPECT_TRUE(pilot.settle_in(rm_gasStation, seconds(5)));
    // Two at least: one from the break and one from the change of scene.
    EXPECT_GE(pilot.count_logged(Log::Kind::debug, "the curtain cannot play"), 2);
}

} // namespace
