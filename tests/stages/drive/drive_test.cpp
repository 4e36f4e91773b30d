/*
 * Plays whole races in the drive stage and checks the vehicle, the props, the controls, the levels
 * and the ways out of the scene. The parameterised tests run once for each vehicle that
 * every_vehicle() lists, while the others pick the vehicles that suit their case. A test usually
 * starts a race, puts the world into the state it needs, and then either steps frames with fingers
 * held down or lets the simulated child play. Waits are counted in frames and have a limit, so a
 * race that gets stuck fails its test.
 */
#include "frame/ads/ad_break.h"
#include "frame/dialogs/home_button.h"
#include "platform/device/window.h"
#include "platform/physics/physics.h"
#include "stages/drive/cars/spares.h"
#include "stages/drive/drive_game.h"
#include "stages/drive/gadgets/shutters.h"
#include "stages/drive/hud/level_bar.h"
#include "stages/drive/hud/progress_star.h"
#include "stages/drive/props/debris.h"
#include "stages/drive/scenery/extras.h"
#include "stages/drive/track/ground.h"
#include "vehicles/race_progress.h"

#include "assets/vehicles/props.h"

using testing::IsEmpty;

class DriveEachVehicle : public testing::TestWithParam<Vehicle> {};
INSTANTIATE_TEST_SUITE_P(Drive, DriveEachVehicle, every_vehicle());

TEST_P(DriveEachVehicle, ModelChildReachesTheNextStage) {
    DriveGame game;
    for (int difficulty = 0; difficulty < 3; ++difficulty) {
        game.start_story(GetParam(), difficulty);
        // The number of log entries that entering the race left serves as the unit. Each later
        // milestone must leave just as many, so the test holds however many entries one event
        // produces.
        const int per_event = game.events(R"("race":"enter")");
        ASSERT_TRUE(game.play(seconds(180), rm_action));
        EXPECT_EQ(game.game().state().tran_progress[GetParam()], 3);
        EXPECT_GT(per_event, 0);
        for (const char* step : {"start_move", "crush_first", "finish_cross"})
            EXPECT_EQ(game.events(step), per_event) << step;
        EXPECT_THAT(game.missing(), IsEmpty());
    }
}

TEST_P(DriveEachVehicle, AcceleratorAloneReachesTheFinish) {
    DriveGame game({.seed = 5});
    game.start_story(GetParam());
    game.hold_accelerator();
    EXPECT_TRUE(game.step_until([&] { return game.control().finished(); }, seconds(300)));
    EXPECT_EQ(game.car().recovery.restores, 0);
}

TEST_P(DriveEachVehicle, ToolBurstsWhatStandsBeforeIt) {
    DriveGame game;
    game.start_story(GetParam());
    // The prop is destroyed during the test, so it is held by a handle, which then turns false; a
    // reference would dangle.
    const Handle<obj_box1> crate = game.put_prop(spr_box1, 15);
    game.step(10);
    ASSERT_TRUE(crate);
    game.hold_action();
    ASSERT_TRUE(game.step_until([&] { return !crate; }, seconds(4)));
    EXPECT_EQ(game.world().count<obj_climbPart>(), 7);
    // This is a story race. The house in the endless race below does give stars.
    EXPECT_FALSE(game.world().exists<obj_pr_star>());
}

TEST_P(DriveEachVehicle, HouseTakesThreeHitsAndGivesThreeStars) {
    DriveGame game;
    game.start_endless(GetParam());
    const Handle<obj_box1> house = game.put_prop(spr_house, 100);
    // The first wait ends at the first hit, while the house still stands and its counter can be
    // read. The second asks the handle alone, because by then the house may be gone.
    ASSERT_TRUE(game.play_until([&] { return house->hitts < 3; }, seconds(5)));
    ASSERT_TRUE(game.play_until([&] { return !house; }, seconds(10)));
    EXPECT_EQ(game.world().count<obj_climbPart>(), 94);
    EXPECT_EQ(game.world().count<obj_pr_star>(), 3);
}

