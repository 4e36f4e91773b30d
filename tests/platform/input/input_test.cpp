/*
 * Posts raw finger and key events and checks what the game sees of them frame by frame. Events
 * wait until runtime.step, which may spread them over several frames so that each press and each
 * lift is seen. Suspensions and pauses must delay a lift, never lose it.
 */
#include "platform/input/input.h"
#include "platform/test_runtime.h"

#include <gtest/gtest.h>

namespace {

class InputTest : public testing::Test {
protected:
    /// A letter a frame: Down, held, Up or nothing.
    std::string watch(int finger, int frames) {
        std::string seen;
        for (int frame = 0; frame < frames; ++frame) {
            // The step comes first, as it is what takes in the posted events for this frame.
            runtime.step();
            const Press press = input.finger(finger);
            // A press and a lift in one frame get a letter of their own, so a tap that was not
            // spread out cannot pass for a plain press.
            seen += press.went_down && press.went_up ? '!'
                    : press.went_down                ? 'D'
                    : press.went_up                  ? 'U'
                    : press.held                     ? 'h'
                                                     : '.';
        }
        return seen;
    }

    TestRuntime runtime;
    Input& input = runtime.input();
};

TEST_F(InputTest, QuickTapsAreSpreadOverFramesAndKeepTheirPlaces) {
    // Both taps are posted before any frame runs. Four frames must tell them apart, and each lift
    // is reported at the place the finger had moved to.
    for (const double x : {10, 200}) {
        input.post_down(1, {x, 20});
        input.post_move(1, {x + 5, 20});
        input.post_up(1);
    }
    for (const auto& [letter, x] : {std::pair{"D", 10}, {"U", 15}, {"D", 200}, {"U", 205}, {".", 205}}) {
        EXPECT_EQ(watch(1, 1), letter);
        EXPECT_EQ(input.position(1).x, x);
    }
}

TEST_F(InputTest, AHeldFingerFollowsTheCamera) {
    input.post_down(0, {100, 100});
    runtime.step();
    runtime.world().camera.corner = {50, 0};
    runtime.world().camera.size = {800, 600};
    // The position is worked out when asked for, with no step after the camera moved: 50 + 2 * 100
    // across and 2 * 100 down.
    EXPECT_EQ(input.position(0), (Vec2{250, 200}));
}

TEST_F(InputTest, ALiftDuringASuspensionIsReportedAgainAfterIt) {
    input.post_down(0, {});
    input.post_down(1, {});
    runtime.step();
    runtime.world().suspend_all([](Entity&) { return false; });
    input.post_up(0);
    runtime.step(3);
    runtime.world().resume_all();
    // The lift was posted while all was suspended, and three frames passed. It is still reported
    // once afterwards, while finger 1 never left and is simply held.
    EXPECT_EQ(watch(0, 2), "U.");
    EXPECT_EQ(watch(1, 1), "h");
}

TEST_F(InputTest, ALiftDuringAPauseWaitsForItsEnd) {
    input.post_down(2, {});
    runtime.step();
    runtime.device().paused = true;
    input.post_release_all();
    EXPECT_EQ(watch(2, 2), "hh");
    runtime.device().paused = false;
    EXPECT_EQ(watch(2, 2), "U.");
}

TEST_F(InputTest, PhonesReportOnlyTheBackKey) {
    runtime.device().kind = DeviceKind::android;
    input.post_key(*key_named("F8"), true);
    input.post_key(*key_named("Escape"), true);
    // Escape arrives as the back key on a phone, and F8 is ignored.
    runtime.step();
    EXPECT_FALSE(input.key(Key::f8).held);
    EXPECT_TRUE(input.key(Key::back).went_down);
}

TEST_F(InputTest, AWheelNotchIsAKeyPressedAndThenLetGo) {
    runtime.device().kind = DeviceKind::desktop;
    for (const std::string_view name : {"wheel up", "Wheel Down"}) {
        const Key notch = *key_named(name);
        input.post_key(notch, true);
        // Both halves of a notch are posted before one step, yet the press must last a frame of
        // its own.
        input.post_key(notch, false);
        runtime.step();
        EXPECT_TRUE(input.key(notch).went_down) << name;
        runtime.step();
        EXPECT_TRUE(input.key(notch).went_up) << name;
        EXPECT_FALSE(input.key(notch).held) << name;
    }
    EXPECT_NE(*key_named("wheel up"), *key_named("wheel down"));
}

} // namespace
