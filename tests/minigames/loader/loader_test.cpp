#include "assets/vehicles/props.h"
#include "frame/ads/ad_curtain.h"
#include "frame/dialogs/home_button.h"
#include "frame/help/help_hand.h"
#include "frame/help/progress_bar.h"
#include "minigames/loader/boxes.h"
#include "minigames/loader/figures.h"
#include "minigames/loader/loader_car.h"
#include "minigames/loader/loader_game.h"
#include "pilot/pilot.h"
#include "platform/graphics/graphics.h"
#include "platform/skeleton/skeleton.h"

#include <gmock/gmock.h>

#include <cmath>
#include <set>

namespace {

using testing::IsEmpty;
using enum Log::Kind;

/// The top of the dock the loader stands on, which is ground.
constexpr double dock_top = 383;

TEST(LoaderTables, TargetsAndProgressStepsByDifficultyAndMode) {
    struct Row {
        Difficulty difficulty;
        bool endless;
        std::array<int, 4> targets;
        std::array<int, 3> steps;
    };
    const Row rows[] = {
        {Difficulty::low, false, {8, 5, 3, 3}, {8, 5, 3}},
        {Difficulty::low, true, {8, 5, 3, 3}, {8, 5, 3}},
        {Difficulty::medium, false, {10, 7, 5, 5}, {10, 7, 5}},
        {Difficulty::medium, true, {10, 7, 5, 5}, {10, 7, 5}},
        {Difficulty::hard, false, {15, 8, 5, 5}, {15, 8, 5}},
        {Difficulty::hard, true, {17, 10, 6, 6}, {17, 9, 6}},
    };
    for (const Row& row : rows) {
        EXPECT_EQ(final_count_boxes(row.difficulty, row.endless), row.targets);
        EXPECT_EQ(step_val(row.difficulty, row.endless), row.steps);
    }
}

TEST(LoaderThrow, NearMissesAreCorrectedAxisByAxis) {
    struct Case {
        int goal;
        double power;
        bool x_corrected, y_corrected;
    };
    // Truck: 26 misses both windows narrowly, 20 only the horizontal one, 18 is too short for either.
    // Walking tractor: 45 overshoots both, 50 is too far on the vertical axis to be helped.
    const Case cases[] = {{0, 26, true, true}, {0, 20, true, false}, {0, 18, false, false},
                          {2, 45, true, true}, {2, 50, true, false}, {0, 40, false, false}};
    for (const Case& c : cases)
        for (const double r : {0.0, 0.79}) {
            const Impulse raw = throw_impulse(c.power);
            const LandingWindow& window = landing_window(c.goal);
            const Impulse out = assisted(raw, window, [r] { return r; });
            SCOPED_TRACE(testing::Message() << "goal " << c.goal << " power " << c.power << " r " << r);
            if (c.x_corrected) {
                EXPECT_GE(out.x, window.x_low - 1e-9);
                EXPECT_LE(out.x, window.x_high + 1e-9);
                EXPECT_NE(out.x, raw.x);
            } else {
                EXPECT_DOUBLE_EQ(out.x, raw.x);
            }
            if (c.y_corrected) {
                EXPECT_GE(-out.y, window.y_low - 1e-9);
                EXPECT_LE(-out.y, window.y_high + 1e-9);
                EXPECT_LT(out.y, 0);
            } else {
                EXPECT_DOUBLE_EQ(out.y, raw.y);
            }
        }
    EXPECT_NEAR(throw_impulse(52).x, 7.97, 0.01);
    EXPECT_NEAR(throw_impulse(52).y, -10.42, 0.01);
}

class Loader : public testing::Test {
protected:
    explicit Loader(RuntimeOptions options = {.services_file = example_services()}) : pilot(options) {}

    void TearDown() override { EXPECT_THAT(pilot.missing(), IsEmpty()); }

    RunState& state() { return pilot.game().state(); }
    obj_loaderCar& loader() { return *pilot.world().first<obj_loaderCar>(); }

    void start(Difficulty difficulty, bool endless = false) {
        pilot.go_to(rm_new_menu);
        pilot.step(seconds(12));
        pilot.set("dif_lvl", int(difficulty));
        pilot.go_to(rm_loader, Vehicle::loader, endless);
        ASSERT_TRUE(pilot.step_until([&] { return pilot.world().exists<obj_loaderCar>(); }, seconds(5)));
    }

    /// Waits for a goal vehicle to stand, and for a box on the platform.
    void ready() {
        ASSERT_TRUE(pilot.step_until(
            [&] {
                const auto* loader = pilot.world().first<obj_loaderCar>();
                return !loader || (loader->check_all() && loader->held_box());
            },
            seconds(20)));
        ASSERT_EQ(pilot.scene(), rm_loader);
    }

    /// Pulls the fork down from a point on the loader by `pull` scene units, and lets go.
    void pull(double pull, Vec2 from = {400, 200}) { pilot.drag(from, from + Vec2{0, pull}, 12); }

    /// Puts finger 0 down on the loader at `from` and pulls it down into an aim, still held.
    void begin_aim(Vec2 from) {
        pilot.down(0, pilot.on_display(from));
        pilot.step();
        pilot.move(0, pilot.on_display(from + Vec2{0, 120}));
        pilot.step(2);
        ASSERT_TRUE(loader().aim);
    }

    /// Pulls of every length, angle and release in turn, each once the loader is ready, and once every box
    /// has come to rest, none lies outside the counting rectangle.
    void pull_every_way_and_check_no_box_is_in_the_way();

    /// Ten boxes at rest on the truck's bed, in two rows.
    std::vector<obj_loaderBox*> lay_ten_boxes_on_the_truck() {
        std::vector<obj_loaderBox*> laid;
        for (const double y : {369.0, 327.0})
            for (const double x : {585.0, 645.0, 705.0, 765.0, 825.0}) {
                auto& box = pilot.world().create<obj_loaderBox>({x, y}, -5);
                box.set_sprite(spr_box_7);
                box.scale = uniform(obj_loaderBox::scl);
                box.is_pulled = true;
                box.set_up();
                box.physics().set_rotation(0);
                laid.push_back(&box);
            }
        return laid;
    }

