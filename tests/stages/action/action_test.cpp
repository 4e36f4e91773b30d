#include "frame/dialogs/home_button.h"
#include "frame/help/help_hand.h"
#include "pilot/pilot.h"
#include "platform/skeleton/skeleton.h"
#include "stages/action/mulcher_cartoon.h"
#include "stages/action/site_cartoons.h"

#include <gmock/gmock.h>

#include <algorithm>
#include <map>
#include <string>

namespace {

using testing::IsEmpty;
using enum Log::Kind;

bool waits(const Pilot& pilot) {
    return pilot.world().first<Cartoon>()->waits();
}

TEST(ActionStage, EveryJobIsDoneOnEveryLevelAndDisplay) {
    constexpr Vec2 displays[] = {{1024, 768}, {1280, 720}, {1680, 720}};
    for (const Vec2 display : displays) {
        Pilot pilot({.display = display});
        pilot.go_to(rm_action);
        for (int level = 0; level < 3; ++level) {
            for (int index = 0; index < playable_vehicle_count; ++index) {
                SCOPED_TRACE(testing::Message() << "vehicle " << index << ", level " << level);
                const Vehicle vehicle = vehicle_at(index);
                pilot.set("dif_lvl", level);
                pilot.go_to(rm_action, vehicle);
                ASSERT_TRUE(pilot.play(seconds(240), rm_Service));
                EXPECT_EQ(pilot.game().state().tran_progress[vehicle], 4);
            }
        }
        EXPECT_EQ(pilot.game().progress()[saved::menu_progress], playable_vehicle_count);
        EXPECT_THAT(pilot.missing(), IsEmpty());
    }
}

// The children and the foreman who watch the mulcher stand wholly on the screen, however it is shaped.
TEST(ActionStage, TheMulchersOnlookersStandClearOfTheScreensEdges) {
    constexpr double margin = 20; ///< from every bone of theirs to the screen's edge
    constexpr Vec2 displays[] = {{1024, 768}, {1280, 720}, {2400, 1080}};
    for (const Vec2 display : displays) {
        SCOPED_TRACE(testing::Message() << display.x << "x" << display.y);
        Pilot pilot({.display = display});
        pilot.go_to(rm_action);
        pilot.step(30);
        const auto& cartoon = *pilot.world().first<obj_anim_mulcher>();
        const Rect view = pilot.world().camera.view();
        int bones = 0;
        for (const std::string_view bone : cartoon.skeleton().bone_names()) {
            if (!bone.starts_with("girl/") && !bone.starts_with("boy/") && !bone.starts_with("foreman/"))
                continue;
            ++bones;
            const Vec2 at = cartoon.bone_position(bone);
            EXPECT_GE(std::min({at.x - view.left, view.right - at.x, view.bottom - at.y}), margin) << bone;
        }
        EXPECT_GT(bones, 0);
    }
}

TEST(ActionStage, TheLowLevelNeedsNoTouchAndTheMulcherLeavesItsPiles) {
    Pilot pilot;
    pilot.go_to(rm_action);
    pilot.set("dif_lvl", 0);
    pilot.go_to(rm_action);
    ASSERT_TRUE(pilot.step_until([&] { return pilot.game().state().room_next_ == rm_Service; }));
    EXPECT_EQ(pilot.world().count<obj_pile>(), 13);
    EXPECT_EQ(pilot.count_logged(voice, "action_scene_repeat"), 0);
}

TEST(ActionStage, OnlyATapThatBeginsWhileItWaitsMovesItOn) {
    Pilot pilot;
    pilot.go_to(rm_action, Vehicle::truck);
    pilot.down(0, {600, 400});
    ASSERT_TRUE(pilot.step_until([&] { return waits(pilot); }));
    pilot.up(0);
    pilot.step(5);
    EXPECT_TRUE(waits(pilot));

    // A press on the home button that wanders off is no tap on either.
    pilot.drag(pilot.world().first<obj_home_btn>()->position, {500, 300});
    EXPECT_TRUE(waits(pilot));

    pilot.step(260);
    EXPECT_EQ(pilot.count_logged(voice, "action_scene_repeat"), 2);
    pilot.tap(pilot.world().first<obj_help_hand>()->position);
    EXPECT_FALSE(waits(pilot));
    EXPECT_FALSE(pilot.world().exists<obj_help_hand>());
    EXPECT_EQ(pilot.count_logged(sound, "snd_action_truck_1"), 1);
}

TEST(ActionStage, TheDestroyerBreaksDownWithoutFinishingTheStage) {
    Pilot pilot;
    pilot.go_to(rm_action, Vehicle::destroyer);
    ASSERT_TRUE(pilot.play(seconds(60)));
    EXPECT_EQ(pilot.scene(), rm_assamble);
    EXPECT_TRUE(pilot.game().state().after_fix);
    EXPECT_EQ(pilot.game().state().tran_progress[Vehicle::destroyer], 3);
}

// What the ruin's walls leave lies at its foot, clear of the foreman who watches from the left: before
// the breakdown for the walls that fell then, and at the end for all four.
TEST(ActionStage, TheDestroyersRubbleLandsClearOfTheForeman) {
    Pilot pilot({.display = {1024, 768}});
    pilot.go_to(rm_action, Vehicle::destroyer);
    // Half the foreman's width and half a lump of wall, in scene units.
    constexpr double clearance = 80;
    std::map<std::string, double> gaps;
    // Plays the stage to its end, keeping each piece's distance right of the foreman in its last frame.
    const auto play_to_the_end = [&](std::initializer_list<std::string_view> walls) {
        gaps.clear();
        return pilot.play_until(
            [&] {
                if (pilot.scene() != rm_action)
                    return true;
                const auto* cartoon = pilot.world().first<obj_anim_destroyer>();
                for (const std::string_view wall : walls)
                    for (const char piece : {'1', '2', '3', '4'}) {
                        const std::string name = std::string{wall} + "_" + piece;
                        gaps[name] =
                            cartoon->bone_position("ruin/" + name).x - cartoon->bone_position("foreman").x;
                    }
                return false;
            },
            seconds(120));
    };
    const auto expect_clear = [&] {
        for (const auto& [piece, gap] : gaps)
            EXPECT_GT(gap, clearance) << piece;
    };

    ASSERT_TRUE(play_to_the_end({"right", "top"}));
    EXPECT_EQ(pilot.scene(), rm_assamble);
    expect_clear();
    ASSERT_TRUE(pilot.play(seconds(120), rm_action));
    ASSERT_TRUE(play_to_the_end({"right", "top", "middle", "left"}));
    EXPECT_EQ(gaps.size(), 16);
    expect_clear();
}

TEST(ActionStage, AVehicleWithNoJobCanStillGoHome) {
    Pilot pilot;
    pilot.go_to(rm_action, Vehicle::crane);
    pilot.tap({500, 300});
    pilot.step(seconds(2));
    pilot.press();
    EXPECT_TRUE(pilot.settle_in(rm_new_menu));
}

} // namespace
