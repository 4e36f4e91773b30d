/*
 * Drives the truck minigame through a simulated player, Pilot, which taps, steps frames and logs
 * sounds, voice and analytics, and checks the state left in the world. Most tests go through one
 * fixture: start() enters the scene and empties the road, the test lays its own pits, cars or
 * boxes relative to the truck, and then steps until a condition holds. The road keeps laying
 * pieces by itself, so longer tests step through a helper that removes the strays each frame. Two
 * tests build their own Pilot and let it play a whole game instead. In world coordinates y falls
 * in the driving direction, so a piece ahead of the truck has a smaller y.
 */
#include "frame/developer/test_menu.h"
#include "frame/help/help_hand.h"
#include "minigames/truck_road/road_game.h"
#include "minigames/truck_road/road_pieces.h"
#include "minigames/truck_road/road_truck.h"
#include "pilot/pilot.h"

#include <gmock/gmock.h>

namespace {

using testing::IsEmpty;
using enum Log::Kind;

// The truck's x in the middle lane. It is a world coordinate and holds for each display size used
// here; the outer lanes are at centre - lane and centre + lane.
constexpr double centre = 512;
constexpr double lane = obj_truckMain::move_to_dist;

class TruckRoad : public testing::Test {
protected:
    explicit TruckRoad(Vec2 display = {1280, 720})
        : pilot({.device = DeviceKind::desktop, .display = display, .services_file = example_services()}) {}

    // Runs after each fixture test, so a test also fails when its own expectations held but the
    // pilot lists something missing.
    void TearDown() override { EXPECT_THAT(pilot.missing(), IsEmpty()); }

    // Looks the entity up anew on each call and dereferences the result at once, so a T must exist
    // in the world at that moment.
    template <class T>
    T& the() {
        return *pilot.world().first<T>();
    }
    /// Each comes with its first-session twin.
    int sent(std::string_view text) const { return pilot.count_logged(analytics, text) / 2; }

    /// On the road at full speed, with nothing on it yet.
    void start(bool endless = false) {
        // The truck appears some frames after the scene is asked for. The 30 further frames let it
        // get going, and clearing comes last so that pieces laid in the meantime go too.
        pilot.go_to(rm_truck, Vehicle::truck, endless);
        ASSERT_TRUE(pilot.step_until([&] { return pilot.world().exists<obj_truckMG>(); }, seconds(5)));
        pilot.step(30);
        clear_road();
    }
    void clear_road() {
        pilot.world().remove_all<obj_truckHole>();
        pilot.world().remove_all<obj_truckTrafic>();
        pilot.world().remove_all<obj_truckGoal>();
    }

    obj_truckMG& truck() { return the<obj_truckMG>(); }
    obj_truckArrows& arrow(bool right) {
        return *pilot.world().first<obj_truckArrows>(
            [=](const obj_truckArrows& it) { return it.is_right() == right; });
    }
    /// Steps until the truck has finished its lane change or rebound.
    void settle() {
        // Gives up silently after five seconds; the position checks that follow in the tests are
        // what catch a truck still on its way.
        pilot.step_until([&] { return !truck().changing_lane(); }, seconds(5));
    }
    /// While the road keeps to what a test put on it: every frame, it takes away the cars and the loose
    /// boxes that the tiles lay, and the pits but `kept`.
    bool step_on_clear_road(const std::function<bool()>& done, const Entity* kept = nullptr) {
        // The clearing happens inside the condition, before done() is asked, so done() sees a road
        // already emptied. Boxes with act at 0 or above are on the truck and are left alone, which
        // lets a test keep its load while driving.
        return pilot.step_until(
            [&] {
                for (obj_truckHole& pit : pilot.world().all<obj_truckHole>())
                    if (&pit != kept)
                        pit.remove();
                pilot.world().remove_all<obj_truckTrafic>();
                for (obj_truckGoal& box : pilot.world().all<obj_truckGoal>())
                    if (box.act < 0)
                        box.remove();
                return done();
            },
            seconds(10));
    }
    /// A pit right under the truck, left behind once the truck has driven off it and its jolt is over.
    void drive_over_pit() {
        auto& pit = pilot.world().create<obj_truckHole>(truck().position, 9);
        // Both conditions are needed: pit_detected is also false before the truck has noticed the
        // pit, and the distance of 300 rules that moment out. The pit is passed as the kept one,
        // or the clearing would take it away at once.
        step_on_clear_road([&] { return !truck().pit_detected && pit.position.y - truck().position.y > 300; },
                           &pit);
        pit.remove();
    }

