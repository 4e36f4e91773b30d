/*
 * Drops simple bodies on a floor whose surface is at y = 200 and checks contacts, joints, units,
 * sleep and repeatability. A Thing is an entity with one Body made of one Fixture. Contact
 * handlers run during runtime.step and may remove or switch off bodies, so entities they have
 * removed must not be used afterwards. Positions are in pixels, speeds are per frame, and y grows
 * downwards. Tests that need another scale or gravity call physics().start before making their own
 * bodies.
 */
#include "platform/math/random.h"
#include "platform/physics/joint.h"
#include "platform/test_runtime.h"

#include <gtest/gtest.h>

namespace {

struct Thing : Entity {
    Thing(const Birth& birth, const Fixture& fixture) : Entity(birth) { body.add(fixture); }
    // The body is initialised before the constructor's own block runs, which is why the fixture
    // can be added there.
    Body body{*this};
};

// No density means no mass, so the floor stays where it is whatever lands on it.
struct Floor : Thing {
    explicit Floor(const Birth& birth)
        : Thing(birth, {.shape = Rect{-5000, 0, 5000, 50}, .density = 0, .friction = 1, .group = 1}) {}
};

class PhysicsTest : public testing::Test {
protected:
    Thing& ball(Vec2 at, int group = 1, bool sensor = false) {
        return world.create<Thing>(
            at, 0, Fixture{.shape = Circle{20}, .friction = 1, .group = group, .sensor = sensor});
    }