    Pilot pilot;
};

class LoaderStory : public testing::TestWithParam<std::tuple<Difficulty, std::uint64_t>> {};

TEST_P(LoaderStory, TheModelChildFinishesItFromTheServiceHandOver) {
    const auto [difficulty, seed] = GetParam();
    // The three displays in turn: 4:3, 16:9 and 21:9.
    constexpr Vec2 displays[] = {{1024, 768}, {1280, 720}, {2400, 1080}};
    Pilot pilot({.display = displays[seed % 3], .services_file = example_services(), .seed = seed});
    pilot.go_to(rm_new_menu);
    pilot.step(seconds(12));
    pilot.set("dif_lvl", int(difficulty));
    pilot.go_to(rm_Service, Vehicle::loader);
    ASSERT_TRUE(pilot.play(seconds(300), rm_loader));
    ASSERT_TRUE(pilot.play(seconds(600), rm_new_menu));
    EXPECT_EQ(pilot.count_logged(analytics, R"({"rm_loader":"finish"})"), 1);
    EXPECT_GE(pilot.game().progress()[saved::tran_progress], index_of(Vehicle::loader) + 1);
    EXPECT_FALSE(pilot.game().state().next_tran);
    EXPECT_TRUE(pilot.game().state().move_menu_to_playground);
    EXPECT_THAT(pilot.missing(), IsEmpty());
    // What the story's end opened is kept.
    pilot.restart();
    pilot.go_to(rm_new_menu);
    EXPECT_GE(pilot.game().progress()[saved::tran_progress], index_of(Vehicle::loader) + 1);
}

INSTANTIATE_TEST_SUITE_P(EveryDifficulty, LoaderStory,
                         testing::Combine(testing::Values(Difficulty::low, Difficulty::medium,
                                                          Difficulty::hard),
                                          testing::Range<std::uint64_t>(1, 21)));

TEST(LoaderEnd, TheMapTurnsToItsPlaygroundAndStays) {
    // Without advertising, so that nothing holds the map up.
    Pilot pilot;
    pilot.go_to(rm_new_menu);
    pilot.step(seconds(12));
    pilot.set("dif_lvl", int(Difficulty::low));
    pilot.go_to(rm_loader, Vehicle::loader);
    ASSERT_TRUE(pilot.play(seconds(600), rm_new_menu));
    EXPECT_TRUE(pilot.game().state().move_menu_to_playground);
    EXPECT_TRUE(pilot.step_until([&] { return !pilot.game().state().move_menu_to_playground; }, seconds(30)));
    EXPECT_FALSE(pilot.game().progress()[saved::view_camera_in_supermarket]);
    pilot.step(seconds(10));
    EXPECT_EQ(pilot.scene(), rm_new_menu);
    EXPECT_THAT(pilot.missing(), IsEmpty());
}

TEST_F(Loader, TheFullBarStaysFullOnceTheLastVehicleHasGone) {
    start(Difficulty::low);
    ASSERT_TRUE(pilot.play_until([&] { return !pilot.world().exists<obj_goalCar>(); }, seconds(600)));
    const auto* bar = pilot.world().first<obj_progressBar>();
    ASSERT_NE(bar, nullptr);
    // Full from then on, until the curtain takes the scene away.
    int frames = 0;
    for (pilot.step(); pilot.scene() == rm_loader && frames < seconds(20); pilot.step(), ++frames) {
        const auto* still = pilot.world().first<obj_progressBar>();
        ASSERT_NE(still, nullptr) << frames;
        EXPECT_NEAR(still->progress + still->progressAdd, 1, 1e-6);
    }
    EXPECT_GT(frames, 10);
}

// The parked truck is where the child throws: it stands whole on every display, and on the wide ones with
// road showing beyond its front and below its wheels.
TEST(LoaderFraming, TheParkedTruckStandsClearOfTheDisplaysEdges) {
    struct Case {
        Vec2 display;
        double least_share; // of the display's width at the right, and of its height below
    };
    for (const Case c : {Case{{1024, 768}, 0.02}, Case{{1280, 720}, 0.03}, Case{{2400, 1080}, 0.03}}) {
        SCOPED_TRACE(testing::Message() << c.display.x << "x" << c.display.y);
        Pilot pilot({.display = c.display});
        pilot.go_to(rm_loader, Vehicle::loader);
        const auto parked = [&] {
            const auto* car = pilot.world().first<obj_goalCar>();
            return car && !car->start ? car : nullptr;
        };
        ASSERT_TRUE(pilot.step_until([&] { return parked() != nullptr; }, seconds(20)));
        const Rect box = parked()->box();
        const Vec2 top_left = pilot.on_display(box.corner());
        const Vec2 bottom_right = pilot.on_display({box.right, box.bottom});
        EXPECT_GE(top_left.x, 0);
        EXPECT_GE(top_left.y, 0);
        EXPECT_LE(bottom_right.x, c.display.x * (1 - c.least_share));
        EXPECT_LE(bottom_right.y, c.display.y * (1 - 2 * c.least_share));
    }
}

// The home button stays whole at the top-right corner on every display, at its own depth of 0, and nothing
// of the hall drawn in front of it reaches over it.
TEST(LoaderFraming, TheHomeButtonStandsWholeAndUncovered) {
    for (const Vec2 display : {Vec2{1024, 768}, Vec2{1280, 720}, Vec2{2400, 1080}}) {
        SCOPED_TRACE(testing::Message() << display.x << "x" << display.y);
        Pilot pilot({.display = display});
        pilot.go_to(rm_loader, Vehicle::loader);
        pilot.step(100);
        const auto* home = pilot.world().first<obj_home_btn>();
        ASSERT_NE(home, nullptr);
        EXPECT_EQ(home->depth, 0);
        const Rect box = home->box();
        const Vec2 top_left = pilot.on_display(box.corner());
        const Vec2 bottom_right = pilot.on_display({box.right, box.bottom});
        EXPECT_GE(top_left.y, 0);
        EXPECT_LE(bottom_right.x, display.x);
        for (const Entity& other : pilot.world().all<Entity>())
            if (&other != home && !other.persistent && other.depth < home->depth) {
                EXPECT_FALSE(other.box().overlaps(box)) << "a hall's entity is drawn over the home button";
            }
    }
}

TEST_F(Loader, TheTruckLeavesOnlyAfterItsTargetIsHeldFiftyOneStepsInARow) {
    start(Difficulty::medium);
    ready();
    const std::vector<obj_loaderBox*> laid = lay_ten_boxes_on_the_truck();
    const auto main = [&] { return pilot.world().first<obj_loaderMain>(); };
    const auto car = [&] { return pilot.world().first<obj_goalCar>(); };
    ASSERT_TRUE(pilot.step_until([&] { return main()->start_fin; }, seconds(3)));
    pilot.step(20);
    // One box taken off: nine are not enough, and the hold starts again from nothing.
    obj_loaderBox& taken = *laid.back();
    const Vec2 place = taken.position;
    taken.physics().teleport({200, 100});
    taken.physics().set_enabled(false);
    pilot.step();
    EXPECT_FALSE(main()->start_fin);
    EXPECT_EQ(main()->fin_counter, 0);
    taken.physics().teleport(place);
    taken.physics().set_enabled(true);
    ASSERT_TRUE(pilot.step_until([&] { return main()->start_fin; }, 5));
    // The step that met the target again was the hold's first; the 51st sends the truck off.
    pilot.step(49);
    EXPECT_FALSE(car()->finish);
    pilot.step();
    EXPECT_TRUE(car()->finish);
    EXPECT_EQ(main()->fin_counter, obj_loaderMain::hold_steps + 1);
}

// A leaving truck stops every thrown box where it is; one still in the air keeps its place, yet its picture
// comes down onto the pile under it and rides off there rather than hang in the air.
TEST_F(Loader, ABoxStillInTheAirWhenTheTruckLeavesComesDownOntoThePileAndRidesOff) {
    start(Difficulty::low);
    ready();
    const std::vector<obj_loaderBox*> laid = lay_ten_boxes_on_the_truck();
    const auto main = [&] { return pilot.world().first<obj_loaderMain>(); };
    ASSERT_TRUE(
        pilot.step_until([&] { return main()->fin_counter >= obj_loaderMain::hold_steps - 4; }, seconds(5)));
    double pile_top = 1e9;
    for (const obj_loaderBox* box : laid)
        pile_top = std::min(pile_top, box->box().top);
    auto& late = pilot.world().create<obj_loaderBox>({705, 180}, -5);
    late.set_sprite(spr_box_8);
    late.scale = uniform(obj_loaderBox::scl);
    late.is_pulled = true;
    late.set_up();
    ASSERT_TRUE(pilot.step_until([&] { return pilot.world().first<obj_goalCar>()->finish; }, 10));
    pilot.step(2);
    const double frozen_at = late.position.y;
    ASSERT_LT(frozen_at + late.size().y / 2, pile_top - 60) << "still well above the pile";
    pilot.step(seconds(1));
    EXPECT_EQ(late.position.y, frozen_at);
    EXPECT_NEAR(late.position.y + late.drawn_drop() + late.size().y / 2, pile_top, 6);
    EXPECT_EQ(late.alpha, 1);
}

// The next box is on the platform in the step after the launch, ready to be thrown, while its picture comes
// down onto the fork from above and squashes once, rather than standing there at once.
TEST_F(Loader, TheNextBoxIsSeenToDropOntoTheForkYetIsReadyAtOnce) {
    start(Difficulty::low);
    ready();
    pull(160);
    ASSERT_TRUE(pilot.step_until([&] { return pilot.world().exists<obj_loaderBox>(); }, seconds(2)));
    ASSERT_TRUE(pilot.step_until([&] { return bool(loader().held_box()); }, 2)) << "taken at once";
    std::vector<double> above;
    bool squashed = false;
    for (int frame = 0; frame < 12; ++frame) {
        const obj_loaderCar::BoxArrival look = loader().box_arrival_look();
        above.push_back(look.above);
        squashed = squashed || look.squash.y < 1;
        pilot.step();
    }
    EXPECT_GT(above.front(), 10) << "first seen above the fork";
    EXPECT_TRUE(std::is_sorted(above.rbegin(), above.rend())) << "coming down all the way";
    EXPECT_EQ(above.back(), 0);
    EXPECT_TRUE(squashed);
    EXPECT_EQ(loader().box_arrival_look().squash, Vec2(1, 1)) << "settled";
}

TEST_F(Loader, AParkedTruckKeepsItsAnimationStoppedYetBreathesAndBlinks) {
    start(Difficulty::low);
    ready();
    const obj_goalCar& car = *pilot.world().first<obj_goalCar>();
    ASSERT_EQ(car.frame_speed, 0);
    const double frame = car.skeleton().frame();
    std::set<long> brow_heights;
    bool blinked = false;
    for (int i = 0; i < 300; ++i) {
        pilot.step();
        brow_heights.insert(std::lround(car.skeleton().bone_position("brows", car.placement()).y * 10));
        blinked = blinked || car.skeleton().local("eyes").scale.y < 0.5;
    }
    EXPECT_EQ(car.skeleton().frame(), frame);
    EXPECT_GT(brow_heights.size(), 3U);
    EXPECT_TRUE(blinked);
}

// A box that lands on the truck reports itself 61 steps later with two events; in the first session both
// of their twins go before them.
TEST_F(Loader, ALandedBoxsTwoEventsComeAfterBothTheirFirstSessionTwins) {
    start(Difficulty::low);
    ASSERT_TRUE(pilot.game().progress().in_first_session());
    const auto box_events = [&] {
        std::vector<std::string> sent;
        for (const LogEntry& entry : pilot.log)
            if (entry.kind == analytics && entry.value.find("\"box_") != std::string::npos)
                sent.push_back(entry.value);
        return sent;
    };
    for (int throws = 0; throws < 5 && box_events().empty(); ++throws) {
        ASSERT_NO_FATAL_FAILURE(ready());
        pull(130);
        pilot.step(seconds(4));
    }
    const std::vector<std::string> sent = box_events();
    ASSERT_GE(sent.size(), 4u) << "no box reported itself";
    for (int at = 0; at < 4; ++at)
        EXPECT_EQ(sent[at].find("first_sesion_") != std::string::npos, at < 2) << sent[at];
    EXPECT_THAT(sent[0], testing::HasSubstr("success"));
    EXPECT_THAT(sent[2], testing::HasSubstr("success"));
    EXPECT_THAT(sent[3], testing::Not(testing::HasSubstr("success")));
}

TEST_F(Loader, AReleasedTruckWaitsWhileTheChildAimsAndLeavesOnceTheThrowIsUp) {
    start(Difficulty::medium);
    ready();
    // The child aims, and holds on, while the truck's load is met and held.
    const Vec2 from{400, 200};
    begin_aim(from);
    lay_ten_boxes_on_the_truck();
    const auto car = [&] { return pilot.world().first<obj_goalCar>(); };
    ASSERT_TRUE(pilot.step_until([&] { return car()->finish; }, seconds(4)));
    const double stood = car()->position.x;
    pilot.step(30);
    EXPECT_EQ(car()->position.x, stood);
    // Let go: the throw goes up, and the truck stands until the lift has ended, then sets off.
    pilot.up(0);
    pilot.step();
    ASSERT_NE(loader().lift, 0);
    for (int step = 0; step < 10 && loader().lift != 0; ++step) {
        EXPECT_EQ(car()->position.x, stood);
        pilot.step();
    }
    ASSERT_EQ(loader().lift, 0);
    EXPECT_EQ(car()->position.x, stood + 1) << "it speeds up from a standstill";
}

TEST_F(Loader, AnAimWhoseFingersAllLiftInOneFrameIsThrown) {
    start(Difficulty::medium);
    ready();
    // A second finger lands on the loader during the aim, and both lift together.
    const Vec2 from{400, 200};
    begin_aim(from);
    pilot.down(1, pilot.on_display(from + Vec2{30, 0}));
    pilot.step(2);
    pilot.up(0);
    pilot.up(1);
    pilot.step();
    EXPECT_FALSE(loader().aim);
    EXPECT_TRUE(pilot.step_until([&] { return pilot.world().exists<obj_loaderBox>(); }, seconds(2)));
}

TEST_F(Loader, APullBelowTheWindowBreaksTheBoxOnTheDockAndTheForemanScolds) {
    start(Difficulty::hard);
    ready();
    pull(40); // power 10: far short of the truck
    // The lift throws it from the top, and the platform comes back down to rest soon after.
    ASSERT_TRUE(pilot.step_until([&] { return pilot.world().exists<obj_loaderBox>(); }, seconds(2)));
    EXPECT_LT(loader().platform_offset(), obj_loaderCar::platform_top + 20);
    pilot.step(14);
    EXPECT_DOUBLE_EQ(loader().platform_offset(), obj_loaderCar::rest_offset);
    ASSERT_TRUE(pilot.step_until([&] { return loader().all_destroyed_boxes_counter == 1; }, seconds(5)));
    EXPECT_FALSE(pilot.world().exists<obj_loaderBox>());
    EXPECT_TRUE(pilot.world().exists<obj_loaderBoxPart>());
    EXPECT_EQ(pilot.world().first<obj_Loader_prorab>()->skeleton().animation(), "action_wrong");
    // The pieces come to rest on the dock, in sight, lie a while and then fade away.
    pilot.step(seconds(2));
    for (const obj_loaderBoxPart& piece : pilot.world().all<obj_loaderBoxPart>())
        EXPECT_LT(piece.box().bottom, dock_top + 4) << piece.position.x << ", " << piece.position.y;
    EXPECT_TRUE(pilot.step_until([&] { return !pilot.world().exists<obj_loaderBoxPart>(); }, seconds(15)));
}

TEST_F(Loader, AShortThrowOntoTheRackUnderTheStackBreaksOnItsTop) {
    start(Difficulty::hard);
    // The weakest throws come down on the rack beside the loader, or on the stack standing on it: none
    // passes through the rack's top.
    constexpr double rack_left = 402, rack_right = 498, rack_top = 305;
    constexpr double box_half_width = 30;
    int on_the_rack = 0;
    for (const double by : {20.0, 30.0, 40.0, 50.0, 60.0}) {
        SCOPED_TRACE(by);
        ready();
        pull(by);
        ASSERT_TRUE(pilot.step_until([&] { return pilot.world().exists<obj_loaderBox>(); }, seconds(2)));
        Vec2 last;
        while (pilot.world().exists<obj_loaderBox>()) {
            const obj_loaderBox& box = *pilot.world().first<obj_loaderBox>();
            last = box.position;
            if (box.position.x > rack_left && box.position.x < rack_right) {
                ASSERT_LT(box.box().bottom, rack_top + 12) << box.position.x << ", " << box.position.y;
            }
            pilot.step();
        }
        const bool broke_on_the_rack = last.x > rack_left && last.x < rack_right;
        on_the_rack += last.x > rack_left - box_half_width && last.x < rack_right + box_half_width;
        // Its puff rises behind the stack standing there and bursts beside it, never over its bottom box.
        if (broke_on_the_rack) {
            const obj_loader_dust& dust = *pilot.world().first<obj_loader_dust>();
            EXPECT_GT(dust.puffs_behind_the_stack(), 0);
            EXPECT_GT(dust.puffs_beside_the_stack(), 0);
            EXPECT_EQ(dust.puffs_in_front(), 0);
        }
    }
    EXPECT_GT(on_the_rack, 0);
}

// Straight down at every strength, slanted both ways, and fingers that leave the screen at the bottom, the
// left and the right before they lift.
constexpr Vec2 every_kind_of_pull[] = {{0, 0},     {0, 20},    {0, 90},     {0, 130},    {0, 170},
                                       {0, 208},   {0, 400},   {-60, 150},  {70, 180},   {160, 110},
                                       {-170, 90}, {-120, 30}, {-700, 120}, {1000, 160}, {-600, 500}};

void Loader::pull_every_way_and_check_no_box_is_in_the_way() {
    for (const Vec2 by : every_kind_of_pull) {
        SCOPED_TRACE(testing::Message() << by.x << ", " << by.y);
        ASSERT_NO_FATAL_FAILURE(ready());
        pilot.drag({400, 200}, Vec2{400, 200} + by, 12);
        pilot.step(seconds(2));
        // Once every box has come to rest, whatever did not land on the truck's bed broke: nothing rests
        // anywhere else. A box that slides along a tall pile and over the headboard takes a while.
        EXPECT_TRUE(pilot.step_until(
            [&] {
                for (obj_loaderBox& box : pilot.world().all<obj_loaderBox>())
                    if (box.physics().speed() >= 0.05)
                        return false;
                return true;
            },
            seconds(8)));
        ASSERT_EQ(pilot.scene(), rm_loader);
        for (const obj_loaderBox& box : pilot.world().all<obj_loaderBox>()) {
            EXPECT_TRUE(in_rectangle(rectangle_for_check, box.position))
                << box.position.x << ", " << box.position.y;
        }
        EXPECT_EQ(loader().platform_offset(), obj_loaderCar::rest_offset);
    }
}

TEST_F(Loader, EveryPullLengthAngleAndReleaseLeavesNoBoxInTheWay) {
    start(Difficulty::hard);
    pull_every_way_and_check_no_box_is_in_the_way();
}

class LoaderOnDesktop : public Loader {
protected:
    LoaderOnDesktop() : Loader({.device = DeviceKind::desktop}) {}