// The loader's and the tractor's tosses go up over the vehicle's back, and so are drawn behind it.
TEST(Drive, TossedPropFliesBehindTheVehicle) {
    for (const Vehicle vehicle : {Vehicle::loader, Vehicle::tractor}) {
        DriveGame game;
        game.start_story(vehicle);
        const Handle<obj_box1> crate = game.put_prop(spr_box1, 15);
        game.step(10);
        ASSERT_TRUE(crate);
        // A greater depth is drawn further back. The resting crate is in front of the vehicle, and
        // the same crate must have moved behind it once it is in flight.
        EXPECT_LT(crate->depth, game.car().depth);
        game.hold_action();
        // The handle is tested first because the crate may be gone before it is ever seen in
        // flight.
        ASSERT_TRUE(game.step_until([&] { return crate && crate->in_flight(); }, seconds(2))) << int(vehicle);
        EXPECT_GT(crate->depth, game.car().depth) << int(vehicle);
    }
}

// A toss is a hop over the tool, not a launch: the prop stays near the vehicle and is soon back down.
TEST(Drive, TossedPropHopsAndFallsBackSoon) {
    for (const Vehicle vehicle : {Vehicle::loader, Vehicle::tractor}) {
        DriveGame game;
        game.start_story(vehicle);
        const Handle<obj_box1> crate = game.put_prop(spr_box1, 15);
        game.step(10);
        ASSERT_TRUE(crate);
        game.hold_action();
        ASSERT_TRUE(game.step_until([&] { return crate && crate->in_flight(); }, seconds(2))) << int(vehicle);
        // y grows downwards, so the highest point of the flight is the smallest y.
        double highest = crate->position.y;
        int aloft = 0;
        // Counts frames from the first one in flight until the crate is gone. The limit of three
        // seconds only stops the loop; the checks below demand that the crate has really gone, and
        // in less than 1.2 seconds.
        for (; crate && aloft < seconds(3); ++aloft) {
            highest = std::min(highest, crate->position.y);
            game.step();
        }
        EXPECT_FALSE(crate) << int(vehicle);
        EXPECT_LT(aloft, seconds(1.2)) << int(vehicle);
        EXPECT_GT(highest, game.car().box().top - 200) << int(vehicle);
    }
}

// A crack puffs dust from every part, but never so much that the cracks it shows are hidden under it.
TEST(Drive, CrackPuffsDustFromEveryPartAndStaysThin) {
    DriveGame game;
    game.start_endless(Vehicle::truck);
    for (const auto& [sprite, dust] : {std::pair{spr_antenna, 110}, {spr_house, 188}}) {
        obj_box1& prop = game.put_prop(sprite, 600);
        EXPECT_TRUE(prop.take_hit());
        EXPECT_EQ(prop.dust_count(), dust);
        // The next prop is placed at the same gap, so this one has to make room.
        prop.erase();
        game.step();
    }
}

TEST(Drive, ChildFinishesWhatAToddlerLeaves) {
    for (int seed = 1; seed <= 4; ++seed) {
        DriveGame game({.seed = std::uint64_t(seed)});
        // Seeds 1 to 4 also choose the vehicles at indices 0 to 3, so each run has another vehicle
        // as well as other random input.
        game.start_story(vehicle_at(seed - 1));
        // Without its home button the race cannot be left by a stray tap while the screen is being
        // mashed.
        game.world().remove_all<obj_home_btn>();
        game.play(seconds(10));
        game.mash(seconds(40));
        EXPECT_TRUE(game.play(seconds(200), rm_action)) << seed;
    }
}

// A finger's whole reach on each control lies inside the screen, on the shapes of the usual displays.
TEST(Drive, ControlsStayWhollyOnTheScreen) {
    for (const Vec2 display : {Vec2{1024, 768}, Vec2{1280, 720}, Vec2{2400, 1080}}) {
        DriveGame game({.display = display});
        game.start_story(Vehicle::truck);
        // The vehicle drives for six seconds before the check, so the controls are measured
        // against a camera that has had time to move, and not just where they were first placed.
        game.hold_accelerator();
        game.step(seconds(6));
        const Camera& camera = game.world().camera;
        // The controls' boxes are in world coordinates, so they are compared with the camera's
        // rectangle in the world and not with the display's size.
        const Rect view = Rect::at(camera.corner, camera.size);
        for (const obj_raceUI& control : game.world().all<obj_raceUI>()) {
            const Rect box = control.box();
            EXPECT_TRUE(box.left >= view.left && box.right <= view.right && box.top >= view.top &&
                        box.bottom <= view.bottom)
                << display.x << "x" << display.y;
        }
    }
}