    TestRuntime runtime;
    // The order of these members counts: the world comes from the runtime, and the floor is made
    // in the world.
    World& world = runtime.world();
    Floor& floor = world.create<Floor>({0, 200});
};

TEST_F(PhysicsTest, BodiesMeetByGroupOrByLink) {
    Thing& grouped = ball({0, 100});
    Thing& stranger = ball({100, 100}, 2);
    Thing& linked = ball({200, 100}, 0);
    // Group 0 does not meet the floor by itself. This link to the type is what makes the ball
    // land.
    linked.body.meets<Floor>();
    Thing& sensor = ball({300, 100}, 1, true);
    int sensed = 0;
    sensor.body.on_contact<Floor>([&](Floor&) { ++sensed; });
    runtime.step(60);

    // A ball of radius 20 on a surface at 200 has its centre at 180.
    EXPECT_NEAR(grouped.position.y, 180, 1);
    EXPECT_NEAR(linked.position.y, 180, 1);
    EXPECT_GT(stranger.position.y, 500);
    EXPECT_GT(sensor.position.y, 500);
    // A sensor is told of the floor but not held by it, so it hears more than one call on its way
    // through.
    EXPECT_GT(sensed, 1);
}

TEST_F(PhysicsTest, RestingContactIsToldOnceEveryFrameAndCountsAsOverlap) {
    Thing& resting = ball({0, 170});
    runtime.step(90);
    int told = 0;
    // Added once the ball has come to rest, so the ten calls in ten frames are all for a resting
    // contact and none for the landing.
    resting.body.on_contact<Floor>([&](Floor&, const Contact& contact) {
        ++told;
        EXPECT_NEAR(contact.point.y, 200, 1);
    });
    runtime.step(10);
    EXPECT_EQ(told, 10);
    EXPECT_EQ(resting.body.overlapping<Floor>(), &floor);
    // The offset asks about the ball 5 pixels higher, where it no longer touches, without moving
    // it.
    EXPECT_EQ(resting.body.overlapping<Floor>({0, -5}), nullptr);
    // Group 7 has nothing in common with group 1, yet the shapes overlap: this question ignores
    // groups.
    EXPECT_TRUE(ball({10, 170}, 7).body.overlaps(resting.body));
}

TEST_F(PhysicsTest, AHandlerMayRemoveBothBodies) {
    int told = 0;
    for (const double x : {0, 100}) {
        Thing& falling = ball({x, 170});
        falling.body.on_contact<Floor>([&](Floor& hit) {
            ++told;
            // The first ball to land takes the floor and itself away. The second must then hear
            // nothing of a floor that is gone, which leaves it as the only body.
            hit.remove();
            falling.remove();
        });
    }
    runtime.step(20);
    EXPECT_EQ(told, 1);
    EXPECT_EQ(world.physics().body_count(), 1);
}

TEST_F(PhysicsTest, AFlatContactHasTwoPointsAndASwitchedOffBodyHearsNoMore) {
    Thing& crate = world.create<Thing>({0, 180}, 0, Fixture{.shape = Rect{-30, -20, 30, 20}, .group = 1});
    std::vector<Vec2> points;
    crate.body.on_contact<Floor>([&](Floor&, const Contact& contact) { points = contact.points; });
    runtime.step(5);
    // Asserted, not merely expected, because the next line reads both points.
    ASSERT_EQ(points.size(), 2);
    EXPECT_NEAR(std::abs(points[0].x - points[1].x), 60, 1);

    // A ball that lands on two posts at once is told of the first, which switches both posts off.
    std::vector<Thing*> posts;
    for (const double x : {-25, 25})
        posts.push_back(&world.create<Thing>(
            {x, -100}, 0, Fixture{.shape = Rect{-20, -5, 20, 5}, .density = 0, .group = 3}));
    Thing& falling = world.create<Thing>({0, -200}, 0, Fixture{.shape = Circle{20}, .group = 3});
    int told = 0;
    falling.body.on_contact<Thing>([&](Thing& post) {
        // The posts have no density and so no mass. Whatever has mass is not a post.
        if (post.body.mass() > 0)
            return;
        ++told;
        // Both posts are touched in the same step, so the contact with the second is already
        // waiting when this runs. It must be dropped, or told would be 2.
        for (Thing* each : posts)
            each->body.set_enabled(false);
    });
    runtime.step(40);
    EXPECT_EQ(told, 1);
    EXPECT_GT(falling.position.y, 0);
}

TEST_F(PhysicsTest, ASoftChainOnARopeSurvivesABallHeldFarOutAndSwingsOnItsLength) {
    world.physics().start({.pixels_per_metre = 10, .gravity = {0, 60}});
    Thing& hook = world.create<Thing>({0, -180}, 0, Fixture{.shape = Circle{3}});
    // A kinematic hook is not pulled by gravity or by the weight, so the chain hangs from a fixed
    // point.
    hook.body.make_kinematic();
    Thing& weight = world.create<Thing>({0, 0}, 0, Fixture{.shape = Circle{40}, .density = 0.2});
    std::vector<Thing*> links;
    std::vector<Joint> joints;
    Body* previous = &weight.body;
    // Eleven links 18 apart reach from the weight up to the hook: 18 * 10 = 180. The rope's 189
    // leaves 5 percent of slack over that.
    for (int link = 0; link < 11; ++link) {
        Thing& made = world.create<Thing>({0, -18.0 * link}, 0, Fixture{.shape = Circle{3}});
        // The first joint has no length at all.
        joints.push_back(Joint::distance(*previous, made.body, previous->position(), made.position,
                                         {.frequency = 40, .damping_ratio = link == 0 ? 1 : 0.7}));
        previous = &made.body;
        links.push_back(&made);
    }
    joints.push_back(Joint::distance(*previous, hook.body, previous->position(), hook.position, {40, 1}));
    // The links are light, and would stretch under so heavy a ball: a rope holds it.
    joints.push_back(Joint::rope(weight.body, hook.body, weight.position, hook.position, 189));
    for (int frame = 0; frame < 90; ++frame) {
        // Held about 400 from the hook, more than twice the rope's length, and put back before
        // every step, so the joints can never be satisfied. The solver must still not blow up.
        weight.body.teleport(hook.position + Vec2{400, -20});
        weight.body.set_velocity({});
        runtime.step();
    }
    for (const Thing* link : links) {
        EXPECT_TRUE(std::isfinite(link->position.x) && std::isfinite(link->position.y));
        EXPECT_LT(distance(link->position, hook.position), 420);
    }
    // Let go, it swings on the rope's length and comes to rest below the hook.
    weight.body.set_damping(0.1, 0);
    double farthest = 0;
    for (int frame = 0; frame < seconds(60); ++frame) {
        runtime.step();
        // The first two seconds are left out, while the weight is still being pulled back to the
        // rope's length.
        if (frame > seconds(2))
            farthest = std::max(farthest, distance(weight.position, hook.position));
    }
    EXPECT_LT(farthest, 189.5);
    EXPECT_NEAR(weight.position.x, hook.position.x, 20);
    // At rest the chain carries the weight at its own length of 180, not at the rope's 189.
    EXPECT_NEAR(weight.position.y - hook.position.y, 180, 10);
}

TEST_F(PhysicsTest, ARopeLetOutHoldsNothingWithinItsLengthAndTakenInPullsItsWeightIn) {
    world.physics().start({.pixels_per_metre = 10, .gravity = {}});
    Thing& hook = world.create<Thing>({0, 0}, 0, Fixture{.shape = Circle{3}});
    hook.body.make_kinematic();
    Thing& weight = world.create<Thing>({0, 100}, 0, Fixture{.shape = Circle{10}});
    Joint rope = Joint::rope(weight.body, hook.body, weight.position, hook.position, 100);
    rope.set_longest(300);
    weight.body.teleport({0, 250});
    runtime.step(5);
    // With no gravity, any movement would come from the rope. At 250 it is within its 300 and must
    // neither push nor pull.
    EXPECT_NEAR(weight.position.y, 250, 0.01);
    rope.set_longest(120);
    runtime.step();
    // Shortened to less than the present distance, it draws the weight in within a single step.
    EXPECT_NEAR(distance(weight.position, hook.position), 120, 0.5);
}

TEST_F(PhysicsTest, SpeedsArePerFrameAndRotationIsClockwiseAndUnwrapped) {
    world.physics().start({.pixels_per_metre = 20, .gravity = {}, .sub_steps = 4});
    Thing& thing = ball({});
    thing.body.set_velocity({3, 0});
    thing.body.set_spin(20);
    runtime.step(30);
    // 3 pixels a frame for 30 frames make 90. The spin of 20 is clockwise while entity angles run
    // anticlockwise, so the angle becomes -600, not brought back into one turn.
    EXPECT_NEAR(thing.position.x, 90, 0.01);
    EXPECT_NEAR(thing.angle, -600, 0.1);

    // 6 newtons on 2 kilograms for one whole frame, and no longer, give 0.1 metres a second.
    thing.body.set_mass(2, {});
    thing.body.apply_force({0, 6}, thing.position);
    // Three steps, so that a force still acting after the first frame would give three times the
    // speed.
    runtime.step(3);
    EXPECT_NEAR(thing.body.velocity().y, 0.1 * 20 / frame_rate, 0.0001);
}

TEST_F(PhysicsTest, SuspendedAndSwitchedOffBodiesFreeze) {
    Thing& sleeper = ball({0, -500});
    Thing& off = ball({100, -500});
    off.body.set_enabled(false);
    runtime.step(5);
    // Taken after some falling, so that the speed to be kept is not zero.
    const Vec2 place = sleeper.position;
    const Vec2 velocity = sleeper.body.velocity();
    world.suspend_all([](Entity&) { return false; });
    runtime.step(30);
    world.resume_all();
    EXPECT_EQ(sleeper.position, place);
    EXPECT_EQ(sleeper.body.velocity(), velocity);
    runtime.step();
    EXPECT_GT(sleeper.position.y, place.y);
    EXPECT_EQ(off.position.y, -500);
}

TEST_F(PhysicsTest, ABodyThatMayNotSleepFallsWhenWhatItRestsOnIsMovedAway) {
    Thing& shelf = world.create<Thing>({1000, 100}, 0,
                                       Fixture{.shape = Rect{-100, 0, 100, 20}, .density = 0, .group = 1});
    Thing& dozing = ball({960, 80});
    // The balls are 80 apart and cannot touch, so the one kept awake does not wake the other.
    Thing& awake = ball({1040, 80});
    awake.body.set_sleeping_allowed(false);
    runtime.step(150);
    shelf.body.teleport({1000, 140});
    runtime.step(10);
    EXPECT_NEAR(dozing.position.y, 80, 1); // asleep, it hangs where the shelf was
    EXPECT_GT(awake.position.y, 100);
}

TEST_F(PhysicsTest, WheelsCarryAHullForwardAndJointsOutliveTheirBodies) {
    Thing& hull = world.create<Thing>({0, 150}, 0, Fixture{.shape = Rect{-60, -10, 60, 10}, .group = 1});
    std::vector<Joint> axles;
    // The wheels stand 5 pixels above the floor at first and settle as the simulation starts.
    for (const double x : {-50, 50}) {
        Thing& wheel = ball({x, 175});
        axles.push_back(
            Joint::wheel(hull.body, wheel.body, wheel.position, {0, 1}, {6, 0.7}, {true, 10, 20}));
    }
    Thing& load = ball({-150, 180});
    const Joint rope = Joint::distance(hull.body, load.body, hull.position, load.position);
    runtime.step(90);
    EXPECT_GT(hull.position.x, 300);
    // The joint takes its length from the two places it is given, {150, 30} apart, and keeps it
    // while the hull tows the load.
    EXPECT_NEAR(distance(hull.position, load.position), length({150, 30}), 1);

    hull.remove();
    EXPECT_FALSE(axles[0]);
    EXPECT_FALSE(rope);
    // A joint whose body is gone reads as false, and calls on it must do nothing.
    axles[0].switch_motor(false);
}

TEST_F(PhysicsTest, AHingeStopsAtItsLimit) {
    Thing& door = world.create<Thing>({0, 0}, 0, Fixture{.shape = Polygon{{0, -5}, {100, 0}, {0, 5}}});
    // Gravity turns the door clockwise about its left end. Joint angles count that way as
    // positive, so it stops at 30 and not at -10.
    const Joint hinge = Joint::revolute(floor.body, door.body, {0, 0}, AngleLimits{-10, 30});
    runtime.step(60);
    EXPECT_NEAR(hinge.angle(), 30, 3);
}

TEST_F(PhysicsTest, AFlatShapeIsLeftOut) {
    // A rectangle without height has no area, so no body is made for it.
    EXPECT_FALSE(world.create<Thing>({}, 0, Fixture{.shape = Rect{0, 0, 50, 0}}).body.exists());
}

std::vector<double> heap_after_long_play(std::uint64_t seed) {
    TestRuntime runtime({400, 300}, seed);
    runtime.world().create<Floor>({0, 200});
    for (int round = 0; round < 100; ++round) {
        // Reseeding in every round must itself follow from the first seed, or two runs would drift
        // apart.
        runtime.random().reseed();
        const Vec2 at{runtime.random().real(-60, 60), -300};
        runtime.world().create<Thing>(at, 0, Fixture{.shape = Rect{-15, -15, 15, 15}, .group = 1});
        runtime.step(100);
    }
    std::vector<double> state;
    for (const Thing& thing : runtime.world().all<Thing>())
        state.insert(state.end(), {thing.position.x, thing.position.y, thing.angle});
    return state;
}

TEST(Physics, TheSameSeedGivesTheSameWorld) {
    const auto first = heap_after_long_play(5);
    // Compared without tolerance: after 10000 frames of colliding boxes even the smallest
    // difference would have grown.
    EXPECT_EQ(first, heap_after_long_play(5));
    EXPECT_NE(first, heap_after_long_play(6));
}

} // namespace

