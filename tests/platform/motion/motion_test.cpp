/*
 * Checks curves, paths and their followers, sequences played on a layer, and the search for a way
 * through a grid. Progress is counted in frames of the runtime, so expected places follow from
 * speed times steps.
 */
#include "platform/motion/grid_path.h"
#include "platform/motion/path.h"
#include "platform/motion/sequence.h"
#include "platform/test_runtime.h"

#include <gtest/gtest.h>

#include <cmath>

namespace {

TEST(Curve, PassesItsKeysAndIsClampedOutside) {
    constexpr CurveKey rise[] = {{0, 0}, {0.5, 2, Ease::linear}, {1, 1, Ease::back}};
    constexpr CurveKey level[] = {{0, 7}};
    const CurveChannel channels[] = {{"rise", rise}, {"level", level}};
    const Curve curve{channels};
    // At 0.25 the curve is halfway to the key of value 2, hence 1. Positions outside the keys take
    // the nearest end, and one just short of the last key must already give its exact value.
    for (const auto& [position, value] :
         {std::pair{-1.0, 0.0}, {0.25, 1}, {0.5, 2}, {0.9999999, 1}, {1.01, 1}})
        EXPECT_EQ(curve(position), value) << position;
    // A single key makes a constant channel.
    EXPECT_EQ(curve.channel("level")(0.3), 7);
}

TEST(Path, IsFollowedAtAnEvenSpeedAndEndsOnce) {
    struct Walker : Entity {
        using Entity::Entity;
        PathFollower follower{*this};
    };
    TestRuntime runtime;
    Walker& walker = runtime.world().create<Walker>();
    int ends = 0;
    walker.follower.on_end = [&] { ++ends; };
    // The repeated point adds a piece of no length, which must not stall the walker or divide by
    // zero. The path is 100 long: five frames at 10 make 50, which is 30 across and 20 down.
    walker.follower.start(Path({{0, 0}, {30, 0}, {30, 0}, {30, 70}}), 10);
    runtime.step(5);
    EXPECT_NEAR(distance(walker.position, {30, 20}), 0, tolerance);
    runtime.step(5);
    EXPECT_EQ(ends, 1);
    runtime.step(5);
    EXPECT_EQ(ends, 1);
    EXPECT_EQ(walker.position, (Vec2{30, 70}));

    const Path rounded({{0, 0}, {100, 0}, {100, 100}}, Path::Kind::smooth);
    // Rounding the corner makes the way shorter than the 200 of its straight legs, though it still
    // ends on the last point.
    EXPECT_LT(rounded.length(), 190);
    EXPECT_EQ(rounded.at(1), (Vec2{100, 100}));
}

TEST(Sequence, PlaysOnceOnItsLayerAndSendsItsMessages) {
    TestRuntime runtime;
    Sequence& sequence = runtime.world().create<Sequence>({}, 0, Sprite("spr_lever"), "levers");
    std::vector<std::string> messages;
    sequence.on_message = [&](std::string_view message) { messages.emplace_back(message); };
    // Set after the sequence was created, so the sequence has to take up its layer's depth later
    // on.
    runtime.world().layer_depth("levers") = -4;
    runtime.step(40);
    EXPECT_EQ(messages, std::vector<std::string>{"click"});
    EXPECT_TRUE(sequence.finished());
    EXPECT_EQ(sequence.depth, -4);
    Sequence::clear_layer(runtime.world(), "levers");
    // A finished sequence stays in the world until its layer is cleared.
    EXPECT_FALSE(runtime.world().exists<Sequence>());
}

TEST(PathGrid, FindsTheShortestWayRoundBlockedCellsWithoutCuttingCorners) {
    // Ten by five cells of 20 from (0, -100), with a wall across the middle but for its bottom row.
    PathGrid grid({0, -100}, {190, 100}, 20);
    EXPECT_EQ(grid.columns(), 10);
    grid.block([](const Rect& cell) { return cell.left == 100 && cell.top < -20; });
    // The wall is column 5, as 100 / 20 = 5, in rows 0 to 3. Cells outside the grid count as
    // blocked.
    EXPECT_TRUE(grid.blocked(5, 0) && grid.blocked(5, 3) && !grid.blocked(5, 4) && grid.blocked(-1, 0));

    const Vec2 from{30, -90};
    const Vec2 to{170, -90};
    const Path way = grid.find(from, to, true);
    EXPECT_EQ(way.at(0), from);
    EXPECT_EQ(way.at(1), to);
    // The way is about 241 long, so these samples are some 2.4 apart, much finer than the 20 pixel
    // wall.
    for (double share = 0; share <= 1; share += 0.01) {
        const Vec2 point = way.at(share);
        EXPECT_FALSE(point.x > 100 && point.x < 120 && point.y < -20) << point.x << "," << point.y;
    }
    // Three diagonal steps and one down to the gap, two through it (a diagonal past the wall's foot would
    // cut its corner), then two diagonal steps and two up: 5 + 5 root 2 cells.
    EXPECT_NEAR(way.length(), 20 * (5 + 5 * std::sqrt(2.0)), 0.01);
    // Without diagonals it takes 4 cells down, 7 across and 4 up.
    EXPECT_NEAR(grid.find(from, to, false).length(), 20 * 15, 0.01);

    // A start in the wall, an end in the wall and an end off the grid each give a path of no
    // length.
    for (const auto& [start, end] :
         {std::pair{Vec2{110, -90}, to}, {from, Vec2{110, -50}}, {from, Vec2{500, -90}}})
        EXPECT_EQ(grid.find(start, end, true).length(), 0);
    // This closes the only gap, so no way is left.
    grid.block_cell(5, 4);
    EXPECT_EQ(grid.find(from, to, true).length(), 0);
}

} // namespace
