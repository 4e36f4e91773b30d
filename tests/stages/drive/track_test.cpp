/*
 * Checks the generated road and the gadgets that stand on it, from the terrain's noise up to full
 * drives over bridges, boards and tunnels. The first tests pin down generated numbers and layouts,
 * so a change in the generator shows up there before it upsets the drives. The others either let
 * the simulated child play up to a gadget or place the vehicle just before it, then follow the
 * vehicle frame by frame. Heights are compared throughout with y growing downwards, so a positive
 * difference from the road means below it.
 */
#include "frame/effects/balloon.h"
#include "stages/drive/drive_game.h"
#include "stages/drive/gadgets/balance_board.h"
#include "stages/drive/gadgets/beam_bridge.h"
#include "stages/drive/gadgets/bonus.h"
#include "stages/drive/gadgets/rope_bridge.h"
#include "stages/drive/gadgets/shutters.h"
#include "stages/drive/track/ground.h"
#include "stages/drive/track/tunnel.h"

#include "assets/stages/drive.h"

// The same seed must give the same road for ever, so these values are pinned almost to the last
// digit. The two endless cases share seed 7 and differ only in their second argument, which shows
// that it changes the terrain too.
TEST(DriveTerrain, NoiseGivesTheKnownHeights) {
    EXPECT_DOUBLE_EQ(noise(0, 98'765'432'109), -0.2817909838631749);
    EXPECT_DOUBLE_EQ(noise(1, 1), 0.29363288078457117);
    EXPECT_NEAR(Terrain::story(7).rv, 372.1059529413469, 1e-9);
    EXPECT_NEAR(Terrain::endless(7, 1).rv, 399.0235636024736, 1e-9);
    EXPECT_NEAR(Terrain::endless(7, 8).rv, 564.3746005208232, 1e-9);
}

TEST(DriveTrack, StoryFitsVehicleAndDifficulty) {
    // One expected layout: the vehicle and difficulty, then the road's length in pieces and how
    // many beams and bonuses it holds.
    struct Row {
        Vehicle vehicle;
        int difficulty, length, beams, bonuses;
    };
    DriveGame game;
    for (const Row row : {Row{Vehicle::loader, 0, 155, 0, 4},
                          {Vehicle::roller, 2, 240, 0, 0},
                          {Vehicle::truck, 0, 135, 13, 6},
                          {Vehicle::air_platform, 2, 210, 26, 4},
                          {Vehicle::tractor, 5, 70, 0, 0}}) {
        game.start_story(row.vehicle, row.difficulty);
        // The finish stands four pieces before the road's end: a road of 155 pieces has it at
        // piece 151.
        EXPECT_EQ(game.control().finish_position_x, piece_x(row.length - 4));
        EXPECT_EQ(game.world().count<obj_beam>(), row.beams);
        EXPECT_EQ(game.world().count<obj_bonus>(), row.bonuses);
    }
}

TEST(DriveTrack, WallKeepsTheVehicleOnWhatIsLeftOfTheRoad) {
    DriveGame game;
    game.start_story(Vehicle::truck);
    game.play_until([&] { return game.car().position.x > 15000; }, seconds(90));
    ASSERT_EQ(game.world().count<obj_climbWall>(), 1);
    const obj_climbWall& wall = *game.world().first<obj_climbWall>();
    // The wall follows the vehicle at no more than the distance behind which road is dropped, so
    // the vehicle cannot roll back to where there is none.
    EXPECT_GT(wall.position.x, game.car().position.x - left_behind_distance);
    // The wall must also reach the road's surface at its own x, or there would be a gap to slip
    // through beneath it.
    EXPECT_TRUE(wall.contains(
        {wall.position.x, ground_at(game.world(), wall.position.x)->road_line(wall.position.x)}));
}

TEST(DriveGadgets, BoardThrowsTheVehicleThroughItsStars) {
    DriveGame game;
    game.start_endless(Vehicle::roller, 2);
    ASSERT_TRUE(game.play_until([&] { return game.car().its_pushed(); }, seconds(300)));
    const int stars = game.world().count<obj_star_race>();
    // Within 30 frames of the throw the vehicle must be almost upside down, which shows that it
    // really turns over and is not merely lifted.
    EXPECT_TRUE(game.play_until([&] { return std::abs(game.car().gear.tilt()) > 170; }, 30));
    game.play(seconds(3));
    // Counted from the moment of the throw: at least five of the stars must have been collected by
    // the end of the flight.
    EXPECT_LE(game.world().count<obj_star_race>(), stars - 5);
    EXPECT_EQ(game.car().recovery.restores, 0);
}

// Wherever the board stands and whatever it throws, the somersault is done before the vehicle comes
// down on its wheels, and the road beneath it stays in view.
TEST(DriveGadgets, BoardThrowLandsOnTheWheelsNearTheRoad) {
    for (const Vehicle vehicle : {Vehicle::mulcher, Vehicle::destroyer, Vehicle::truck, Vehicle::air_platform,
                                  Vehicle::loader, Vehicle::tractor, Vehicle::roller}) {
        int throws = 0;
        // Tries up to eight seeds but stops after four throws. The count checked at the end keeps
        // the test from passing when too few roads had a board.
        for (std::uint64_t seed = 1; seed <= 8 && throws < 4; ++seed) {
            DriveGame game({.display = {1280, 720}, .seed = seed});
            game.start_endless(vehicle, 2);
            game.hold_accelerator();
            // Only a board more than 1500 ahead will do, because the vehicle is then set down 700
            // before it and must not be moved backwards.
            const auto ahead = [&](const obj_rot_panel& board) {
                return board.box().left > game.car().position.x + 1500;
            };
            // Not every road has a board soon enough, and then the next seed is tried.
            if (!game.step_until([&] { return game.world().first<obj_rot_panel>(ahead) != nullptr; },
                                 seconds(120)))
                continue;
            obj_rot_panel& board = *game.world().first<obj_rot_panel>(ahead);
            const double before = board.box().left - 700;
            // Set down 150 above the road, so that it drops onto it and does not start inside it.
            game.car().gear.place({before, ground_at(game.world(), before)->road_line(before) - 150}, 0);
            // Readies the board directly, so the throw does not depend on anyone tapping its
            // button in time.
            board.button_pushed = true;
            ASSERT_TRUE(game.step_until([&] { return game.car().its_pushed(); }, seconds(10)))
                << seed << " " << index_of(vehicle);
            ++throws;
            // The greatest distance of the road below the bottom edge of the view. With the
            // camera's corner at 0, a height of 720 and the road at 700 it is -20, still in view;
            // a single frame above zero fails the check.
            double farthest_below_view = -1e9;
            const bool landed = game.play_until(
                [&] {
                    const Camera& camera = game.world().camera;
                    const double x = game.car().position.x;
                    // There may be no ground under the vehicle at some x, and such a frame is left
                    // out of the measure.
                    if (const obj_ground* beneath = ground_at(game.world(), x))
                        farthest_below_view = std::max(
                            farthest_below_view, beneath->road_line(x) - camera.corner.y - camera.size.y);
                    // Both conditions are needed: the vehicle may still touch the road in the
                    // first frames of the throw, so being on the track does not alone mean that it
                    // has landed.
                    return !game.car().its_pushed() && game.car().gear.on_track();
                },
                seconds(4));
            ASSERT_TRUE(landed) << seed << " " << index_of(vehicle);
            EXPECT_LT(std::abs(game.car().gear.tilt()), 30) << seed << " " << index_of(vehicle);
            EXPECT_LT(farthest_below_view, 0) << seed << " " << index_of(vehicle);
            game.play(seconds(3));
            EXPECT_EQ(game.car().recovery.restores, 0);
        }
        EXPECT_EQ(throws, 4) << index_of(vehicle);
    }
}

TEST(DriveTrack, FinishAndGateAreSafeToDriveWhileTheSceneIsTornDown) {
    DriveGame game;
    game.start_story(Vehicle::truck);
    // With the control gone, every piece of road is marked as both finish and level gate. Driving
    // over them must neither fail nor hold the vehicle up.
    game.control().remove();
    game.step();
    for (obj_ground& piece : game.world().all<obj_ground>())
        piece.finish = piece.levelUP = true;
    game.hold_accelerator();
    game.step(seconds(2));
    EXPECT_GT(game.car().position.x, 300);
}

TEST(DriveGadgets, RopeBridgeHangsItsPlanksInAChainBetweenItsPosts) {
    DriveGame game({.device = DeviceKind::desktop});
    game.start_story(Vehicle::destroyer);
    World& world = game.world();
    std::vector<obj_rope_stoika*> posts;
    for (obj_rope_stoika& post : world.all<obj_rope_stoika>())
        posts.push_back(&post);
    ASSERT_GE(posts.size(), 2u);
    // Picks out the planks between the first two posts, which make up one bridge.
    const auto on_first = [&](const Entity& piece) {
        return piece.position.x > posts[0]->position.x && piece.position.x < posts[1]->position.x;
    };
    int planks = 0, joints = 0, last_planks = 0;
    for (obj_rope_wood_plate& plank : world.all<obj_rope_wood_plate>())
        if (on_first(plank)) {
            ++planks;
            joints += int(plank.joints.size());
            last_planks += !plank.next_plate;
        }
    EXPECT_EQ(planks, 14);
    // A chain has one joint more than it has planks: 14 planks need 13 joints between them and one
    // to the post at each end.
    EXPECT_EQ(joints, planks + 1);
    EXPECT_EQ(last_planks, 1);
    EXPECT_EQ(posts[0]->scale.x, 1);
    // The far post is the near one mirrored.
    EXPECT_EQ(posts[1]->scale.x, -1);
    EXPECT_EQ(posts[1]->holm_sprite, spr_grass_lock);

    obj_rope_wood_plate& plank = *world.first<obj_rope_wood_plate>();
    const std::size_t held_by = plank.joints.size();
    // Neither of these kinds fits this post and plank. Each call must return false, leave the
    // plank's joints as they were and log one message.
    EXPECT_FALSE(set_joint_bridge(*posts[0], plank, 3));
    EXPECT_FALSE(set_joint_bridge(*posts[0], plank, 2));
    EXPECT_EQ(plank.joints.size(), held_by);
    EXPECT_EQ(game.count_logged(Log::Kind::debug, "Type joint attach not found"), 2);
}

TEST(DriveGadgets, FallIntoTheJumpOpensTheRoadBelow) {
    DriveGame game;
    game.start_story(Vehicle::truck);
    const obj_beam_sensor& sensor = *game.world().first<obj_beam_sensor>();
    // Starts 520 past the sensor and 200 above it, so the vehicle falls into the gap without
    // having jumped.
    game.car().gear.place(sensor.position + Vec2{520, -200}, 0);
    game.step(seconds(2));
    EXPECT_TRUE(sensor.is_collided);
    game.hold_accelerator();
    const double beyond = sensor.position.x + 4000;
    EXPECT_TRUE(game.step_until([&] { return game.car().position.x > beyond; }, seconds(20)));
    EXPECT_EQ(game.car().recovery.restores, 0);
}

TEST(DriveGadgets, TappedButtonOpensTheTunnelWhichLeadsBackUp) {
    DriveGame game;
    game.start_endless(Vehicle::destroyer, 4);
    const World& world = game.world();
    // The button must be at least 200 inside the right edge of the view, so that the tap lands on
    // the screen.
    const auto button_in_view = [&] {
        const auto* button = world.first<obj_downhill_up_shtr_btn>();
        return button && button->position.x < world.camera.view().right - 200;
    };
    ASSERT_TRUE(game.play_until(button_in_view, seconds(600)));
    // A level's balloons may drift in front of the button and take the tap.
    world.remove_all<obj_popit>();
    game.down(2, game.on_display(world.first<obj_downhill_up_shtr_btn>()->position));
    game.step();
    const obj_shutter& entrance = *world.first<obj_shutter>();
    EXPECT_TRUE(entrance.is_triggered());
    // A tap only sets the shutter going; one frame later it must not be open yet.
    EXPECT_FALSE(entrance.is_open());

    const double middle = entrance.position.x + 2000;
    const double beyond = entrance.partner->position.x + 1200;
    // Positive when the vehicle is below the road's surface, as in the tunnel, and negative when
    // it is above, as in normal driving. The two checks below therefore show that it went down and
    // came back up.
    const auto depth_below_road = [&] {
        const Vec2 at = game.car().position;
        return at.y - ground_at(world, at.x)->road_line(at.x);
    };
    ASSERT_TRUE(game.play_until([&] { return game.car().position.x > middle; }, seconds(60)));
    EXPECT_GT(depth_below_road(), 0);
    ASSERT_TRUE(game.play_until([&] { return game.car().position.x > beyond; }, seconds(60)));
    EXPECT_LT(depth_below_road(), 0);
}

TEST(DriveGadgets, TappedBonusBoostsOnceItHasFlownIn) {
    DriveGame game;
    game.start_story(Vehicle::loader);
    game.tap(game.world().create<obj_bonus>(game.car().position + Vec2{600, -200}));
    // The tap is accepted while the bonus is still on its way, but the boost must wait for it to
    // arrive.
    EXPECT_FALSE(game.car().boosting());
    game.step(20);
    // The boost lasts five seconds and has only just begun after 20 frames, so a tolerance of five
    // frames is enough.
    EXPECT_NEAR(game.car().bonusAcc, seconds(5), 5);
    EXPECT_GT(game.events("tap_bonus"), 0);
    EXPECT_EQ(game.count_logged(Log::Kind::sound, "snd_nitro_boost"), 0);
}

// Only the mulcher's story road has boards. At every display, each of them throws it through its
// somersault in the air, it comes down on its wheels, and the road beneath it stays on the screen.
TEST(DriveGadgets, StoryBoardsLandUprightWithTheRoadInView) {
    for (const Vec2 display : {Vec2{1024, 768}, Vec2{1280, 720}, Vec2{2400, 1080}}) {
        DriveGame game({.display = display});
        game.start_story(Vehicle::mulcher);
        int throws = 0;
        // Each round waits for the next throw or for the finish. The flag has cleared again by the
        // time a landing is accepted, so one throw is not counted twice. Running out of time also
        // ends the loop.
        while (game.play_until([&] { return game.car().its_pushed() || game.control().finished(); },
                               seconds(120)) &&
               !game.control().finished()) {
            ++throws;
            double deepest_road = -1e9;
            const bool landed = game.play_until(
                [&] {
                    const Camera& camera = game.world().camera;
                    const double x = game.car().position.x;
                    if (const obj_ground* ground = ground_at(game.world(), x))
                        deepest_road =
                            std::max(deepest_road, ground->road_line(x) - camera.corner.y - camera.size.y);
                    return !game.car().its_pushed() && game.car().gear.on_track();
                },
                seconds(4));
            ASSERT_TRUE(landed) << display.x << " throw " << throws;
            EXPECT_LT(std::abs(game.car().gear.tilt()), 20) << display.x << " throw " << throws;
            EXPECT_LT(deepest_road, 0) << display.x << " throw " << throws;
        }
        // Without this the test would pass on a road where no board ever threw the vehicle.
        EXPECT_GE(throws, 3) << display.x;
        EXPECT_EQ(game.car().recovery.restores, 0) << display.x;
    }
}

// The camera keeps the vehicle itself in view all the way, on the beam bridges high above the ground too.
TEST(DriveTrack, CameraKeepsTheVehicleInViewOverTheBeamBridges) {
    DriveGame game({.display = {2400, 1080}});
    game.start_story(Vehicle::truck);
    // The furthest the vehicle ever gets past the top or bottom edge. With the view's top at 100
    // and the vehicle's at 150 that side gives -50; it stays below zero only if both edges held on
    // every frame.
    double worst = -1e9;
    const bool finished = game.play_until(
        [&] {
            const Rect view = game.world().camera.view();
            const Rect body = game.car().box();
            worst = std::max({worst, view.top - body.top, body.bottom - view.bottom});
            return game.control().finished();
        },
        seconds(180));
    // The measure means little unless the drive covered the whole road.
    ASSERT_TRUE(finished);
    EXPECT_LT(worst, 0);
}