    /// Endless on hard, with no advertising break after the pickup: the truck and the pickup are sent off
    /// with the developer key, and the walking tractor stands with a box on the platform.
    void start_at_the_walking_tractor() {
        start(Difficulty::hard, true);
        pilot.set("loyal_inter", 0);
        for (int sent = 0; sent < 2; ++sent) {
            ASSERT_NO_FATAL_FAILURE(ready());
            pilot.key(Key::x, true);
            pilot.key(Key::x, false);
            ASSERT_TRUE(pilot.step_until([&] { return state().loaded_car_num == sent + 1; }, seconds(20)));
        }
        ASSERT_NO_FATAL_FAILURE(ready());
    }
};

// The pickup's cab and the walking tractor's post and driver stand where boxes come down too. Endless, so
// that a vehicle filled by the pulls makes way for the next rather than end the story, and with no
// advertising break after the pickup.
TEST_F(LoaderOnDesktop, EveryPullLeavesNoBoxInTheWayOfThePickupOrTheWalkingTractor) {
    for (const int goal : {1, 2}) {
        SCOPED_TRACE(goal == 1 ? "pickup" : "walking tractor");
        start(Difficulty::hard, true);
        pilot.set("loyal_inter", 0);
        for (int sent = 0; sent < goal; ++sent) {
            ASSERT_NO_FATAL_FAILURE(ready());
            pilot.key(Key::x, true);
            pilot.key(Key::x, false);
            ASSERT_TRUE(pilot.step_until([&] { return state().loaded_car_num == sent + 1; }, seconds(20)));
        }
        ASSERT_NO_FATAL_FAILURE(pull_every_way_and_check_no_box_is_in_the_way());
    }
}

// The walking tractor's back board and the post beside its driver have round tops: a box that comes down
// flat on either, a little off its middle, slides off it, into the trailer or over the side, and never stays
// balanced there.
TEST_F(LoaderOnDesktop, ABoxThatComesDownOnTheWalkingTractorsBoardsSlidesOffTheirTops) {
    ASSERT_NO_FATAL_FAILURE(start_at_the_walking_tractor());
    struct Board {
        double middle;
        double top;
    };
    for (const Board board : {Board{612, 358}, Board{768, 322}})
        for (const double off : {-2.0, 2.0}) {
            SCOPED_TRACE(testing::Message() << board.middle << " " << off);
            auto& box = pilot.world().create<obj_loaderBox>({board.middle + off, board.top - 40}, -5);
            box.set_sprite(spr_box_7);
            box.scale = uniform(obj_loaderBox::scl);
            box.is_pulled = true;
            box.set_up();
            box.physics().set_rotation(0);
            const Handle<obj_loaderBox> dropped = box;
            pilot.step(seconds(4));
            if (dropped) {
                const Rect rest = dropped->box();
                EXPECT_FALSE(rest.left < board.middle && rest.right > board.middle &&
                             rest.bottom < board.top + 10)
                    << dropped->position.x << ", " << dropped->position.y;
            }
        }
}

// The truck's load guard behind the cab and its tailgate's post are as narrow as drawn, with a sloping and
// a round top: a box that comes down on either, flat or on end, a little off its middle, slides off it rather
// than stand balanced there above the pile.
TEST_F(Loader, ABoxThatComesDownOnTheTrucksPostsSlidesOffTheirTops) {
    start(Difficulty::hard);
    ASSERT_NO_FATAL_FAILURE(ready());
    struct Post {
        double middle;
        double top;
    };
    for (const Post post : {Post{854.5, 262}, Post{544.5, 318}})
        for (const double turned : {0.0, 90.0})
            for (const double off : {-2.0, 2.0}) {
                SCOPED_TRACE(testing::Message() << post.middle << " " << turned << " " << off);
                auto& box = pilot.world().create<obj_loaderBox>({post.middle + off, post.top - 45}, -5);
                box.set_sprite(spr_box_7);
                box.scale = uniform(obj_loaderBox::scl);
                box.is_pulled = true;
                box.set_up();
                box.physics().set_rotation(turned);
                const Handle<obj_loaderBox> dropped = box;
                pilot.step(seconds(4));
                if (dropped) {
                    const Rect rest = dropped->box();
                    EXPECT_FALSE(rest.left < post.middle && rest.right > post.middle &&
                                 rest.bottom < post.top + 10)
                        << dropped->position.x << ", " << dropped->position.y;
                    dropped->remove();
                }
                pilot.step();
            }
}

// A box that glanced off the walking tractor's back board and falls past it as the tractor sets off goes
// with the tractor like every thrown box: its body stops, it moves along, and it neither breaks on the road
// nor sounds its landing again.
TEST_F(LoaderOnDesktop, ABoxFallingPastTheLeavingTractorsBackBoardGoesWithItUnbroken) {
    ASSERT_NO_FATAL_FAILURE(start_at_the_walking_tractor());
    auto& box = pilot.world().create<obj_loaderBox>({608, 318}, -5);
    box.set_sprite(spr_box_7);
    box.scale = uniform(obj_loaderBox::scl);
    box.is_pulled = true;
    box.set_up();
    box.physics().set_rotation(0);
    const Handle<obj_loaderBox> falling = box;
    ASSERT_TRUE(pilot.step_until([&] { return falling && falling->position.y > 400; }, seconds(3)));
    ASSERT_LT(falling->box().right, 614) << "it falls outside the trailer";
    ASSERT_EQ(pilot.count_logged(sound, "snd_loader_box_landing"), 1) << "it touched the board";
    pilot.key(Key::x, true);
    pilot.key(Key::x, false);
    const auto car = [&] { return pilot.world().first<obj_goalCar>(); };
    const double stood = car()->position.x;
    ASSERT_TRUE(pilot.step_until([&] { return car()->position.x > stood; }, 10));
    ASSERT_TRUE(falling);
    const int broken = loader().all_destroyed_boxes_counter;
    const int scolded = pilot.count_logged(sound, "snd_loader_prorab_evil");
    const double box_from = falling->position.x;
    const double car_from = car()->position.x;
    pilot.step(seconds(1));
    ASSERT_TRUE(falling);
    EXPECT_FALSE(falling->physics().enabled());
    EXPECT_DOUBLE_EQ(falling->position.x - box_from, car()->position.x - car_from);
    ASSERT_TRUE(pilot.step_until([&] { return !falling; }, seconds(10))) << "the vehicle change takes it";
    EXPECT_EQ(loader().all_destroyed_boxes_counter, broken);
    EXPECT_EQ(pilot.count_logged(sound, "snd_loader_prorab_evil"), scolded);
    EXPECT_EQ(pilot.count_logged(sound, "snd_loader_box_landing"), 1);
    EXPECT_FALSE(pilot.world().exists<obj_loaderBoxPart>());
}

// Once the story's last vehicle is released the foreman goes on as ever: a box that breaks on the dock then
// is scolded, and nothing praises again unasked.
TEST_F(LoaderOnDesktop, ABoxBrokenAsTheStorysLastVehicleLeavesIsScolded) {
    start(Difficulty::low);
    pilot.set("loyal_inter", 0);
    for (int sent = 0; sent < 3; ++sent) {
        ASSERT_NO_FATAL_FAILURE(ready());
        pilot.key(Key::x, true);
        pilot.key(Key::x, false);
        if (sent < 2) {
            ASSERT_TRUE(pilot.step_until([&] { return state().loaded_car_num == sent + 1; }, seconds(20)));
        }
    }
    const auto car = [&] { return pilot.world().first<obj_goalCar>(); };
    ASSERT_TRUE(pilot.step_until([&] { return car() && car()->finish; }, 5));
    const int praised = pilot.count_logged(sound, "snd_loader_prorab_right");
    const int scolded = pilot.count_logged(sound, "snd_loader_prorab_evil");
    auto& box = pilot.world().create<obj_loaderBox>({300, 300}, -5);
    box.set_sprite(spr_box_7);
    box.scale = uniform(obj_loaderBox::scl);
    box.set_up();
    const Handle<obj_loaderBox> falling = box;
    ASSERT_TRUE(pilot.step_until([&] { return !falling; }, seconds(2)));
    EXPECT_EQ(pilot.count_logged(sound, "snd_loader_prorab_evil"), scolded + 1);
    pilot.step(seconds(1));
    EXPECT_EQ(pilot.count_logged(sound, "snd_loader_prorab_right"), praised);
}

// Short pulls on low, whose boxes come down on or just short of each goal vehicle's tailgate. The beds and
// tailgates are solid only where drawn, so a box that clips a tailgate either lands in the bed or drops
// past its outside into the gap at the dock and falls on to break there, with the scold, rather than stop
// in the gap beside the vehicle. The truck's tailgate stands close to the dock, so its boxes break on the
// dock instead. The bed is cleared after each throw, so that the vehicle stays and every throw meets the
// bare tailgate.
TEST_F(LoaderOnDesktop, ABoxThatClipsATailgateLandsInTheBedOrFallsOnAndBreaks) {
    struct Tailgate {
        int goal;
        double outside; // its face towards the dock
        double top;
        bool gap_at_the_dock;
    };
    for (const Tailgate tailgate :
         {Tailgate{0, 540, 318, false}, Tailgate{1, 583, 364, true}, Tailgate{2, 608, 358, true}}) {
        SCOPED_TRACE(testing::Message() << "goal vehicle " << tailgate.goal);
        start(Difficulty::low, true);
        pilot.set("loyal_inter", 0);
        for (int sent = 0; sent < tailgate.goal; ++sent) {
            ASSERT_NO_FATAL_FAILURE(ready());
            pilot.key(Key::x, true);
            pilot.key(Key::x, false);
            ASSERT_TRUE(pilot.step_until([&] { return state().loaded_car_num == sent + 1; }, seconds(20)));
        }
        int dropped_past = 0;
        int landed = 0;
        for (double length = 60; length <= 150; length += 3) {
            SCOPED_TRACE(testing::Message() << "pull " << length);
            ASSERT_NO_FATAL_FAILURE(ready());
            const int scolded = pilot.count_logged(sound, "snd_loader_prorab_evil");
            pull(length);
            Handle<obj_loaderBox> thrown;
            ASSERT_TRUE(pilot.step_until(
                [&] {
                    for (obj_loaderBox& box : pilot.world().all<obj_loaderBox>())
                        thrown = box;
                    return bool(thrown);
                },
                seconds(1)));
            // Steps in a row on which the box, below the tailgate's top and on the dock's side of it, did
            // not come down by a pixel.
            int in_gap = 0;
            int stopped = 0;
            int longest_stop = 0;
            double was = 0;
            pilot.step_until(
                [&] {
                    if (!thrown)
                        return true;
                    if (thrown->position.x < tailgate.outside && thrown->position.y > tailgate.top) {
                        stopped = in_gap > 0 && thrown->position.y - was < 1 ? stopped + 1 : 0;
                        longest_stop = std::max(longest_stop, stopped);
                        ++in_gap;
                        was = thrown->position.y;
                    }
                    return false;
                },
                seconds(5));
            if (in_gap > 0) {
                ++dropped_past;
                EXPECT_LE(longest_stop, 3) << "it stopped in the gap";
                EXPECT_FALSE(thrown) << "it rests at " << thrown->position.x << ", " << thrown->position.y;
                EXPECT_EQ(pilot.count_logged(sound, "snd_loader_prorab_evil"), scolded + 1);
            } else if (thrown) {
                EXPECT_TRUE(in_rectangle(rectangle_for_check, thrown->position))
                    << thrown->position.x << ", " << thrown->position.y;
                ++landed;
            }
            for (obj_loaderBox& box : pilot.world().all<obj_loaderBox>())
                box.remove();
            pilot.step();
        }
        EXPECT_GT(landed, 0);
        if (tailgate.gap_at_the_dock) {
            EXPECT_GT(dropped_past, 0) << "no pull clipped the tailgate";
        }
    }
}

// The strongest throws, on hard and at the top of the assisted window, come down on the truck's load guard
// under the foreman's lookout. Its top slopes to the bed, so they drop back onto the bed and lie there: none
// is kicked up over the cab past the foreman, and none comes to rest by him or on his lookout.
TEST_F(Loader, AFullPullDropsOffTheTrucksLoadGuardOntoItsBedNeverByTheForeman) {
    for (const Difficulty difficulty : {Difficulty::hard, Difficulty::medium}) {
        SCOPED_TRACE(int(difficulty));
        start(difficulty);
        for (const double length : {220.0, 400.0}) {
            SCOPED_TRACE(length);
            ASSERT_NO_FATAL_FAILURE(ready());
            const int broken = loader().all_destroyed_boxes_counter;
            pull(length);
            ASSERT_TRUE(pilot.step_until([&] { return pilot.world().exists<obj_loaderBox>(); }, seconds(1)));
            obj_loaderBox* thrown = nullptr;
            for (obj_loaderBox& box : pilot.world().all<obj_loaderBox>())
                thrown = &box;
            const Handle<obj_loaderBox> box = *thrown;
            double farthest = 0;
            pilot.step_until(
                [&] {
                    if (!box)
                        return true;
                    farthest = std::max(farthest, box->position.x);
                    return box->played_box_landing && box->physics().speed() < 0.05;
                },
                seconds(6));
            ASSERT_TRUE(box) << "it broke";
            EXPECT_EQ(loader().all_destroyed_boxes_counter, broken);
            EXPECT_LT(farthest, 880) << "it went on over the cab";
            EXPECT_TRUE(in_rectangle(rectangle_for_check, box->position));
            EXPECT_FALSE(box->box().overlaps(pilot.world().first<obj_Loader_prorab>()->box()))
                << box->position.x << ", " << box->position.y;
            EXPECT_GT(box->box().top, 266) << "it lies above the guard";
        }
    }
}

// A throw that flies on over the bed meets the vehicle's body beyond it, as drawn, and slides off its front
// in sight: no box passes into the truck's or the pickup's cab or the walking tractor's engine, nor drops
// behind them, and none is held by the foreman's lookout. Strong pulls with a sideways drag, as a child's
// finger drifts, and straight ones.
TEST_F(LoaderOnDesktop, NoThrowPassesIntoOrBehindTheBodyOfAGoalVehicle) {
    struct Case {
        int goal;
        Rect body; ///< the drawn cab or engine at the stop, a little inside its outline
        /// The top of the drawn cab, a little inside its outline, which a box sliding over the cab would
        /// pass behind.
        std::vector<Rect> roof;
    };
    const Case cases[] = {
        {0, Rect::between({886, 300}, {1050, 495}), {Rect::between({882, 281}, {1010, 300})}},
        {1, Rect::between({810, 336}, {918, 400}), {Rect::between({809, 325}, {888, 340})}},
        {2, Rect::between({872, 380}, {970, 465}), {}},
    };
    struct Pull {
        double sideways, length;
    };
    // A finger that drifts back towards the dock as it pulls, at every strength, and straight ones.
    std::vector<Pull> pulls;
    for (const double length : {185.0, 200.0, 222.0, 259.0, 280.0, 296.0, 333.0, 360.0, 388.0, 420.0, 462.0})
        pulls.push_back({-83, length});
    for (const double length : {200.0, 280.0, 360.0, 380.0, 420.0})
        pulls.push_back({0, length});
    // The foreman's lookout and its struts, over the vehicles' fronts beyond the truck's load guard: drawn
    // behind a flying box, and never a place where one is held.
    const Rect lookout = Rect::between({872, 180}, {990, 300});
    for (const Case& c : cases) {
        SCOPED_TRACE(c.goal);
        start(Difficulty::hard, true);
        pilot.set("loyal_inter", 0);
        for (int sent = 0; sent < c.goal; ++sent) {
            ASSERT_NO_FATAL_FAILURE(ready());
            pilot.key(Key::x, true);
            pilot.key(Key::x, false);
            ASSERT_TRUE(pilot.step_until([&] { return state().loaded_car_num == sent + 1; }, seconds(20)));
        }
        for (const Pull& pull : pulls) {
            SCOPED_TRACE(testing::Message() << "pull " << pull.length << " sideways " << pull.sideways);
            ASSERT_NO_FATAL_FAILURE(ready());
            ASSERT_EQ(state().loaded_car_num, c.goal);
            const Vec2 from{400, 250};
            pilot.drag(from, from + Vec2{pull.sideways, pull.length}, 12);
            bool inside = false;
            Vec2 where;
            int steps = 0;
            int held = 0, longest_held = 0;
            Vec2 held_at;
            int hidden = 0, longest_hidden = 0;
            Vec2 hidden_at;
            pilot.step_until(
                [&] {
                    // The box leaves the platform only at the top of the lift.
                    bool moving = ++steps < 60;
                    bool caught = false;
                    bool behind = false;
                    for (obj_loaderBox& box : pilot.world().all<obj_loaderBox>()) {
                        // The corners of its face, turned as it is drawn.
                        const Vec2 half = box.size() / 2 - Vec2{3, 3}; // what may touch an outline
                        for (const Vec2 corner : {Vec2{-1, -1}, Vec2{1, -1}, Vec2{1, 1}, Vec2{-1, 1}})
                            for (const Rect& part : c.roof)
                                if (part.contains(
                                        box.position +
                                        rotated(Vec2{corner.x * half.x, corner.y * half.y}, box.angle))) {
                                    behind = true;
                                    hidden_at = box.position;
                                }
                        moving = moving || !box.played_box_landing || box.physics().speed() >= 0.05;
                        if (lookout.contains(box.position) && box.physics().speed() < 1) {
                            caught = true;
                            held_at = box.position;
                        }
                        if (!inside && c.body.contains(box.position)) {
                            inside = true;
                            where = box.position;
                        }
                    }
                    held = caught ? held + 1 : 0;
                    longest_held = std::max(longest_held, held);
                    hidden = behind ? hidden + 1 : 0;
                    longest_hidden = std::max(longest_hidden, hidden);
                    return !moving;
                },
                seconds(8));
            EXPECT_FALSE(inside) << where.x << ", " << where.y;
            EXPECT_LE(longest_held, 3) << "held by the lookout at " << held_at.x << ", " << held_at.y;
            EXPECT_LE(longest_hidden, 3) << "behind the cab's roof at " << hidden_at.x << ", " << hidden_at.y;
        }
    }
}

// The driver's helmet shows above the post beside him: a long throw over the empty trailer comes down on
// his head, breaks there and knocks him, and the foreman scolds rather than praise it.
// The trailer's front post keeps the load off the driver, but a throw high over it still comes down on him.
TEST_F(LoaderOnDesktop, AThrowOverTheTrailerBreaksOnTheDriversHead) {
    ASSERT_NO_FATAL_FAILURE(start_at_the_walking_tractor());
    pull(192);
    const auto car = [&] { return pilot.world().first<obj_goalCar>(); };
    bool punched = false;
    ASSERT_TRUE(pilot.step_until(
        [&] {
            punched = punched || car()->skeleton().animation() == "punch";
            return loader().all_destroyed_boxes_counter == 1;
        },
        seconds(4)));
    pilot.step();
    punched = punched || car()->skeleton().animation() == "punch";
    EXPECT_TRUE(punched);
    EXPECT_EQ(pilot.count_logged(sound, "snd_punch_of_head"), 1);
    EXPECT_EQ(pilot.world().first<obj_Loader_prorab>()->skeleton().animation(), "action_wrong");
    EXPECT_FALSE(pilot.world().exists<obj_loaderBox>());
    EXPECT_TRUE(pilot.world().exists<obj_loaderBoxPart>());
    // He settles back to his idle once the knock is over.
    EXPECT_TRUE(pilot.step_until([&] { return car()->skeleton().animation() == "idle_1"; }, seconds(5)));
}

TEST(LoaderPile, TheModelChildLoadsPastAPileThatThrowsItsBoxesBack) {
    // A hard truckload, nine boxes in: one leans on the tailgate and two stand crooked above it. A throw at
    // the low gap beside them meets their face and bounces back onto the dock, each time alike.
    struct Lying {
        Vec2 at;
        double angle;
    };
    const Lying pile[] = {{{769, 369}, 0},         {{699.5, 369}, 0},       {{627.3, 369}, 0},
                          {{568.6, 358.6}, 30.6},  {{780.9, 326.6}, 0},     {{704.9, 326.6}, 0},
                          {{658.7, 321.8}, -90.5}, {{597.6, 313.8}, -33.1}, {{620.8, 269.9}, -11}};
    for (const std::uint64_t seed : {1u, 2u, 3u, 4u}) {
        SCOPED_TRACE(seed);
        Pilot pilot({.services_file = example_services(), .seed = seed});
        pilot.go_to(rm_new_menu);
        pilot.step(seconds(12));
        pilot.set("dif_lvl", int(Difficulty::hard));
        pilot.go_to(rm_loader, Vehicle::loader);
        const auto loader = [&pilot] { return pilot.world().first<obj_loaderCar>(); };
        ASSERT_TRUE(pilot.step_until(
            [&] { return loader() && loader()->check_all() && loader()->held_box(); }, seconds(30)));
        for (const Lying& lying : pile) {
            auto& box = pilot.world().create<obj_loaderBox>(lying.at, -5);
            box.set_sprite(spr_box_7);
            box.scale = uniform(obj_loaderBox::scl);
            box.is_pulled = true;
            box.set_up();
            box.physics().set_rotation(-lying.angle);
        }
        pilot.step(seconds(1));
        ASSERT_EQ(count_boxes_in_rectangle(pilot.world(), rectangle_for_check), 9);

        // The child finds another way onto the pile, as it does in any truckload of throws that do not
        // all land, rather than breaking box after box the same way.
        int broken_in_a_row = 0, most_in_a_row = 0, broken_before = 0;
        bool lifting = false;
        EXPECT_TRUE(pilot.play_until(
            [&] {
                const obj_loaderCar* now = loader();
                if (now->lift != 0 && !lifting) {
                    const int broken = now->all_destroyed_boxes_counter -
                                       std::exchange(broken_before, now->all_destroyed_boxes_counter);
                    broken_in_a_row = broken > 0 ? broken_in_a_row + broken : 0;
                    most_in_a_row = std::max(most_in_a_row, broken_in_a_row);
                }
                lifting = now->lift != 0;
                return pilot.game().state().loaded_car_num > 0;
            },
            seconds(150)));
        EXPECT_LT(most_in_a_row, 8);
        EXPECT_THAT(pilot.missing(), IsEmpty());
    }
}

TEST(LoaderPile, OnEndlessHardThePickupsTenBoxesPileUpUnderTheModelChild) {
    // The short bed takes its ten boxes, the later ones staying on the pile rather than bouncing off its
    // face throw after throw: timed from the pickup's stop to its leaving, in both cycles.
    constexpr Vec2 displays[] = {{1024, 768}, {1280, 720}, {2400, 1080}};
    for (std::uint64_t seed = 1; seed <= 12; ++seed) {
        SCOPED_TRACE(seed);
        Pilot pilot({.display = displays[seed % 3], .services_file = example_services(), .seed = seed});
        pilot.go_to(rm_new_menu);
        pilot.step(seconds(12));
        pilot.set("dif_lvl", int(Difficulty::hard));
        pilot.go_to(rm_loader, Vehicle::loader, true);
        std::vector<int> pickups;
        int standing = -1;
        ASSERT_TRUE(pilot.play_until(
            [&] {
                const auto* loader = pilot.world().first<obj_loaderCar>();
                const bool at_pickup = pilot.game().state().loaded_car_num == 1;
                if (at_pickup && standing < 0 && loader && loader->check_all())
                    standing = 0;
                if (standing >= 0 && at_pickup)
                    ++standing;
                if (standing >= 0 && !at_pickup)
                    pickups.push_back(std::exchange(standing, -1));
                return pickups.size() == 2 || standing > seconds(120);
            },
            seconds(900)));
        EXPECT_THAT(pickups, testing::ElementsAre(testing::Le(seconds(120)), testing::Le(seconds(120))));
        EXPECT_THAT(pilot.missing(), IsEmpty());
    }
}

// On endless hard the model child lays the truck's seventeen boxes in rows of six on its bed: once the hold
// has let the truck go, most of them lie flat in its three lowest rows. The walking tractor's six stay clear
// of the driver, held off him by the trailer's post.
TEST(LoaderPile, OnEndlessHardTheTruckIsLoadedInRowsAndTheTractorClearOfItsDriver) {
    constexpr Vec2 displays[] = {{1024, 768}, {1280, 720}, {2400, 1080}};
    constexpr double bed_floor = 390, box_height = 36;
    constexpr Rect driver_head = Rect::between({779, 351}, {823, 395});
    for (std::uint64_t seed = 1; seed <= 6; ++seed) {
        SCOPED_TRACE(seed);
        Pilot pilot({.display = displays[seed % 3], .services_file = example_services(), .seed = seed});
        pilot.go_to(rm_new_menu);
        pilot.step(seconds(12));
        pilot.set("dif_lvl", int(Difficulty::hard));
        pilot.go_to(rm_loader, Vehicle::loader, true);
        bool truck_checked = false;
        int load = 0, laid = 0;
        int over_driver = 0;
        ASSERT_TRUE(pilot.play_until(
            [&] {
                const int goal = pilot.game().state().loaded_car_num;
                const auto* car = pilot.world().first<obj_goalCar>();
                if (goal == 0 && !truck_checked && car && car->finish) {
                    truck_checked = true;
                    for (obj_loaderBox& box : pilot.world().all<obj_loaderBox>())
                        if (in_rectangle(::rectangle_for_check, box.position)) {
                            const double a = std::fmod(std::abs(box.angle), 90.0);
                            const bool flat = std::min(a, 90 - a) < 8;
                            const bool low = box.box().top >= bed_floor - 3 * box_height - 8;
                            ++load;
                            laid += flat && low;
                        }
                }
                if (goal == 2 && car && !car->start && !car->finish)
                    for (obj_loaderBox& box : pilot.world().all<obj_loaderBox>())
                        if (box.physics().speed() < 1 && box.box().overlaps(driver_head))
                            ++over_driver;
                return truck_checked && goal == 0 &&
                       pilot.world().first<obj_loaderCar>()->counter_goalCar > 3;
            },
            seconds(900)));
        EXPECT_GE(load, 17);
        EXPECT_GE(laid, load * 2 / 3) << "most of the load lies flat in three rows";
        EXPECT_EQ(over_driver, 0);
        EXPECT_THAT(pilot.missing(), IsEmpty());
    }
}

TEST_F(Loader, EndlessModeCyclesTheVehiclesTwiceWithoutGrowing) {
    start(Difficulty::low, true);
    std::vector<Sprite> seen;
    std::vector<int> breaks_before; // the goal vehicle that comes after each advertising break
    bool in_break = false;
    int entities_after_first_cycle = 0;
    // Bodies and pictures made at run time, each time a vehicle comes: the second cycle holds no more than
    // the first.
    std::vector<int> bodies, sprites;
    ASSERT_TRUE(pilot.play_until(
        [&] {
            const bool curtain = pilot.world().exists<obj_scr_transition_inter>();
            if (curtain && !in_break)
                breaks_before.push_back(state().loaded_car_num);
            in_break = curtain;
            const auto* car = pilot.world().first<obj_goalCar>();
            if (car && (seen.empty() || !(seen.back() == car->sprite()))) {
                seen.push_back(car->sprite());
                bodies.push_back(pilot.world().physics().body_count());
                sprites.push_back(pilot.game().graphics().sprites().owned_count());
                if (seen.size() == 4)
                    entities_after_first_cycle = pilot.world().count<Entity>();
            }
            return seen.size() == 7;
        },
        seconds(900)));
    EXPECT_EQ(pilot.scene(), rm_loader);
    for (std::size_t i = 0; i + 3 < seen.size(); ++i)
        EXPECT_EQ(seen[i], seen[i + 3]);
    EXPECT_LE(pilot.world().count<Entity>(), entities_after_first_cycle + 10);
    for (std::size_t i = 0; i + 3 < bodies.size(); ++i) {
        SCOPED_TRACE(i);
        EXPECT_LE(bodies[i + 3], bodies[i] + 6)
            << "the same vehicle's colliders, and one box's pieces at most";
        EXPECT_EQ(sprites[i + 3], sprites[i]);
    }
    EXPECT_FALSE(pilot.world().exists<obj_progressBar>());
    // Only the pickup's departure brings a break, once in each of the two cycles.
    EXPECT_THAT(breaks_before, testing::ElementsAre(2, 2));
}

} // namespace
