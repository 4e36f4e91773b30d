/*
 * Drives the keyframe timeline with hand-picked lengths and speeds and checks the exact value each
 * call leaves in its elements. A timeline evaluates its current frame first and advances by its
 * speed afterwards, so the first call after start_play always shows frame 0. Elements are read
 * through the test's own variables after add_element, so the timeline updates those very objects
 * and they must stay alive while it plays.
 */
#include "minigames/bulldozer/keyframes.h"

#include <gmock/gmock.h>

namespace {

// A channel that runs straight from 0 at 0 to 1 at 1, so that values are easy to predict.
constexpr CurveKey straight_keys[] = {{0, 0}, {1, 1, Ease::linear}};
const CurveChannel straight_channel[] = {{"share", straight_keys}};
const Curve straight{straight_channel, "crv_straight"};

// With the straight curve a value is in plain proportion between its two keys: keys 0 and 2 with
// values 5 and 9 give 7 at frame 1.
seq_element straight_element(std::vector<double> keys, std::vector<double> values) {
    return seq_element(std::move(keys), std::move(values), AnimationCurve(&straight));
}

TEST(KeyframePlayer, ALoopingTimelineEvaluatesEachFrameBelowItsLengthAndStartsOverAtZero) {
    seq_struct timeline(12, 0.7);
    timeline.callback_func = [&] { timeline.start_play(); };
    seq_element element = straight_element({0, 12}, {0, 12});
    EXPECT_EQ(element.current_value, 0) << "a new element reports its first value";
    timeline.add_element(element);
    timeline.start_play();

    std::vector<double> seen;
    for (int call = 0; call < 19; ++call) {
        timeline.play();
        seen.push_back(element.current_value);
    }
    // Keys and values are both 0 to 12, so the value equals the frame: 17 steps of 0.7 make 11.9.
    // The sum is built up in floating point, hence the tolerance.
    EXPECT_NEAR(seen[17], 11.9, 1e-9);
    EXPECT_EQ(seen[18], 0) << "the call after frame 11.9 evaluates frame 0, never 12.6";
    EXPECT_EQ(*std::ranges::max_element(seen), seen[17]);
}

TEST(KeyframePlayer, ATimelineThatDoesNotRestartPlaysOnceAndEndsOnItsLastValue) {
    int ends = 0;
    seq_struct timeline(4, 1, [&] { ++ends; });
    seq_element early = straight_element({0, 2}, {5, 9});
    seq_element late = straight_element({0, 4}, {0, 8});
    timeline.add_element(early);
    timeline.add_element(late);
    timeline.start_play();
    // Frames 0 to 4 take five calls; the other three must neither move a value nor run the
    // callback again.
    for (int call = 0; call < 8; ++call)
        timeline.play();
    EXPECT_EQ(ends, 1);
    EXPECT_FALSE(timeline.is_playing);
    EXPECT_EQ(late.current_value, 8) << "the call that finds the end still evaluates that frame";
    EXPECT_EQ(early.current_value, 9) << "past its last key an element holds its last value";

    // A speed changed in mid-cycle takes effect at once; the cycle still ends when the frame reaches 12.
    seq_struct faster(12, 0.5, [&] { ++ends; });
    faster.start_play();
    for (int call = 0; call < 10; ++call)
        faster.play();
    // The tenth call evaluated 4.5 and already moved on to 5 at the old speed, so the new step
    // first shows in the call after next, at 6.2.
    faster.spd = 1.2;
    int calls = 0;
    while (faster.is_playing && calls < 20) {
        faster.play();
        ++calls;
    }
    EXPECT_EQ(calls, 7); // 5, 6.2 ... 12.2: the seventh call finds the end
}

TEST(KeyframePlayer, AKeyJustShortOfTheLengthIsReachedOnlyWhenTheClockLandsOnIt) {
    // Steps of 0.5 go from 11.5 to 12, which restarts, so the key at 11.9998 is skipped. Twelve
    // steps of 0.99999 make 11.99988, past the key but still below 12.
    for (const auto& [speed, reached] : {std::pair{0.5, false}, {0.99999, true}}) {
        seq_struct timeline(12, speed);
        timeline.callback_func = [&] { timeline.start_play(); };
        seq_element element = straight_element({0, 11.9998}, {0, 1});
        timeline.add_element(element);
        timeline.start_play();
        double highest = 0;
        for (int call = 0; call < 40; ++call) {
            timeline.play();
            highest = std::max(highest, element.current_value);
        }
        EXPECT_EQ(highest == 1, reached) << speed;
    }
}

TEST(KeyframePlayer, TheCurveWrapperClampsReadsAndWraps) {
    AnimationCurve curve(&straight, 0.3);
    EXPECT_EQ(curve.evaluate(0, 1.01), 1);
    EXPECT_EQ(curve.curv_pos, 1.01);
    EXPECT_EQ(curve.evaluate(3, 0.5), 0) << "a missing channel gives 0";
    EXPECT_EQ(curve.curv_pos, 1.01) << "and keeps nothing";
    curve.curv_pos = 1;
    // 1 + 0.3 passes the end and wraps to 0.3; without the flag, 0.9 + 0.3 is held at 1.01.
    EXPECT_NEAR(curve.move(true), 0.3, 1e-12);
    curve.curv_pos = 0.9;
    EXPECT_NEAR(curve.move(), 1.01, 1e-12);
    EXPECT_EQ(AnimationCurve().evaluate(0, 0.5), 0) << "a wrapper without a curve";
    EXPECT_EQ(curve.toString(), "{\n\tCurve : crv_straight\n\tChannels : {\n\t\t0 : share\n\t}\n}");
}

TEST(KeyframePlayer, ElementsWithoutMatchingKeysAreRefusedWithADebugLine) {
    seq_struct timeline;
    std::vector<std::string> lines;
    seq_element lopsided({0, 6}, {1});
    // The counts match here, but there is no first value to report.
    seq_element empty({}, {});
    EXPECT_FALSE(timeline.add_element(lopsided, [&](const std::string& line) { lines.push_back(line); }));
    EXPECT_FALSE(timeline.add_element(empty, [&](const std::string& line) { lines.push_back(line); }));
    EXPECT_TRUE(timeline.elements.empty());
    ASSERT_EQ(lines.size(), 2U);
    EXPECT_THAT(lines[0], testing::StartsWith("wrong keys values"));
}

TEST(KeyframePlayer, AClockThatJumpsOverKeysCatchesUpOneSegmentACall) {
    seq_struct timeline(10, 9);
    seq_element element = straight_element({0, 1, 2, 3}, {0, 10, 20, 30});
    timeline.add_element(element);
    timeline.start_play();
    timeline.play(); // frame 0
    timeline.play(); // frame 9: the first segment ends
    // Frame 9 lies past every key, yet the value is 10 and not 30, because one call finishes only
    // one segment.
    EXPECT_EQ(element.current_value, 10);
    EXPECT_EQ(element.index, 1);
}

} // namespace
