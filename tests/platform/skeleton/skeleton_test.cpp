/*
 * Checks the skeleton player against one small JSON crane whose geometry can be worked out by
 * hand: an arm that starts at x 10 and a tip 100 further along it. The fixture parses that text
 * anew for each test, gathers the names that get logged, and turns playback and drawn pictures
 * into lists of strings to compare. Positions have y pointing down and positive angles turning
 * upwards, so the arm at 90 degrees has its tip at (10, -100). The last test leaves the player out
 * and feeds the parser cut or altered copies of the same text.
 */
#include "platform/skeleton/skeleton.h"

#include "platform/log.h"

#include <gtest/gtest.h>

namespace {

using Names = std::vector<std::string>;

// "lift" turns the arm evenly by 90 degrees, and from frame 5 opens the claw and puts it behind.
const std::string crane = R"({"box": [-10, -20, 30, 40], "skins": ["bare"], "markers": [["weld", [1, 2]]],
"bones": [{"name": "", "parent": -1, "at": [0, 0]},
          {"name": "arm", "parent": 0, "at": [10, 0]},
          {"name": "tip", "parent": 1, "at": [100, 0], "angle": -90}],
"slots": [{"name": "boom", "bone": 1, "origin": [-10, 0], "shown": 0,
           "attachments": [{"name": "boom", "sprite": "boom", "variants": [[0, ""]]}]},
          {"name": "claw", "bone": 2, "origin": [-110, 0], "shown": 0,
           "attachments": [{"name": "shut", "sprite": "shut"}, {"name": "open", "sprite": "open"}]}],
"animations": [{"name": "lift", "length": 10, "events": [[0, "begin"], [4, "creak"], [10, "finish"]],
                "orders": [[5, [1, 1, 0, 1]]],
                "tracks": [[1, "angle", [0, 0, 1, 10, 90, 1]], [1, "show", [0, 0, 7, 5, 1, 7]]]},
               {"name": "aside", "length": 4, "events": [], "orders": [], "tracks": [[1, "x", [0, 40, 1]]]}]})";

class SkeletonTest : public testing::Test {
protected:
    /// What was heard in each of so many frames, as "frame:what".
    Names run(int frames, double speed) {
        Names heard;
        for (int frame = 1; frame <= frames; ++frame) {
            Skeleton::Passed passed = skeleton.advance(speed);
            // The end goes in after the frame's own events, so expected lists name "END" last in a
            // frame that has both.
            if (passed.ended)
                passed.events.push_back("END");
            for (const std::string& event : passed.events)
                heard.push_back(std::to_string(frame) + ":" + event);
        }
        return heard;
    }

    // Lists sprites in drawing order, back to front, so a comparison checks who covers whom as
    // well as what is shown.
    Names shown() const {
        Names names;
        for (const PosedPicture& picture : skeleton.pictures())
            names.emplace_back(picture.sprite.name);
        return names;
    }

    // Streams the measured point into the result, so that a failed check prints where the point
    // really was.
    static testing::AssertionResult near(Vec2 point, Vec2 expected) {
        return testing::AssertionResult(distance(point, expected) < 1e-6) << point.x << ", " << point.y;
    }

    // The log's listener writes into this list and the skeleton is built with the log, so these
    // three members must stay in this order.
    Names missing;
    Log log{[this](Log::Kind, std::string_view name, std::string_view) { missing.emplace_back(name); }};
    Skeleton skeleton{parse_skeleton(crane), log};
};

TEST_F(SkeletonTest, EventsAndTheEndComeOncePerPassAtAnySpeed) {
    // At speed 3 the fourth frame reaches 12, passes the end at 10 and keeps the 2 left over. The
    // fifth then gets to 5 and passes "creak" at 4, and the seventh gets to 11 and ends again. A
    // hundred additions of 0.1 fall just short of 10 in doubles, so that row also shows that
    // rounding must not delay the end. Backwards, the pass runs from 10 down to 0, and the end
    // comes with "begin".
    const std::tuple<double, int, Names> cases[] = {
        {1, 14, {"1:begin", "4:creak", "10:finish", "10:END", "11:begin", "14:creak"}},
        {0.1, 100, {"1:begin", "40:creak", "100:finish", "100:END"}},
        {3, 7, {"1:begin", "2:creak", "4:finish", "4:END", "5:begin", "5:creak", "7:finish", "7:END"}},
        {-1, 11, {"1:finish", "6:creak", "10:begin", "10:END", "11:finish"}},
        {0, 20, {}},
    };
    for (const auto& [speed, frames, expected] : cases) {
        skeleton.play("lift");
        EXPECT_EQ(run(frames, speed), expected) << "speed " << speed;
    }
}

