/*
 * Taps through the menu's parent gate and the rooms behind it as a child or parent would, then
 * checks the world, the sound, the saved choices and the logged events. The fixture's helpers find
 * the buttons on the current screen, so each test must first bring the pilot to the screen that
 * holds them. Tests of device or display differences build a pilot of their own instead of using
 * the fixture.
 */
#include "menus/menu_test.h"
#include "menus/parents/difficulty_screen.h"
#include "menus/parents/gate.h"
#include "menus/parents/older_room.h"
#include "menus/parents/page.h"
#include "menus/parents/settings_button.h"
#include "text/language_screen.h"

#include "assets/frame/audio.h"

#include <set>

namespace {

// Each helper dereferences what it finds without a check: answer() needs the gate open, tap() the
// settings room, and choose() the difficulty room.
class Parents : public MenuTest {
protected:
    bool gate_is_open() const { return world().exists<obj_captcha>(); }
    bool music_plays() const { return pilot.game().audio().is_playing(snd_bg); }
    double music_position() const { return pilot.game().audio().position(state().bg_sound); }

    void open_gate() { pilot.tap(*world().first<obj_parental_btn>()); }
    void answer(bool rightly) {
        const int sum = world().first<obj_captcha>()->res();
        // Comparing the match with the wish serves both cases. If the sum is 7, true picks the
        // button showing 7, and false picks the first button showing another number.
        pilot.tap(
            *world().first<obj_captcha_btn>([&](auto& button) { return (button.numb == sum) == rightly; }));
    }
    void tap(Setting type) {
        pilot.tap(*world().first<obj_parental_btn_new>([&](auto& button) { return button.type == type; }));
    }
    void choose(Difficulty level) {
        pilot.tap(*world().first<obj_complexity_btn_change>(
            [&](auto& button) { return button.lvl_difficulty == level; }));
    }
};

TEST_F(Parents, TheGateRefusesWrongAnswersAndPassesTheRightOne) {
    for (int attempt = 0; attempt < 30; ++attempt) {
        open_gate();
        std::set<int> offered;
        for (const obj_captcha_btn& button : world().all<obj_captcha_btn>())
            offered.insert(button.numb);
        // A set drops repeats, so a size of 4 means four different numbers on offer.
        ASSERT_EQ(offered.size(), 4u);
        ASSERT_TRUE(offered.contains(world().first<obj_captcha>()->res()));
        answer(false);
        // All three must be false: the refusal closes the gate, leaves the first icon unlocked and
        // starts no scene change.
        ASSERT_FALSE(gate_is_open() || icon(0).tap_lock || scene_is_changing(pilot.game()));
    }
    open_gate();
    answer(true);
    EXPECT_TRUE(pilot.settle_in(rm_parent_control));
    EXPECT_EQ(said("parent_corner"), 1);
    EXPECT_EQ(sent(R"({"pc":{"Mulcher":{"captha":"solve_right"}}})"), 1);
}

TEST_F(Parents, OnlyATapBesideTheGateOrTheBackKeyClosesIt) {
    open_gate();
    pilot.drag({512, 240}, {900, 240});
    pilot.drag({900, 100}, {700, 100});
    EXPECT_TRUE(gate_is_open());
    EXPECT_EQ(shift_x(), 0);
    pilot.tap(icon(0));
    EXPECT_FALSE(gate_is_open() || scene_is_changing(pilot.game()));

    open_gate();
    pilot.press();
    EXPECT_FALSE(gate_is_open());
    // The icon that only closed the gate above now leads to its room.
    pilot.tap(icon(0));
    EXPECT_TRUE(pilot.settle_in(rm_assamble));
}

TEST_F(Parents, TheMusicGoesOnWhereItStoppedAndNeedsTheSoundSwitch) {
    pilot.go_to(rm_parent_control);
    // Moves the position away from the track's start, so that music begun afresh would miss the
    // 0.5 tolerance below.
    pilot.step(seconds(3));
    const double stopped_at = music_position();
    tap(Setting::music);
    tap(Setting::sound);
    // Sound is off here, so this tap must not bring the music back; otherwise it would be playing
    // once sound returns.
    tap(Setting::music);
    tap(Setting::sound);
    EXPECT_FALSE(music_plays());
    tap(Setting::music);
    EXPECT_TRUE(music_plays());
    EXPECT_NEAR(music_position(), stopped_at, 0.5);
}

TEST_F(Parents, EverySettingSurvivesARestart) {
    pilot.go_to(rm_parent_control);
    // Music goes first, since its switch does nothing once sound is off.
    tap(Setting::music);
    tap(Setting::sound);
    for (const Difficulty level : {Difficulty::hard, Difficulty::low}) {
        tap(Setting::difficulty);
        ASSERT_TRUE(pilot.settle_in(rm_change_lvl_difficulty));
        // Choosing the level already set must not leave the room.
        choose(progress().difficulty());
        EXPECT_FALSE(scene_is_changing(pilot.game()));
        choose(level);
        ASSERT_TRUE(pilot.settle_in(rm_parent_control));
    }
    // One event is expected, although the level changes twice.
    EXPECT_EQ(sent(R"("data":"change_lvl")"), 1);
    tap(Setting::language);
    ASSERT_TRUE(pilot.settle_in(rm_lang));
    pilot.tap(*world().first<obj_langBtn>([](auto& button) { return button.lang == "fa"; }));
    pilot.step(seconds(1));
    EXPECT_TRUE(pilot.play(seconds(10), rm_new_menu));

    pilot.restart();
    pilot.go_to(rm_new_menu);
    EXPECT_FALSE(state().sound || state().music);
    EXPECT_EQ(state().local, "fa");
    EXPECT_EQ(progress().difficulty(), Difficulty::low);
}

TEST(ParentsLinks, OpenTheirPagesButIosHasNoTerms) {
    for (const auto& [device, pages] : {std::pair{DeviceKind::android, 3u}, {DeviceKind::ios, 2u}}) {
        Pilot pilot({.device = device});
        pilot.go_to(rm_parent_control);
        pilot.log.clear();
        // The same three points are tapped on both devices; on iOS one of them opens no page.
        for (const Vec2 link : {Vec2{278, 430}, {689, 405}, {689, 450}})
            pilot.tap(link);
        EXPECT_EQ(pilot.logged(Log::Kind::page).size(), pages);
    }
}

// The older parents' room: the two buttons hang under the board, whose posts stand on the road below
// them, and the board stands whole from its top to its posts' feet on every display.
TEST(OlderParentsRoom, TheBoardTheButtonsHangFromIsWholeOnEveryDisplay) {
    for (const Vec2 display : {Vec2{1024, 768}, Vec2{1280, 720}, Vec2{2400, 1080}}) {
        Pilot pilot({.display = display});
        pilot.go_to(rm_parental);
        pilot.step(30);
        const World& world = pilot.world();
        const Rect view = world.camera.view();
        const Rect buttons = world.first<obj_langMenu>()->box();
        const Rect board = world.first<obj_parental_decor>()->box();
        // y grows downwards, so the larger bottom is the lower one.
        EXPECT_GT(board.bottom, buttons.bottom) << display.x;
        EXPECT_LE(board.bottom, view.bottom) << display.x;
        EXPECT_GE(board.top, view.top) << display.x;
        for (const obj_parental_decor& decor : world.all<obj_parental_decor>())
            EXPECT_LE(decor.box().bottom, view.bottom) << display.x;
    }
}

} // namespace