TEST_F(PhysicsTest, AnAreaIsOverlappedOnlyWhereTheShapeReaches) {
    Thing& turned =
        world.create<Thing>({500, -300}, 0, Fixture{.shape = Rect{-50, -10, 50, 10}, .density = 0});
    // Turned clockwise, the bar runs from upper left to lower right, so {30, 30} lies on it and
    // {30, -30} does not.
    turned.body.set_rotation(45);
    Thing& round = ball({800, -300});
    // The cell is 10 by 10. At {0, 24} it begins 19 from the round centre, inside the radius of
    // 20. At {20, 20} its nearest corner is {15, 15}, about 21.2 away, so it misses, though it
    // lies within the circle's box.
    const Rect cell = Rect::around({}, {10, 10});
    for (const auto& [thing, offset, reaches] : {std::tuple{&turned, Vec2{30, 30}, true},
                                                 {&turned, Vec2{30, -30}, false},
                                                 {&turned, Vec2{45, 0}, false},
                                                 {&round, Vec2{0, 24}, true},
                                                 {&round, Vec2{20, 20}, false}})
        EXPECT_EQ(thing->body.overlaps(cell.moved(thing->position + offset)), reaches)
            << offset.x << "," << offset.y;
    EXPECT_FALSE(round.body.overlaps(Rect{}));
}
