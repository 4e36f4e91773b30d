/*
 * Steps a bare game frame by frame and checks the help hand made by set_help, the progress bar
 * actor and BarFill. The hand tests keep a Handle, which turns false once the hand is gone, and
 * look at positions or alpha after a set number of frames. The bar tests hand an amount over in
 * progressAdd and let the steps turn it into progress, which must land on an exact value from 0 to
 * 1.
 */
#include "frame/bare_game.h"
#include "frame/help/help_hand.h"
#include "frame/help/progress_bar.h"

#include "assets/frame/motion.h"

namespace {

using Help = BareGame;

TEST_F(Help, ADragCarriesItsTargetLegByLegAndLeavesItThere) {
    Actor& part = world.create<Actor>();
    const Handle hand = set_help(game, {{100, 100}, {300, 100}, {300, 400}}, {.target = part, .move = true});

    // Fading in takes 11 frames and the press 12, each sharing its last with what follows.
    pilot.step(10 + 11 + seconds(1));
    // One second covers the first leg, so the hand stands exactly on the corner here. The next two
    // seconds cover the second leg and the hand's going.
    EXPECT_EQ(hand->position, (Vec2{300, 100}));
    pilot.step(seconds(2));
    EXPECT_FALSE(hand);
    EXPECT_EQ(part.position, (Vec2{300, 400}));
}

TEST_F(Help, ARepeatingHandComesBackUntilItIsReplaced) {
    const Handle hand = set_help(game, {100, 100}, {.repeat = true});
    pilot.step(seconds(7));
    // Between two rounds the hand is only invisible: the handle stays good, and the same hand
    // shows again 1.5 seconds later.
    EXPECT_EQ(hand->alpha, 0);
    pilot.step(seconds(1.5));
    EXPECT_EQ(hand->alpha, 1);

    // An empty path makes no hand and is turned down before .replace takes effect, so the old hand
    // stays. Only a path with a point in it clears the old one away.
    EXPECT_FALSE(set_help(game, std::vector<Vec2>{}, {.replace = true}));
    EXPECT_TRUE(hand);
    set_help(game, {200, 100}, {.replace = true});
    EXPECT_FALSE(hand);
}

TEST_F(Help, AHandOutlivesItsTarget) {
    Actor& part = world.create<Actor>();
    const Handle hand =
        set_help(game, {{100, 100}, {300, 100}}, {.target = part, .draw = true, .move = true});
    pilot.step(seconds(1));
    part.remove();
    // With its target gone the hand must still come to its end; the limit of 2 seconds turns a
    // stuck hand into a failure.
    EXPECT_TRUE(pilot.step_until([&] { return !hand; }, seconds(2)));
}

TEST_F(Help, TheProgressBarEasesToItsGoalAndNoFurtherThanFull) {
    obj_progressBar& bar = world.create<obj_progressBar>({35, 255});
    bar.progressAdd = 0.25;
    pilot.step(10);
    const double reached = bar.progress;
    EXPECT_GT(reached, 0);

    // What comes while it eases adds to its goal, so that no share is lost.
    bar.progressAdd = 0.5;
    pilot.step(10);
    EXPECT_GT(bar.progress, reached);
    // The goal is 0.25 + 0.5, whatever was shown when the second amount came.
    EXPECT_DOUBLE_EQ(bar.progress, 0.75);
    bar.progressAdd = 0.9;
    pilot.step(20);
    // 0.75 + 0.9 would be 1.65, so the goal is cut to 1.
    EXPECT_EQ(bar.progress, 1);
}

TEST(BarFill, AnAmountTakenMidwayStartsFromTheValueShownAndEitherRestartsOrKeepsItsPlace) {
    // Each fill takes 0.5, is overtaken after 10 steps by 0.2, and lands on the value shown then plus 0.2.
    for (const bool keep_place : {false, true}) {
        SCOPED_TRACE(keep_place);
        BarFill filling(crv_ease, keep_place);
        double progress = 0, progressAdd = 0.5;
        for (int step = 0; step < 10; ++step)
            filling.take(progress, progressAdd);
        EXPECT_EQ(progressAdd, 0);
        const double shown = progress;
        EXPECT_GT(shown, 0);
        EXPECT_LT(shown, 0.5);

        progressAdd = 0.2;
        int steps = 0;
        for (; filling.running() || steps == 0; ++steps)
            filling.take(progress, progressAdd);
        // A whole fill takes 20 steps. Overtaken after 10, it needs the 10 that are left if it
        // keeps its place, and 20 if it restarts.
        EXPECT_EQ(steps, keep_place ? 10 : 20);
        // What was left of the first amount is dropped: with 0.3 shown, the fill ends at 0.5 and
        // not at 0.5 + 0.2 = 0.7. The progress bar above differs in this.
        EXPECT_DOUBLE_EQ(progress, shown + 0.2);
    }
}

TEST(BarFill, NeverGoesPastFullOrBelowEmpty) {
    BarFill filling(crv_ease_out);
    double progress = 0.9, progressAdd = 0.5;
    for (int step = 0; step < 30; ++step) {
        filling.take(progress, progressAdd);
        // Checked in each step, so that a curve swinging past 1 on its way would be noticed too.
        EXPECT_LE(progress, 1);
    }
    EXPECT_EQ(progress, 1);
    progressAdd = -3;
    for (int step = 0; step < 30; ++step)
        filling.take(progress, progressAdd);
    EXPECT_EQ(progress, 0);
}

} // namespace