TEST(Drive, HomeLeavesAtAnyMoment) {
    DriveGame game;
    for (const bool at_finish : {false, true}) {
        game.start_story(Vehicle::truck, 0);
        // In the first round at_finish is false, so the condition can never hold and the child
        // simply plays for the full nine seconds. In the second, play stops at the frame where the
        // ending reads 12, with the finish already under way.
        game.play_until([&] { return at_finish && game.control().ending == 12; },
                        seconds(at_finish ? 120 : 9));
        game.down(3, game.on_display(game.world().first<obj_home_btn>()->position));
        game.step(2);
        game.up(3);
        EXPECT_TRUE(game.settle_in(rm_new_menu));
        EXPECT_EQ(game.game().state().tran_progress[Vehicle::truck], 2);
        // Leaving the race must also take every physics body with it, or bodies would pile up from
        // one race to the next.
        EXPECT_EQ(game.world().physics().body_count(), 0);
    }
}

TEST(Drive, AcceleratorIsHintedAtAndLetsGoWhenTheFingerSlidesOff) {
    DriveGame game;
    game.start_story(Vehicle::tractor);
    // Stops three frames short of six seconds. The five steps further down then end two frames
    // past it, so the hint has to appear within that narrow span.
    game.step(seconds(6) - 3);
    EXPECT_FALSE(game.world().exists<obj_help_hand>());
    game.step(5);
    EXPECT_TRUE(game.world().exists<obj_help_hand>());
    EXPECT_EQ(game.count_logged(Log::Kind::voice, "race_task2"), 1);

    game.hold_accelerator();
    EXPECT_FALSE(game.world().exists<obj_help_hand>());
    game.step(10);
    const double speed = game.car().gear.hull.speed();
    // The finger moves without being lifted. Sliding off the pedal must release it just as lifting
    // would, and so the vehicle slows down.
    game.move(0, {600, 300});
    game.step(20);
    EXPECT_LT(game.car().gear.hull.speed(), speed);
}

TEST(Drive, UpsideDownVehicleIsRightedAndTheRoadCleared) {
    DriveGame game;
    game.start_story(Vehicle::truck);
    const Handle<obj_box1> crate = game.put_prop(spr_box1, 300);
    // A tilt of 180 lays the vehicle on its back, 30 above its old place so that it does not start
    // inside the road.
    game.car().gear.place(game.car().position - Vec2{0, 30}, 180);
    // The vehicle gets time to right itself: nothing may happen in the first 88 frames, and the
    // rescue must come within the 40 after them.
    game.step(88);
    EXPECT_EQ(game.car().recovery.restores, 0);
    game.step(40);
    EXPECT_NEAR(game.car().gear.tilt(), 0, 3);
    EXPECT_FALSE(crate);
    // The crate went because the road was cleared, which must not be reported as the child's first
    // crushed prop.
    EXPECT_EQ(game.events("crush_first"), 0);
}

TEST(Drive, VehicleThatDroppedThroughTheRoadIsPutBackOnIt) {
    DriveGame game;
    game.start_story(Vehicle::mulcher);
    const Vec2 start = game.car().position;
    // A larger y is lower, so this puts the vehicle 300 beneath its start.
    game.car().gear.place(start + Vec2{0, 300}, 0);
    game.step(seconds(4));
    EXPECT_EQ(game.car().recovery.restores, 1);
    EXPECT_TRUE(game.car().gear.on_track());
    EXPECT_LT(distance(game.car().position, start), piece_width);
}

