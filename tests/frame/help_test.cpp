#include "frame/bare_game.h"
#include "frame/help/help_hand.h"
#include "frame/help/progress_bar.h"

namespace {

using Help = BareGame;

TEST_F(Help, ADragCarriesItsTargetLegByLegAndLeavesItThere) {
    Actor& part = world.create<Actor>();
    const Handle hand = set_help(game, {{100, 100}, {300, 100}, {300, 400}}, {.target = part, .move = true});

    // Fading in takes 11 frames and the press 12, each sharing its last with what follows.
    pilot.step(10 + 11 + seconds(1));
    EXPECT_EQ(hand->position, (Vec2{300, 100}));
    pilot.step(seconds(2));
    EXPECT_FALSE(hand);
    EXPECT_EQ(part.position, (Vec2{300, 400}));
}

TEST_F(Help, ARepeatingHandComesBackUntilItIsReplaced) {
    const Handle hand = set_help(game, {100, 100}, {.repeat = true});
    pilot.step(seconds(7));
    EXPECT_EQ(hand->alpha, 0);
    pilot.step(seconds(1.5));
    EXPECT_EQ(hand->alpha, 1);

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
    EXPECT_DOUBLE_EQ(bar.progress, 0.75);
    bar.progressAdd = 0.9;
    pilot.step(20);
    EXPECT_EQ(bar.progress, 1);
}

} // namespace
