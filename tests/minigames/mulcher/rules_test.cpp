/*
 * Checks the mulcher's rules without a running game, by calling them directly. Bites are judged
 * from a table of pedals and planks, and forgiveness is stepped frame by frame. Level plans all
 * draw on one seeded generator, so they repeat from run to run.
 */
#include "minigames/mulcher/levels.h"
#include "minigames/mulcher/pedal_rules.h"
#include "platform/math/random.h"

#include <gtest/gtest.h>

namespace {

using enum Wood;

// White held on brown with white next fails at 50 left but passes at 40, where brown still passes
// too.
TEST(MulcherRules, ABiteMatchesItsPlankOrNearItsEndTheNext) {
    constexpr struct {
        Wood held, front, next;
        double width_left;
        bool matched;
    } rows[] = {
        {brown, brown, white, 200, true}, {white, brown, white, 50, false}, {white, brown, white, 40, true},
        {brown, brown, white, 40, true},  {mix, white, mix, 200, false},    {mix, white, mix, 40, true},
        {mix, white, brown, 40, false},   {brown, mix, white, 200, false},  {noone, brown, white, 40, false},
    };
    for (const auto& row : rows) {
        Pedals pedals = Pedals::of(row.held);
        EXPECT_EQ(judge_bite(pedals, row.front, row.next, row.width_left).matched, row.matched)
            << "row " << &row - rows;
    }
}

TEST(MulcherRules, OnlyALongRunEarnsTenForgivenFrames) {
    for (const auto& [run, expected] : {std::pair{50, 0}, std::pair{70, 10}}) {
        Forgiveness forgiveness;
        int forgiven = 0;
        for (int frame = 0; frame < run + 40; ++frame) {
            // Made afresh as brown each frame, so a white seen after the step was put there by the
            // step itself.
            Pedals pedals = Pedals::of(brown);
            forgiveness.step(pedals, frame < run ? brown : white);
            forgiven += pedals.colour() == white;
        }
        EXPECT_EQ(forgiven, expected);
    }
}

TEST(MulcherRules, LevelsAlternateAndHaveScrapOnlyWhereThereIsAMagnet) {
    Random random(1);
    for (const Difficulty difficulty : {Difficulty::low, Difficulty::medium, Difficulty::hard}) {
        for (int level = 1; level < 30; ++level) {
            // Reset for each plan, so the first plank is not compared with the previous plan's
            // last.
            Wood before = noone;
            int scrap = 0;
            for (const PlankOrder& plank : plan_level(random, difficulty, level, true)) {
                EXPECT_NE(plank.kind, before);
                EXPECT_FALSE(plank.with_metal && plank.kind == mix);
                scrap += plank.with_metal;
                before = plank.kind;
            }
            // Without a magnet the limit of 0 forbids scrap altogether.
            EXPECT_LE(scrap, has_magnet(difficulty, level) ? 10 : 0);
        }
        EXPECT_EQ(plan_level(random, difficulty, 5, false).size(), difficulty == Difficulty::medium ? 12 : 6);
    }
}

} // namespace