TEST_F(SkeletonTest, PlayRestartsAndAFrameCanBeHeld) {
    // Nothing has been played yet: a new skeleton is already in the file's first animation,
    // "lift".
    run(3, 1);
    skeleton.keep_playing("lift");
    EXPECT_EQ(skeleton.frame(), 3);
    skeleton.play("lift");
    EXPECT_EQ(skeleton.frame(), 0);

    // The frame count itself is held as the last pose, with the arm at 90, and is not wrapped
    // round to frame 0.
    skeleton.set_frame(skeleton.frame_count());
    EXPECT_EQ(run(5, 0), Names{});
    EXPECT_EQ(skeleton.local("arm").angle, 90);
    // Beyond the length the frame wraps: 26 becomes 6, so four more frames reach the end at 10.
    skeleton.set_frame(26);
    EXPECT_EQ(run(4, 1), (Names{"4:finish", "4:END"}));
}

TEST_F(SkeletonTest, BonesAreReadUnderScaleMirroringAndRotation) {
    EXPECT_NEAR(skeleton.bone_angle("tip", {}), -90, 1e-6);
    // The tip lies at -90 and the placement adds -5. The up angle is measured from there, 90
    // degrees on, which gives -5.
    EXPECT_NEAR(skeleton.bone_up_angle("tip", {.angle = -5}), -5, 1e-6);

    skeleton.set_frame(10);
    const Placement mirrored{{500, 300}, {-2, 2}, 30};
    EXPECT_TRUE(near(skeleton.bone_position("tip", {}), {10, -100}));
    EXPECT_TRUE(near(skeleton.bone_position("tip", mirrored), Vec2{500, 300} + rotated({-20, -200}, 30)));
    // At frame 10 the tip's own angle is 90 - 90 = 0. Mirroring turns that direction to 180, and
    // the placement's 30 makes 210, which is reported as -150.
    EXPECT_NEAR(skeleton.bone_angle("tip", mirrored), -150, 1e-6);

    // From frame 5 the boom is drawn last. Its origin lies 10 behind the arm's joint, at (10, 10)
    // once the arm points up, so 110 along its x axis is the tip.
    const PosedPicture& boom = skeleton.pictures().back();
    EXPECT_TRUE(near(boom.origin + boom.x_axis * 110, {10, -100}));
}

// The tip is turned a quarter against its arm, so the arm's stretch along y is the tip's along x.
TEST_F(SkeletonTest, ABonesScaleTakesInItsParentsAndThePlacements) {
    skeleton.after_posing = [&] {
        BoneLocal arm = skeleton.local("arm");
        arm.scale = {2, 3};
        skeleton.set_local("arm", arm);
    };
    // The arm's 3 and 2 become the tip's x and y, and the placement doubles them to 6 and 4. The
    // minus sign of the mirroring does not show in the result.
    const Vec2 tip = skeleton.bone_scale("tip", {.scale = {-2, 2}});
    EXPECT_NEAR(tip.x, 6, 1e-6);
    EXPECT_NEAR(tip.y, 4, 1e-6);
    EXPECT_NEAR(skeleton.local("tip").scale.x, 1, 1e-6);
    EXPECT_TRUE(near(skeleton.bone_scale("nothing", {}), {0, 0}));
}

TEST_F(SkeletonTest, TheHookMovesBonesOncePerPosingEvenAtAStandstill) {
    double turn = 90;
    // Asking for a bone inside the hook must not start another posing, or the hook would call
    // itself without end.
    skeleton.after_posing = [&] {
        skeleton.bone_position("tip", {});
        BoneLocal arm = skeleton.local("arm");
        arm.angle += turn;
        skeleton.set_local("arm", arm);
    };
    // Two readings in a row share one posing. Had the hook run for each, the arm would stand at
    // 180 and not at 90.
    skeleton.pictures();
    EXPECT_TRUE(near(skeleton.bone_position("tip", {}), {10, -100}));
    turn = 180;
    // An advance by 0 still poses anew, and from the keys: 0 + 180 puts the tip at (-90, 0), while
    // adding to the earlier 90 would put it at (10, 100).
    skeleton.advance(0);
    EXPECT_TRUE(near(skeleton.bone_position("tip", {}), {-90, 0}));
}

TEST_F(SkeletonTest, WhatCodeDoesToASlotOutlastsKeysAndAnimations) {
    EXPECT_EQ(shown(), (Names{"boom", "shut"}));
    run(5, 1);
    EXPECT_EQ(shown(), (Names{"open", "boom"}));
    skeleton.set_skin("bare");
    skeleton.show_attachment("claw", "shut");
    // The boom is gone because its only variant for skin 0, "bare", names no sprite.
    EXPECT_EQ(shown(), Names{"shut"});
    skeleton.empty_slot("claw");
    skeleton.play("aside");
    EXPECT_EQ(shown(), Names{});
    EXPECT_TRUE(skeleton.slot_is_empty("claw"));

    skeleton.tint_slot("claw", colours::red, 0.5);
    skeleton.attach("claw", Sprite("ball"), 2, {.position = {30, 0}, .angle = 90}, "held_ball");
    skeleton.play("lift");
    ASSERT_EQ(shown(), Names{"ball"});
    EXPECT_EQ(skeleton.attached_name("claw"), "held_ball");
    const PosedPicture ball = skeleton.pictures()[0];
    // The tip is at (110, 0) and turned by -90, so the ball's offset (30, 0) points down to (110,
    // 30), and its own 90 cancels the turn.
    EXPECT_TRUE(near(ball.origin, {110, 30}));
    EXPECT_TRUE(near(ball.x_axis, {1, 0}));
    EXPECT_EQ(std::tuple(ball.frame, ball.tint, ball.alpha), std::tuple(2, colours::red, 0.5));

    skeleton.restore_slot("claw");
    EXPECT_EQ(shown(), Names{"shut"});
    EXPECT_EQ(skeleton.attached_name("claw"), "");
}

