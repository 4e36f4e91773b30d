#include "frame/bare_game.h"
#include "frame/developer/test_menu.h"
#include "frame/scenes/scene_change.h"

namespace {

using Phone = BareGame;

class Desktop : public BareGame {
protected:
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
        enter(rm_assamble);
        pilot.press(row.key);
        EXPECT_EQ(scene_is_changing(game), row.behind_curtain);
        EXPECT_TRUE(pilot.settle_in(row.target, seconds(5)));
    }
}

TEST_F(Desktop, TheLanguageKeyGoesRoundAndStoresNothing) {
    pilot.press(Key::keypad_divide);
    EXPECT_EQ(state.local, "de");
    EXPECT_EQ(progress[saved::locale], "en");
    EXPECT_EQ(pilot.count_logged(Log::Kind::scene, "rm_assamble"), 1);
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

TEST_F(Desktop, TapsOnTheStandInPromotionShowANoteThatWaitsForNothing) {
    pilot.press(Key::enter);
    for (int tap = 0; tap < 3; ++tap)
        pilot.tap(world.scene_centre());
    EXPECT_EQ(pilot.count_logged(Log::Kind::debug, "https://"), 3);
    EXPECT_THAT(pilot.logged(Log::Kind::page), testing::IsEmpty());
    const Device::Notice& notice = game.device().notice;
    EXPECT_THAT(notice.text, testing::StartsWith("https://"));
    pilot.step(notice.frames_left);
    EXPECT_EQ(notice.frames_left, 0);
}

TEST_F(Phone, IgnoresTheDevelopersKeys) {
    for (const Key key : {Key::j, Key::r, Key::f10, Key::f12, Key::keypad_divide, Key::enter})
        pilot.press(key);
    pilot.step(seconds(2));
    EXPECT_THAT(pilot.logged(Log::Kind::scene), testing::IsEmpty());
}

} // namespace
