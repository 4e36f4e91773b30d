#include "platform/motion/path.h"
#include "platform/motion/sequence.h"
#include "platform/test_runtime.h"

#include <gtest/gtest.h>

namespace {

TEST(Curve, PassesItsKeysAndIsClampedOutside) {
    constexpr CurveKey rise[] = {{0, 0}, {0.5, 2, Ease::linear}, {1, 1, Ease::back}};
    constexpr CurveKey level[] = {{0, 7}};
    const CurveChannel channels[] = {{"rise", rise}, {"level", level}};
    const Curve curve{channels};
    for (const auto& [position, value] :
         {std::pair{-1.0, 0.0}, {0.25, 1}, {0.5, 2}, {0.9999999, 1}, {1.01, 1}})
        EXPECT_EQ(curve(position), value) << position;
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
    walker.follower.start(Path({{0, 0}, {30, 0}, {30, 0}, {30, 70}}), 10);
    runtime.step(5);
    EXPECT_NEAR(distance(walker.position, {30, 20}), 0, tolerance);
    runtime.step(5);
    EXPECT_EQ(ends, 1);
    runtime.step(5);
    EXPECT_EQ(ends, 1);
    EXPECT_EQ(walker.position, (Vec2{30, 70}));

    const Path rounded({{0, 0}, {100, 0}, {100, 100}}, Path::Kind::smooth);
    EXPECT_LT(rounded.length(), 190);
    EXPECT_EQ(rounded.at(1), (Vec2{100, 100}));
}

TEST(Sequence, PlaysOnceOnItsLayerAndSendsItsMessages) {
    TestRuntime runtime;
    Sequence& sequence = runtime.world().create<Sequence>({}, 0, Sprite("spr_lever"), "levers");
    std::vector<std::string> messages;
    sequence.on_message = [&](std::string_view message) { messages.emplace_back(message); };
    runtime.world().layer_depth("levers") = -4;
    runtime.step(40);
    EXPECT_EQ(messages, std::vector<std::string>{"click"});
    EXPECT_TRUE(sequence.finished());
    EXPECT_EQ(sequence.depth, -4);
    Sequence::clear_layer(runtime.world(), "levers");
    EXPECT_FALSE(runtime.world().exists<Sequence>());
}

} // namespace