    Pilot pilot;
};

class WideTruckRoad : public TruckRoad {
protected:
    WideTruckRoad() : TruckRoad({2400, 1080}) {}
};

TEST(TruckRoadStory, TheModelChildPlaysItFromTheDevelopersMenuToItsEndOnEveryDisplay) {
    // Each display gets a fresh Pilot, so the log counts and the saved progress below start from
    // nothing every time.
    for (const Vec2 display : {Vec2{1024, 768}, Vec2{1280, 720}, Vec2{2400, 1080}}) {
        SCOPED_TRACE(display.x);
        Pilot pilot({.device = DeviceKind::desktop, .display = display, .services_file = example_services()});
        pilot.go_to(rm_menu, Vehicle::truck);
        pilot.game().state().endless = false;
        pilot.tap(*pilot.world().first<JumpButton>(
            [](const JumpButton& it) { return it.row().type == "obj_btn_go_truckMG"; }));
        ASSERT_TRUE(pilot.settle_in(rm_truck, seconds(5)));
        EXPECT_TRUE(pilot.play(seconds(300), rm_new_menu));
        EXPECT_TRUE(pilot.game().state().next_tran);
        EXPECT_EQ(pilot.game().progress()[saved::tran_progress], index_of(Vehicle::truck) + 1);
        // With their first-session twins.
        EXPECT_EQ(pilot.count_logged(analytics, "item_last"), 2);
        // Halved for the twins, 20 lines are ten loaded boxes, a full bar at 0.1 a box. More are
        // allowed, since a box lost on the way has to be made up for.
        EXPECT_GE(pilot.count_logged(analytics, "progress_1"), 20);
        EXPECT_EQ(pilot.count_logged(voice, "mini_game_truck_task"), 1);
        EXPECT_THAT(pilot.missing(), IsEmpty());
    }
}

TEST_F(TruckRoad, ASecondTapWaitsForTheFirstLaneChangeAndThenGoesOn) {
    start();
    pilot.tap(arrow(true));
    settle();
    EXPECT_DOUBLE_EQ(truck().position.x, centre + lane);
    // Two quick taps: the second waits in the memory while the first moves the truck.
    pilot.tap(arrow(false));
    pilot.tap(arrow(false));
    EXPECT_TRUE(truck().changing_lane());
    EXPECT_EQ(the<obj_truckMain>().touch_memory.size(), 1);
    // Neither condition is enough alone: the memory is already empty while the second move runs,
    // and the truck may stand still for a moment between the moves with a tap still waiting. The
    // two moves lead from centre + lane over centre to centre - lane.
    pilot.step_until([&] { return the<obj_truckMain>().touch_memory.empty() && !truck().changing_lane(); },
                     seconds(5));
    EXPECT_DOUBLE_EQ(truck().position.x, centre - lane);
    // There is no lane further left: the tap is dropped.
    pilot.tap(arrow(false));
    pilot.step(30);
    EXPECT_DOUBLE_EQ(truck().position.x, centre - lane);
    EXPECT_THAT(the<obj_truckMain>().touch_memory, IsEmpty());
}

TEST_F(TruckRoad, DrummingOnAnArrowNeverSwellsItPastOnePulse) {
    start();
    double largest = 0;
    double faintest = 1;
    // Samples the arrow after every frame, so a peak that lasts a single frame is caught as well.
    pilot.after_frame = [&] {
        largest = std::max(largest, arrow(true).scale.x);
        faintest = std::min(faintest, arrow(true).alpha);
    };
    pilot.tap(arrow(true));
    pilot.step(seconds(1));
    const double one_pulse = largest;
    const double one_pulse_faintest = faintest;
    // Shows that the pulse was real and is over: the arrow has come back below its peak. Without
    // this, a pulse that never happened would make the comparison below empty.
    ASSERT_GT(one_pulse, arrow(true).scale.x);

    largest = 0;
    faintest = 1;
    for (int tap = 0; tap < 20; ++tap) {
        // Alternates between pointers 0 and 1, like two fingers drumming. Each tap takes two
        // frames, so 20 taps fit into 40 frames and new ones arrive before a pulse can fade.
        pilot.down(tap % 2, pilot.on_display(arrow(true).position));
        pilot.step();
        pilot.up(tap % 2);
        pilot.step();
    }
    // The hook refers to local variables, while the pilot belongs to the fixture and outlives
    // them, so it must be unhooked before the test body ends.
    pilot.after_frame = nullptr;
    EXPECT_LE(largest, one_pulse + 1e-9);
    EXPECT_GE(faintest, one_pulse_faintest - 1e-9);
}

TEST_F(TruckRoad, RunningIntoACarsBackDuringALaneChangePushesTheTruckBackToItsLane) {
    start();
    pilot.tap(arrow(true));
    // The truck has to be hit between the lanes; once it had arrived, there would be no lane
    // change to undo.
    ASSERT_TRUE(pilot.step_until([&] { return truck().position.x > centre + 100; }, seconds(2)));
    // Just ahead in the lane the truck turns into: the truck, faster, reaches its back in the next frame.
    const double back_to_origin = 138 * 0.6;
    auto& car =
        pilot.world().create<obj_truckTrafic>({centre + lane, truck().box().top - back_to_origin - 1}, 7);
    // A car in the far lane, 700 ahead and never touched. It shows that the knock speeds up the
    // other traffic too, not just the car that was hit.
    auto& other = pilot.world().create<obj_truckTrafic>({centre - lane, truck().position.y - 700}, 7);
    pilot.step(2);
    EXPECT_EQ(pilot.count_logged(sound, "snd_mg_truck_hit"), 1);
    EXPECT_LT(truck().spd, 0);
    EXPECT_GT(car.trafic_speed, obj_truckTrafic::rest_speed + 2.8);
    EXPECT_GT(other.trafic_speed, obj_truckTrafic::rest_speed + 2.8);
    EXPECT_TRUE(car.ligth);
    // Negative means a push to the left, against the change to the right that was under way.
    EXPECT_LT(truck().move_return, 0);
    pilot.step(seconds(2));
    EXPECT_DOUBLE_EQ(truck().position.x, centre);
    EXPECT_FALSE(truck().changing_lane());
    EXPECT_GT(truck().spd, 4.9);
}

TEST_F(TruckRoad, ThreeKnocksAfterALoadThrowTheTopBoxOffAndEachLaterKnockTheNext) {
    start();
    // Boxes created on the truck are taken up without driving to them. Three of them give a bar of
    // 0.3.
    for (int box = 0; box < 3; ++box)
        pilot.world().create<obj_truckGoal>(truck().position, 9);
    pilot.step(25);
    auto& bar = the<obj_truck_progressBar>();
    EXPECT_EQ(the<obj_truckMain>().cur_goal, 3);
    EXPECT_NEAR(bar.progress, 0.3, 1e-9);
    EXPECT_EQ(sent("item_first"), 1);
    EXPECT_EQ(sent("progress_1"), 3);

    drive_over_pit();
    drive_over_pit();
    int frames = 0;
    // Counts frames through the condition, giving the boxes two seconds to finish sliding before
    // their offset is read. Two knocks have moved them by 30, so one stage is 15.
    step_on_clear_road([&] { return ++frames > seconds(2); });
    for (const obj_truckGoal& box : pilot.world().all<obj_truckGoal>())
        EXPECT_DOUBLE_EQ(box.drop_delta, 30) << "every box on board slides two stages down";
    drive_over_pit();
    EXPECT_EQ(sent("progress_-1"), 3);
    EXPECT_EQ(the<obj_truckMain>().cur_goal, 2);
    EXPECT_NEAR(bar.progress, 0.2, 1e-9);
    std::vector<const obj_truckGoal*> fallen;
    for (const obj_truckGoal& box : pilot.world().all<obj_truckGoal>())
        if (box.drop_move)
            fallen.push_back(&box);
    ASSERT_EQ(fallen.size(), 1);
    // A smaller depth is drawn further in front, so the fallen box must have less depth than the
    // first one loaded.
    EXPECT_LT(fallen[0]->depth, pilot.world().first<obj_truckGoal>()->depth) << "the top box falls";

    drive_over_pit();
    EXPECT_EQ(the<obj_truckMain>().cur_goal, 1);
    // The first three knocks together sent 3 of these; the fourth alone adds 2.
    EXPECT_EQ(sent("progress_-1"), 5);
    // A box on board holds the count of obstacles met without one.
    EXPECT_EQ(sent("progress_0"), 0);
}

TEST_F(TruckRoad, ABoxBeingTakenUpComesOverTheCabInSightAndOneInTheNextLaneStaysOnTheRoad) {
    start();
    auto& taken = pilot.world().create<obj_truckGoal>(truck().position - Vec2{0, 300}, 9);
    auto& passed = pilot.world().create<obj_truckGoal>(truck().position - Vec2{lane, 300}, 9);
    int over_the_truck = 0;
    while (taken.act < 0 && over_the_truck < seconds(3)) {
        pilot.step();
        if (taken.act < 0 && taken.position.y > truck().box().top) {
            ++over_the_truck;
            EXPECT_LT(taken.depth, truck().depth) << "hidden under the cab at y " << taken.position.y;
        }
        EXPECT_GT(passed.depth, truck().depth);
    }
    // The depth check inside the loop runs only in frames where the loose box overlaps the cab's
    // height; this makes sure there was at least one.
    EXPECT_GT(over_the_truck, 0);
    EXPECT_GE(taken.act, 0);
    EXPECT_LT(taken.depth, truck().depth);
}

TEST_F(TruckRoad, AFallenBoxStaysOnTheRoadAndIsNotLoadedAgain) {
    start();
    auto& box = pilot.world().create<obj_truckGoal>(truck().position, 9);
    pilot.step(12);
    for (int knock = 0; knock < 3; ++knock)
        drive_over_pit();
    ASSERT_TRUE(box.drop_move);
    const Vec2 where = box.position;
    // The truck is sent back over it.
    truck().position = where;
    // Two frames on top of the box would be enough to start taking it up, and any pull towards the
    // truck would show as a changed position.
    pilot.step(2);
    EXPECT_EQ(box.position, where);
    EXPECT_FALSE(box.follow || box.fly);
    EXPECT_EQ(the<obj_truckMain>().cur_goal, 0);
    pilot.step(seconds(2));
    EXPECT_NEAR(box.scale.x, 0.22, 1e-9);
}

TEST_F(TruckRoad, FourObstaclesWithoutABoxAreReportedOnce) {
    start();
    for (int pit = 0; pit < 4; ++pit)
        drive_over_pit();
    EXPECT_EQ(sent("progress_0"), 1);
    // After the report the counter is left below zero rather than back at zero.
    EXPECT_LT(truck().count_detect_stolcnovenii, 0);
}

TEST_F(TruckRoad, PitsAndCarsTooCloseTogetherLeaveOneOfTheirKind) {
    start();
    World& world = pilot.world();
    world.create<obj_truckHole>({centre - lane, truck().position.y - 600}, 9);
    world.create<obj_truckHole>({centre, truck().position.y - 620}, 9);
    // A handle, unlike a reference, can still be asked after its entity is removed: it then reads
    // false. Here it tells that the car created first is the one that goes.
    const Handle<obj_truckTrafic> first =
        world.create<obj_truckTrafic>({centre + lane, truck().position.y - 900}, 7);
    world.create<obj_truckTrafic>({centre, truck().position.y - 950}, 7);
    pilot.step(3);
    EXPECT_EQ(world.count<obj_truckHole>(), 1);
    EXPECT_EQ(world.count<obj_truckTrafic>(), 1);
    EXPECT_FALSE(first);
}

TEST(TruckRoadStart, TheOpeningLaysPitsAndBoxesRoundTheTruckTooAndTheModelChildStillLoadsThemAll) {
    // The first sets fall where they will, a pit under the truck's cab or a box beside it as well: it
    // jolts, or is passed, and the road goes on.
    bool played_one = false;
    // Fixed seeds make the search repeatable. It stops after the first opening that qualifies, so
    // only one full game is played; the check after the loop fails if none of the twelve did.
    for (std::uint64_t seed = 1; seed <= 12 && !played_one; ++seed) {
        SCOPED_TRACE(seed);
        Pilot pilot({.device = DeviceKind::desktop, .display = {1024, 768}, .seed = seed});
        pilot.go_to(rm_truck, Vehicle::truck);
        ASSERT_TRUE(pilot.step_until([&] { return pilot.world().exists<obj_truckHole>(); }, seconds(1)));
        const Rect truck = pilot.world().first<obj_truckMG>()->box();
        // Counts a pit whose edge is within 400 of the truck's, or a box reaching down to the
        // truck's top or beyond, which means beside or behind it.
        const bool near = pilot.world().first<obj_truckHole>([&](const obj_truckHole& pit) {
            return distance(pit.box(), truck) < 400;
        }) || pilot.world().first<obj_truckGoal>([&](const obj_truckGoal& box) {
            return box.box().bottom >= truck.top;
        });
        if (!near)
            continue;
        played_one = true;
        EXPECT_TRUE(pilot.play(seconds(300), rm_new_menu));
        EXPECT_THAT(pilot.missing(), IsEmpty());
    }
    EXPECT_TRUE(played_one) << "no opening laid a piece beside the truck";
}

TEST_F(TruckRoad, TheEndlessRoadLaysNoBoxesHasNoBarAndSaysNothing) {
    start(true);
    // False is the expected result: after a minute of play the menu has still not been reached.
    EXPECT_FALSE(pilot.play(seconds(60), rm_new_menu));
    EXPECT_FALSE(pilot.world().exists<obj_truckGoal>());
    EXPECT_FALSE(pilot.world().exists<obj_truck_progressBar>());
    EXPECT_TRUE(pilot.world().exists<obj_truckHole>());
    EXPECT_EQ(pilot.count_logged(voice, "mini_game_truck_task"), 0);
    EXPECT_EQ(pilot.scene(), rm_truck);
}

TEST_F(TruckRoad, TheDevelopersSpaceKeyEndsTheStoryWithoutItsEvents) {
    start();
    pilot.press(Key::space);
    EXPECT_TRUE(pilot.settle_in(rm_new_menu, seconds(5)));
    EXPECT_TRUE(pilot.game().state().next_tran);
    EXPECT_EQ(pilot.game().progress()[saved::tran_progress], index_of(Vehicle::truck) + 1);
    EXPECT_EQ(sent("item_last"), 0);
}

// The hand and the bar are drawn on the overlay, which starts at the screen's left edge, however wide.
TEST_F(WideTruckRoad, TheHintTapsBesideAnArrowOnTheScreenAndTheBarStandsOnIt) {
    start();
    pilot.world().create<obj_truckHole>(truck().position - Vec2{0, 300}, 9);
    ASSERT_TRUE(pilot.step_until([&] { return pilot.world().exists<obj_help_hand>(); }, seconds(3)));
    const Vec2 hand = the<obj_help_hand>().position;
    // The arrow's position is in world coordinates and the hand's in overlay ones; subtracting the
    // camera's corner makes them comparable. On a wide display, leaving this out would misplace
    // the arrow.
    const Vec2 corner = pilot.world().camera.corner;
    const double reach = 110;
    EXPECT_TRUE(distance(hand, arrow(true).position - corner) < reach ||
                distance(hand, arrow(false).position - corner) < reach)
        << hand.x << " " << hand.y;
    const Vec2 overlay = pilot.world().camera.overlay_size;
    EXPECT_GT(hand.x, 0);
    EXPECT_LT(hand.x, overlay.x);

    const auto& bar = the<obj_truck_progressBar>();
    EXPECT_GT(bar.position.x, 50);
    EXPECT_NEAR(bar.y_max, arrow(true).position.y - corner.y - 66 - 30, 1);
    // A touch takes the hand away.
    pilot.tap(pilot.world().scene_centre());
    EXPECT_FALSE(pilot.world().exists<obj_help_hand>());
}

class TruckRoadOnEveryDisplay : public TruckRoad, public testing::WithParamInterface<Vec2> {
protected:
    // GetParam() is static and its value is set before the fixture is constructed, so it can be
    // used here although the WithParamInterface base is initialised later.
    TruckRoadOnEveryDisplay() : TruckRoad(GetParam()) {}
};

// The arrows stand low on the screen: the hand that taps beside one shows whole, its cuff too, with one
// arrow open and with both.
TEST_P(TruckRoadOnEveryDisplay, TheHintHandShowsWholeBesideTheArrow) {
    start();
    const Rect screen = Rect::at({}, pilot.world().camera.overlay_size);
    const auto hand_in_sight = [&] {
        // The next look for a hint comes a little after the pit is laid.
        step_on_clear_road([&] { return the<obj_truckMain>().help_counter < seconds(0.5); });
        pilot.world().create<obj_truckHole>(truck().position - Vec2{0, 300}, 9);
        if (!pilot.step_until([&] { return pilot.world().exists<obj_help_hand>(); }, seconds(3)))
            return testing::AssertionFailure() << "no hand";
        const Rect hand = the<obj_help_hand>().picture();
        if (!screen.contains(hand))
            return testing::AssertionFailure()
                   << hand.left << " " << hand.top << " " << hand.right << " " << hand.bottom;
        return testing::AssertionSuccess();
    };
    // In the middle lane both ways are open; in the left lane, only the right one.
    EXPECT_TRUE(hand_in_sight());
    // The tap also takes away the first hand, so the second check has to wait for a new one.
    pilot.tap(arrow(false));
    settle();
    EXPECT_TRUE(hand_in_sight());
}

INSTANTIATE_TEST_SUITE_P(Displays, TruckRoadOnEveryDisplay,
                         testing::Values(Vec2{1024, 768}, Vec2{1280, 720}, Vec2{2400, 1080}));

} // namespace
