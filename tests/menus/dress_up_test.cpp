/*
 * Plays the dressing level through real drags and taps, then checks where the garments end up,
 * what the controller recorded and which scene follows. The fixture clears ud_flag before entering
 * rm_dressup, so a test can watch the level set it. The record is read through the live
 * controller, so it has to be read before the scene is left. FirstSession does without the
 * fixture, because it follows the game from its very start.
 */
#include "menus/dress_up/dress_up.h"
#include "menus/dress_up/item.h"
#include "menus/dress_up/skip_button.h"
#include "menus/menu_test.h"
#include "temporary_folder.h"

#include <fstream>

namespace {

enum Item { helmet = 1, right_glove, left_glove, cowboy_hat = 8 };

class DressUp : public MenuTest {
protected:
    DressUp() {
        progress().set(saved::ud_flag, false);
        pilot.go_to(rm_dressup);
    }

    obj_dress_up_item& item(int ind) const {
        return *world().first<obj_dress_up_item>([&](auto& item) { return item.ind == ind; });
    }
    std::string recorded(std::string_view key) const {
        return world().first<obj_dress_up_controller>()->record.data_map()[key].json();
    }
    // The second of waiting gives a refused garment time to return. Only then does lying more than
    // 1 unit from its start mean that it stayed on.
    bool goes_on(int ind, Vec2 dropped_at) {
        pilot.drag(item(ind).position, dropped_at);
        pilot.step(seconds(1));
        return distance(item(ind).position, garments[ind].start) > 1;
    }
};

TEST_F(DressUp, OnlySafetyKitNearItsPlaceGoesOnAndTheMissesAreRecorded) {
    EXPECT_FALSE(goes_on(helmet, garments[helmet].place + Vec2{-51, 0}));
    EXPECT_FALSE(goes_on(helmet, {450, 100}));
    EXPECT_TRUE(goes_on(helmet, garments[helmet].place + Vec2{49, 0}));
    EXPECT_EQ(item(helmet).position, garments[helmet].place);
    EXPECT_FALSE(goes_on(cowboy_hat, garments[cowboy_hat].place));
    EXPECT_FALSE(goes_on(left_glove, garments[right_glove].place));
    EXPECT_TRUE(goes_on(left_glove, garments[left_glove].place));

    // Entries stand in the order in which the garments went on, with their numbers as text. The
    // helmet missed twice and yet has "0" here and "1" below, so these are not a tally of every
    // miss. The refused hat has no entry.
    EXPECT_EQ(recorded("cor_wrong_zone_"),
              R"([["cor_wrong_zone_helmet","0"],["cor_wrong_zone_glov_left_hand","1"]])");
    EXPECT_EQ(recorded("cor_no_zone_"), R"([["cor_no_zone_helmet","1"],["cor_no_zone_glov_left_hand","0"]])");
    ASSERT_TRUE(pilot.play_until([&] { return progress()[saved::ud_flag]; }, seconds(30)));
    EXPECT_EQ(recorded("nocor_try_install_correct_"), R"(["nocor_try_install_correct","1"])");
    EXPECT_TRUE(pilot.settle_in(rm_new_menu));
}

// His head and arms breathe and he cheers; a worn helmet and gloves must go with them, and sit on their
// places whenever he is at rest.
TEST_F(DressUp, TheHelmetAndGlovesStayOnTheHeadAndHandsAsHeMoves) {
    ASSERT_TRUE(goes_on(helmet, garments[helmet].place));
    ASSERT_TRUE(goes_on(right_glove, garments[right_glove].place));
    const obj_dress_up_guy& guy = *world().first<obj_dress_up_guy>();
    for (const auto& [ind, part] : {std::pair{helmet, "head"}, std::pair{right_glove, "arms"}}) {
        const Vec2 place = garments[ind].place;
        const auto reach = [&] {
            return distance(guy.wearing(place, part).position, guy.bone_position(part));
        };
        const double held_at = reach();
        // The extremes start where the first frame is bound to replace them. Both are needed: a
        // steady reach would prove nothing if the figure stood still, so moved must pass 1, while
        // off_place must come under 1 in at least one frame.
        double moved = 0, off_place = 1e9;
        for (int frame = 0; frame < 160; ++frame) {
            pilot.step();
            EXPECT_NEAR(reach(), held_at, 0.01) << part << " at frame " << frame;
            moved = std::max(moved, distance(guy.wearing(place, part).position, place));
            off_place = std::min(off_place, distance(guy.wearing(place, part).position, place));
        }
        EXPECT_GT(moved, 1) << part;
        EXPECT_LT(off_place, 1) << part;
    }
}

TEST_F(DressUp, TheSkipButtonComesLateAndCountsOnce) {
    pilot.step(seconds(29));
    EXPECT_FALSE(world().exists<obj_dress_up_next_btn>());
    pilot.step(seconds(2));
    // The box is kept as a copy, so the second tap below can aim at the same spot whether or not
    // the button is still there.
    const Rect button = world().first<obj_dress_up_next_btn>()->box();
    pilot.drag(button.centre(), {500, 300});
    EXPECT_FALSE(goes_on(helmet, button.centre()));
    EXPECT_FALSE(progress()[saved::ud_flag]);

    pilot.tap(button.centre());
    EXPECT_EQ(recorded("cor_full_"), R"(["cor_full",-1])");
    pilot.tap(button.centre());
    const Difficulty drawn = progress().difficulty();
    EXPECT_TRUE(pilot.settle_in(rm_new_menu));
    EXPECT_EQ(sent("cor_next_btn"), 1);
    EXPECT_EQ(progress().difficulty(), drawn);
}

TEST_F(DressUp, TheChildFinishesWhateverAToddlerDid) {
    for (int round = 0; round < 6; ++round) {
        pilot.go_to(rm_dressup);
        // The rounds mash for 4, 8 and so on up to 24 seconds. Even the longest ends before the
        // skip button comes, which is still absent after 29.
        pilot.mash(seconds(4 + 4 * round));
        EXPECT_TRUE(pilot.play(seconds(30), rm_new_menu));
    }
}

TEST(FirstSession, OffersTheDressUpLevelOnceWithTheMusicLow) {
    const TemporaryFolder folder;
    const std::string services = folder.path() + "/services.json";
    // The unnamed stream is destroyed at the end of this statement, which writes out and closes
    // the file before the Pilot is given its path.
    std::ofstream(services) << R"({"remote_config": {"values": {"ai_learn": 100}}})";
    Pilot pilot({.services_file = services});
    const auto music_gain = [&] { return pilot.game().audio().gain(pilot.game().state().bg_sound); };
    const auto at_map = [&] { return pilot.world().exists<obj_new_menu_controller>(); };

    ASSERT_TRUE(pilot.step_until([&] { return !pilot.game().state().start_intro; }));
    pilot.step(2);
    ASSERT_TRUE(pilot.world().exists<obj_dress_up_controller>());
    EXPECT_EQ(music_gain(), 0.5);
    ASSERT_TRUE(pilot.play_until(at_map, seconds(30)));
    EXPECT_EQ(music_gain(), 1);
    EXPECT_THAT(pilot.missing(), testing::IsEmpty());

    pilot.restart();
    // Stepping alone must reach the map this time, where the first session needed play_until to
    // get through the level.
    EXPECT_TRUE(pilot.step_until(at_map));
}

} // namespace