TEST(Drive, VehicleStaysPutAtTheFinishHoweverLongTheWait) {
    DriveGame game;
    game.start_story(Vehicle::loader);
    // Set by hand, this brings on the finish without a drive to it. The value is twice the time
    // stepped below, and a vehicle standing still that long must not be taken for a stuck one.
    game.control().ending = seconds(20);
    game.step(seconds(10));
    EXPECT_GT(game.events("finish_cross"), 0);
    EXPECT_EQ(game.car().recovery.restores, 0);
}

TEST(Drive, UnusedThingsAreSafeToPlace) {
    DriveGame game;
    game.start_story(Vehicle::crane);
    World& world = game.world();
    world.create<obj_wheel_coll_group_two>({}, 0, Vehicle::loader);
    for (int index = 0; index < playable_vehicle_count; ++index)
        world.create<obj_car_two_collision>({}, 0, vehicle_at(index));
    world.create<obj_pickup>({2000, 0});
    world.create<obj_decFrontBush>();
    world.create<obj_temp_drawer>();
    world.first<obj_smoke>()->puff();
    const obj_shutter& unpaired = world.create<obj_shutter>({3000, -500}, 0, obj_shutter::End::exit);
    const obj_raceDec& pedal = world.create<obj_raceDec>({}, -600);
    game.game().state().debug = true;
    game.step();
    game.down(0, game.on_display(pedal.box().centre()));
    game.step(seconds(2));
    EXPECT_LT(game.car().position.x, 300);
    EXPECT_NEAR(unpaired.body.rotation(), 140, 0.01);
    EXPECT_THAT(game.missing(), IsEmpty());
}

TEST(DriveLevels, TenStarsGainALevelThatLasts) {
    DriveGame game;
    game.start_endless(Vehicle::loader);
    for (int star = 0; star < 10; ++star) {
        // Checked before each star is added, the last time after nine of them, so the level can
        // only come from the tenth.
        EXPECT_EQ(game.events("gain"), 0);
        game.world().create<obj_pr_star>({500, 400});
        // Gives each star time to be counted before the next one appears.
        game.step(25);
    }
    game.step(seconds(3));
    EXPECT_EQ(game.world().first<obj_pr_race>()->current_lvl, 2);
    EXPECT_GT(game.events(R"("level_2":"gain")"), 0);
    EXPECT_TRUE(game.world().first<obj_ground>([](const obj_ground& piece) { return piece.levelUP; }));

    // Starting the game again shows that the level was saved and did not just live in memory.
    game.restart();
    game.go_to(rm_game, Vehicle::loader, true);
    EXPECT_EQ(load_car_progress(game.game(), Vehicle::loader), 2);
}

TEST(DriveLevels, AdvertisingBreakInMidAirResumesTheFlight) {
    DriveGame game({.services_file = executable_folder() + "/services.example.json"});
    game.start_endless(Vehicle::truck);
    const Handle<obj_car> car = game.car();
    // The break has to be due before the gate is reached, since the gate is what the test uses to
    // set it off.
    ASSERT_TRUE(game.step_until([&] { return ad_break_due(game.game()); }));
    game.hold_accelerator();
    game.control().reach_gate();
    // Puts the vehicle back into the air at the same speed on every frame, so that it is in
    // mid-flight whenever the suspension comes. The frame limit ends the loop if it never does.
    while (!car->suspended() && game.game().frame_number() < seconds(120)) {
        car->gear.place({512, -200}, 0);
        car->gear.set_velocity({10, -5});
        game.step();
    }
    ASSERT_TRUE(game.step_until([&] { return game.game().state().is_inter_visible; }));
    const Vec2 frozen = car->position;
    game.step(seconds(8));
    EXPECT_EQ(car->position, frozen);

    ASSERT_TRUE(game.play_until([&] { return car->active(); }, seconds(20)));
    // The sideways speed of 10 given before the break must still be there, so the flight carries
    // on and does not restart from rest.
    EXPECT_NEAR(car->gear.hull.velocity().x, 10, 1);
    EXPECT_TRUE(game.play_until([&] { return car->position.x > 4000; }, seconds(20)));
    EXPECT_EQ(car->recovery.restores, 0);
}