TEST_F(SkeletonTest, ACrossFadeStartsFromThePoseItFindsEvenWhenCutShort) {
    skeleton.set_cross_fade("lift", "aside", 4);
    skeleton.set_cross_fade("aside", "lift", 2);
    skeleton.play("aside");
    EXPECT_EQ(skeleton.local("arm").position.x, 10);
    run(2, 1);
    // The key in "aside" adds 40 to the arm's 10. Two frames into a fade of four, x is halfway
    // from 10 to 50.
    EXPECT_EQ(skeleton.local("arm").position.x, 30);
    skeleton.play("lift");
    // The second fade sets out from this half-faded 30, not from the 50 that "aside" was heading
    // for, so the arm does not jump.
    EXPECT_EQ(skeleton.local("arm").position.x, 30);
    run(2, 1);
    EXPECT_EQ(skeleton.local("arm").position.x, 10);
}

TEST_F(SkeletonTest, UnknownNamesAreLoggedAndChangeNothing) {
    run(2, 1);
    skeleton.play("dance");
    skeleton.set_skin("gold");
    skeleton.set_local("tail", {});
    skeleton.empty_slot("hat");
    skeleton.show_attachment("claw", "bent");
    EXPECT_EQ(missing, (Names{"dance", "gold", "tail", "hat", "bent"}));
    EXPECT_EQ(skeleton.frame(), 2);
    EXPECT_EQ(shown(), (Names{"boom", "shut"}));

    Skeleton empty(nullptr, log);
    // With nothing asked for there is no pass to end, unlike in the next test, where an animation
    // has been named.
    EXPECT_FALSE(empty.advance(1).ended);
    EXPECT_TRUE(empty.pictures().empty());
}

TEST_F(SkeletonTest, AnUnreadableSkeletonEndsWhateverItIsAskedToPlay) {
    Skeleton unread(nullptr, log);
    unread.play("wave");
    EXPECT_EQ(unread.animation(), "wave");
    // Each advance reports an end, so a caller that waits for one is not left waiting, and the
    // unknown name is logged just once.
    for (int pass = 0; pass < 2; ++pass)
        EXPECT_TRUE(unread.advance(1).ended);
    EXPECT_TRUE(unread.pictures().empty());
    EXPECT_EQ(missing, Names{"wave"});
}

TEST(SkeletonFile, TruncatedOrUnsoundTextIsRefused) {
    ASSERT_TRUE(parse_skeleton(crane));
    for (std::size_t length = 0; length < crane.size(); length += 37)
        EXPECT_FALSE(parse_skeleton(crane.substr(0, length)));

    // Each pair swaps the first match of a sound piece for a faulty one: a bone as its own parent,
    // an index past the end, a key cut short or outside the animation. The sound piece must occur
    // in the crane's text letter for letter, since replace throws when find comes back
    // empty-handed.
    const std::pair<std::string, std::string> faults[] = {
        {R"("parent": 1)", R"("parent": 2)"},
        {R"("bone": 2)", R"("bone": 3)"},
        {R"("shown": 0)", R"("shown": 1)"},
        {R"("length": 4)", R"("length": 0)"},
        {R"("at": [10, 0])", R"("at": "here")"},
        {R"([[0, ""]])", R"([[1, ""]])"},
        {R"([1, "x")", R"([1e30, "x")"},
        {R"([1, "x")", R"([1, "z")"},
        {"[0, 40, 1]", "[]"},
        {"[0, 40, 1]", "[0, 40]"},
        {"[0, 0, 1, 10, 90, 1]", "[11, 0, 1, 10, 90, 1]"},
        {"5, 1, 7", "5, 2, 7"},
        {"5, 1, 7", "5, 1, 4"},
        {"[1, 1, 0, 1]", "[1, 1, 1, 1]"},
        {"[1, 1, 0, 1]", "[1, 2]"},
    };
    for (const auto& [sound, faulty] : faults)
        EXPECT_FALSE(parse_skeleton(std::string(crane).replace(crane.find(sound), sound.size(), faulty)))
            << faulty;
}

} // namespace
