#include "frame/developer/test_menu.h"
#include "minigames/roller_race/decor.h"
#include "minigames/roller_race/roller.h"
#include "minigames/roller_race/roller_race.h"
#include "minigames/roller_race/runner.h"
#include "pilot/pilot.h"
#include "platform/graphics/image.h"
#include "platform/skeleton/skeleton.h"
#include "vehicles/hill_noise.h"

#include <gmock/gmock.h>

#include <cmath>
#include <numbers>

namespace {

using testing::IsEmpty;

class RollerRace : public testing::Test {
protected:
    explicit RollerRace(Vec2 display = {1280, 720})
        : pilot({.device = DeviceKind::desktop, .display = display}) {}

    void TearDown() override { EXPECT_THAT(pilot.missing(), IsEmpty()); }

    void start() {
        pilot.go_to(rm_RollerGame);
        pilot.step(2);
    }
    obj_MGRaceMain& race() { return *pilot.world().first<obj_MGRaceMain>(); }
    obj_dumDrv& runner() { return *race().dum; }
    std::vector<obj_roadPart*> pieces() {
        std::vector<obj_roadPart*> found;
        for (obj_roadPart& piece : pilot.world().all<obj_roadPart>())
            found.push_back(&piece);
        return found;
    }
    obj_roadPart* piece_under(double x) {
        return pilot.world().first<obj_roadPart>([x](const obj_roadPart& it) {
            return it.position.x <= x && x < it.position.x + obj_roadPart::width;
        });
    }
    /// Moves the runner to `x` at once, and lets the road catch up.
    void put_runner_at(double x) {
        runner().position.x = x;
        pilot.step(2);
    }
    void release(Key key) {
        pilot.key(key, true);
        pilot.step();
        pilot.key(key, false);
        pilot.step();
    }

    Pilot pilot;
};

double road_height(std::uint64_t seed, int g, double top = 100) {
    return nx_noise(g, 15, top, 300, seed) + nx_noise(g, 10, -100, 100, seed) + nx_noise(g, 4, -25, 25, seed);
}

/// A view wide enough for a whole grass strip.
class WideRollerRace : public RollerRace {
protected:
    WideRollerRace() : RollerRace({2400, 1080}) {}
};

TEST_F(WideRollerRace, AStripLaysItsGrassOverAllFivePiecesItSpansAndTheGroundAlwaysShowsItsOutline) {
    start();
    pilot.game().state().debug = false;
    const double shown = pilot.game().device().display.x;
    const auto on_screen = [&](double x) {
        const double at = pilot.on_display({x, 0}).x;
        return at > 0 && at < shown;
    };
    obj_roadPart* owner = nullptr;
    for (obj_roadPart* piece : pieces())
        if (piece->bgReady && on_screen(piece->position.x - obj_roadPart::width / 2) &&
            on_screen(piece->position.x + obj_roadPart::width / 2))
            owner = piece;
    ASSERT_NE(owner, nullptr);
    const Image with_grass = pilot.shot();
    owner->bgReady = false;
    const Image without = pilot.shot();
    owner->bgReady = true;
    // Over each of the five pieces the strip spans, clear of the ground's outlines: the grass lies over
    // every piece's road, its own carrier's too, so the band under the road has no gap.
    int before = 0;
    for (int i = 0; i < 5; ++i) {
        const double x = owner->position.x - 4 * obj_roadPart::width + obj_roadPart::width * (i + 0.25);
        if (!on_screen(x))
            continue;
        before += i < 4;
        const double top = (owner->bg[2 * i] + owner->bg[2 * i + 1]) / 2;
        const Vec2 at = pilot.on_display({x, top + obj_roadPart::grass_drop + 28});
        const bool same = with_grass.at(int(at.x), int(at.y)) == without.at(int(at.x), int(at.y));
        EXPECT_FALSE(same) << i;
    }
    EXPECT_GE(before, 1);
    // Every ground stretch draws its outline: a red side down from its top edge.
    const obj_phyPart& ground = *pilot.world().first<obj_phyPart>([&](const obj_phyPart& it) {
        return it.position.x > runner().position.x && on_screen(it.position.x - 2);
    });
    const Vec2 side = pilot.on_display(ground.position + Vec2{0, 70});
    bool red = false;
    for (int dx = -2; dx <= 2; ++dx)
        red |= with_grass.at(int(side.x) + dx, int(side.y)) == colours::red;
    EXPECT_TRUE(red);
}

TEST_F(RollerRace, StartsWithTenPiecesAndThirtyStreamedAndStreamsThirtyMoreOnceThreeAreBehind) {
    pilot.go_to(rm_RollerGame);
    EXPECT_EQ(pilot.world().count<obj_roadPart>(), 40);
    EXPECT_EQ(pilot.count_logged(Log::Kind::debug, "seed " + std::to_string(race().seed)), 1);
    EXPECT_LE(race().seed, 99'999'999'999u);
    pilot.step(2);
    EXPECT_EQ(pilot.world().count<obj_roadPart>(), 67);
    EXPECT_EQ(race().plat, 70);

    // The first piece left is number 3; numbers 0 to 2 were behind the runner.
    const std::vector<obj_roadPart*> road = pieces();
    const std::uint64_t seed = race().seed;
    const double level = road_height(seed, 1);
    EXPECT_DOUBLE_EQ(road.front()->position.x, 512 + 3 * 192);
    for (int i = 0; i < 7; ++i) {
        SCOPED_TRACE(i);
        EXPECT_EQ(road[i]->dig, 0);
        EXPECT_THAT(road[i]->py, testing::Each(testing::DoubleEq(level)));
    }
    // Each streamed piece takes the next two heights of the noise, and starts where the one before ends.
    for (int i = 7; i < std::ssize(road); ++i) {
        SCOPED_TRACE(i);
        const int k = i + 3;
        const int g = 1 + 2 * (k - 10);
        EXPECT_EQ(road[i]->dig, k);
        EXPECT_DOUBLE_EQ(road[i]->position.x, 512 + 192 * k);
        EXPECT_DOUBLE_EQ(road[i]->py[0], road[i - 1]->py[2]);
        EXPECT_DOUBLE_EQ(road[i]->py[1], road_height(seed, g));
        EXPECT_DOUBLE_EQ(road[i]->py[2], road_height(seed, g + 1));
        EXPECT_THAT(road[i]->py, testing::Each(testing::AllOf(testing::Ge(-25), testing::Le(425))));
    }
}

TEST_F(RollerRace, TheFirstPieceRisesOrFallsFromTheLowerFirstHeight) {
    pilot.go_to(rm_RollerGame);
    const obj_roadPart& first = *pieces().front();
    EXPECT_DOUBLE_EQ(first.py[0], road_height(race().seed, 0, 150));
    EXPECT_DOUBLE_EQ(first.py[2], road_height(race().seed, 1));
}

TEST_F(RollerRace, EveryFifthPieceCarriesTheGrassOfItselfAndTheFourBefore) {
    start();
    const std::vector<obj_roadPart*> road = pieces();
    const obj_roadPart* last_carrier = nullptr;
    for (int i = 0; i < std::ssize(road); ++i) {
        const obj_roadPart& piece = *road[i];
        SCOPED_TRACE(piece.position.x);
        // Pieces 0 to 2 are gone, so the carriers are those whose number is 4 modulo 5.
        ASSERT_EQ(piece.bgReady, (i + 3) % 5 == 4);
        if (!piece.bgReady)
            continue;
        ASSERT_EQ(piece.bg.size(), 11u);
        if (last_carrier) {
            EXPECT_DOUBLE_EQ(piece.bg.front(), last_carrier->bg.back());
        }
        // The strip runs along the road, 50 below it, from four pieces back to its own right edge.
        EXPECT_DOUBLE_EQ(piece.bgbuf.front().position.x, piece.position.x - 768);
        EXPECT_DOUBLE_EQ(piece.bgbuf[20].position.x, piece.position.x + 192);
        EXPECT_DOUBLE_EQ(piece.bgbuf[20].position.y, piece.py[2] + 50);
        if (i >= 4) {
            EXPECT_DOUBLE_EQ(piece.bgbuf[2].position.y, road[i - 4]->py[1] + 50);
        }
        last_carrier = &piece;
    }
}

TEST_F(RollerRace, TheRoadStripJoinsItsNeighboursAndTheGroundLiesUnderIt) {
    start();
    const std::vector<obj_roadPart*> road = pieces();
    for (int i = 1; i < std::ssize(road); ++i) {
        const obj_roadPart& piece = *road[i];
        EXPECT_EQ(piece.vbuf[0].position, road[i - 1]->vbuf[4].position);
        EXPECT_DOUBLE_EQ(piece.vbuf[1].position.y - piece.vbuf[0].position.y, 1200);
        for (int column = 0; column < 2; ++column) {
            const obj_phyPart& segment = *piece.dest[column];
            EXPECT_EQ(segment.position, (Vec2{piece.position.x + 96 * column, piece.py[column] + 36}));
            EXPECT_DOUBLE_EQ(segment.pr, piece.py[column + 1] + 36);
        }
        const Vec2 chord{192, piece.py[2] - piece.py[0]};
        EXPECT_NEAR(piece.dy, chord.y / length(chord), 1e-12);
    }
}

TEST_F(RollerRace, AGroundSegmentSlopesFromItsLeftTopToItsRightTopAndIsLevelBelow) {
    start();
    auto& segment = pilot.world().create<obj_phyPart>({40000, 0});
    segment.pr = 20;
    segment.build_fixture();
    const auto solid = [&](double x, double y) {
        return segment.body.overlaps(Rect::around(segment.position + Vec2{x, y}, {0.5, 0.5}));
    };
    EXPECT_FALSE(solid(48, 8));
    EXPECT_TRUE(solid(48, 12));
    EXPECT_FALSE(solid(94, 18));
    EXPECT_TRUE(solid(94, 21));
    EXPECT_TRUE(solid(94, 139));
    EXPECT_TRUE(solid(2, 139));
    EXPECT_FALSE(solid(48, 143));
}

TEST_F(RollerRace, PiecesFarAheadAreHiddenAndThoseBehindGoWithTheirGround) {
    start();
    pilot.step(); // the pieces streamed last have had their first step
    const double x = runner().position.x;
    for (obj_roadPart* piece : pieces())
        EXPECT_EQ(piece->visible, piece->position.x - x <= 1840) << piece->position.x;

    obj_roadPart& behind = *piece_under(x - 300);
    const Handle<obj_phyPart> ground = behind.dest[0];
    const Handle<obj_roadPart> kept = behind;
    put_runner_at(behind.position.x + 513);
    EXPECT_FALSE(kept);
    EXPECT_FALSE(ground);
    EXPECT_LT(pilot.world().count<obj_roadPart>(), 70);
}

TEST_F(RollerRace, TheRoadStaysUnderTheRollerWhileItDrivesBehindTheRunnerUntilItFallsFarBack) {
    start();
    obj_MGroller& roller = *race().roller;
    const double from = roller.position.x;
    for (Frames frame = 0; frame < seconds(20); ++frame) {
        runner().position.x = std::max(runner().position.x, roller.position.x + 900);
        pilot.step();
        const obj_roadPart* under = piece_under(roller.position.x);
        ASSERT_TRUE(under) << frame;
        ASSERT_LT(roller.position.y, under->surface_at(roller.position.x)) << frame;
    }
    EXPECT_GT(roller.position.x - from, 1000);
    EXPECT_LT(pilot.world().count<obj_roadPart>(), 70);

    // Left further back than that, it no longer holds the road: the road ahead of the runner comes first.
    put_runner_at(roller.position.x + obj_roadPart::roller_kept_within + obj_roadPart::left_behind + 200);
    EXPECT_FALSE(piece_under(roller.position.x));
    EXPECT_TRUE(piece_under(runner().position.x));
}

TEST_F(RollerRace, KeyDClosesTheRoadWithFourteenLevelPiecesAndNothingMoreIsStreamed) {
    // The runner at 3000, and where the closing piece is the fourth after the last to carry grass.
    for (const double runner_x : {3000.0, 512 + 192 * 18 + 96 - 1440.0}) {
        SCOPED_TRACE(runner_x);
        start();
        put_runner_at(runner_x);
        obj_roadPart& closing = *piece_under(runner_x + 1440);
        const Handle<obj_roadPart> kept = closing;
        const Handle<obj_phyPart> ground = closing.dest[1];
        const double x = closing.position.x;
        const double end = closing.py[2];
        release(Key::d);

        EXPECT_TRUE(race().finish);
        ASSERT_TRUE(kept);
        EXPECT_FALSE(ground);
        EXPECT_TRUE(kept->roadReady);
        std::vector<obj_roadPart*> after;
        for (obj_roadPart* piece : pieces())
            if (piece->position.x > x)
                after.push_back(piece);
        ASSERT_EQ(after.size(), 14u);
        for (int i = 0; i < 14; ++i) {
            EXPECT_DOUBLE_EQ(after[i]->position.x, x + 192 * (i + 1));
            EXPECT_THAT(after[i]->py, testing::Each(testing::DoubleEq(end)));
            EXPECT_TRUE(after[i]->dest[0]);
        }
        // The grass under the level road follows the heights that stand there, to the road's end.
        EXPECT_TRUE(after.back()->bgReady);
        EXPECT_TRUE(after.back()->road_end);
        for (obj_roadPart* piece : after)
            if (piece->bgReady)
                for (int i = 0; i < 11; ++i) {
                    const double at = piece->bgbuf[2 * i].position.x;
                    const obj_roadPart* under = piece_under(at - 1);
                    ASSERT_TRUE(under);
                    const double along = at - under->position.x;
                    const double height = along <= 96 ? std::lerp(under->py[0], under->py[1], along / 96)
                                                      : std::lerp(under->py[1], under->py[2], along / 96 - 1);
                    EXPECT_NEAR(piece->bgbuf[2 * i].position.y, height + 50, 1e-9) << at;
                }

        // With no roller behind to keep the road, the pieces passed go, and none come in their place.
        race().roller->remove();
        const int left = pilot.world().count<obj_roadPart>();
        put_runner_at(x);
        EXPECT_LT(pilot.world().count<obj_roadPart>(), left);
        EXPECT_EQ(race().plat, 70);
    }
}

TEST_F(RollerRace, ClosingWithNoRoadAtTheLineOnlyStopsTheStreaming) {
    start();
    const int before = pilot.world().count<obj_roadPart>();
    runner().position.x = -10000;
    race().close_road();
    EXPECT_TRUE(race().finish);
    EXPECT_EQ(pilot.world().count<obj_roadPart>(), before);
}

TEST_F(RollerRace, AJumpRisesOneHundredAndTwentyInFifteenFramesAndLandsOnTheThirtyFirst) {
    start();
    pilot.step(30); // settled on the level start
    obj_dumDrv& figure = runner();
    const double ground = figure.position.y;
    ASSERT_EQ(figure.state, obj_dumDrv::on_road);
    figure.jump();
    std::vector<double> rise;
    for (int frame = 1; frame <= 31; ++frame) {
        pilot.step();
        rise.push_back(ground - figure.position.y);
    }
    EXPECT_DOUBLE_EQ(rise[14], 120);
    EXPECT_DOUBLE_EQ(rise[15], 120);
    EXPECT_GT(rise[29], 0);
    EXPECT_DOUBLE_EQ(rise[30], 0);
    EXPECT_EQ(figure.state, obj_dumDrv::on_road);
    EXPECT_DOUBLE_EQ(figure.frame_speed, 1);

    // A second jump at the top starts a new rise from there; a third does nothing.
    figure.jump();
    EXPECT_EQ(figure.state, obj_dumDrv::jumping);
    pilot.step(15);
    figure.jump();
    EXPECT_EQ(figure.state, obj_dumDrv::double_jumping);
    EXPECT_DOUBLE_EQ(figure.imp, -15);
    pilot.step();
    EXPECT_DOUBLE_EQ(ground - figure.position.y, 135);
    figure.jump();
    EXPECT_DOUBLE_EQ(figure.imp, -14);
}

TEST_F(RollerRace, SpaceJumpsAndTheArrowsMoveTheRunner) {
    start();
    pilot.step(30);
    obj_dumDrv& figure = runner();
    const double x = figure.position.x;
    release(Key::space);
    EXPECT_EQ(figure.state, obj_dumDrv::jumping);
    pilot.key(Key::right, true);
    pilot.step(10);
    pilot.key(Key::right, false);
    pilot.step();
    EXPECT_DOUBLE_EQ(figure.position.x, x + 10 * 20);
    pilot.key(Key::left, true);
    pilot.step(5);
    pilot.key(Key::left, false);
    pilot.step();
    EXPECT_DOUBLE_EQ(figure.position.x, x + 5 * 20);
    release(Key::f);
    EXPECT_GE(figure.drop_prt.count(), 20);
}

TEST_F(RollerRace, OnASlopeTheRunnerTurnsTwoDegreesAFrameTheShorterWay) {
    start();
    obj_dumDrv& figure = runner();
    obj_roadPart* under = piece_under(figure.position.x);
    const struct {
        double slope; // degrees, upwards
        std::vector<double> angles;
    } cases[] = {{-9, {-2, -4, -6, -8, -10, 351}}, {5, {2, 4, 5, 5}}};
    for (const auto& row : cases) {
        SCOPED_TRACE(row.slope);
        for (obj_roadPart* piece : pieces())
            piece->dy = -std::tan(row.slope * std::numbers::pi / 180);
        figure.angle = 0;
        for (const double expected : row.angles) {
            pilot.step();
            EXPECT_NEAR(figure.angle, expected, 1e-9);
        }
    }
    EXPECT_TRUE(under);
}

TEST_F(RollerRace, TheRunnerTakesItsHeightFromThePiecesUnderItsFrontAndBack) {
    start();
    for (int place = 0; place < 30; ++place) {
        put_runner_at(runner().position.x + 61);
        const obj_dumDrv& figure = runner();
        SCOPED_TRACE(figure.position.x);
        for (const Vec2 contact : {figure.f0, figure.f1}) {
            const obj_roadPart* under = piece_under(contact.x);
            ASSERT_TRUE(under);
            EXPECT_NEAR(contact.y, under->surface_at(contact.x), 1e-9);
        }
        EXPECT_DOUBLE_EQ(figure.position.y, (figure.f0.y + figure.f1.y) / 2 + 20);
    }
}

TEST_F(RollerRace, OffTheRoadToTheLeftTheRunnerKeepsItsContactsAndHeight) {
    start();
    pilot.step(10);
    obj_dumDrv& figure = runner();
    const Vec2 f0 = figure.f0;
    const double y = figure.position.y;
    figure.position.x = -5000;
    pilot.step(3);
    EXPECT_EQ(figure.f0, f0);
    EXPECT_DOUBLE_EQ(figure.position.y, y);
}

TEST_F(RollerRace, TheRunnerTakesAPickupAndPassesABarrier) {
    start();
    obj_dumDrv& figure = runner();
    auto& pickup = pilot.world().create<obj_pigItem>(figure.position);
    pickup.set_sprite(figure.sprite());
    const Handle<obj_pigItem> item = pickup;
    const Handle<obj_barrier> barrier = pilot.world().create<obj_barrier>(figure.position);
    const double x = figure.position.x;
    pilot.step();
    EXPECT_FALSE(item);
    EXPECT_TRUE(barrier);
    EXPECT_DOUBLE_EQ(figure.position.x, x);
}

TEST_F(RollerRace, TheCameraSettlesWithTheRunnerLeftOfAndBelowItsMiddle) {
    start();
    pilot.step(seconds(2));
    const Camera& camera = pilot.world().camera;
    const Vec2 middle = camera.corner + camera.size / 2;
    EXPECT_NEAR(runner().position.x - middle.x, -250, 0.01);
    EXPECT_NEAR(runner().position.y - middle.y, 150, 0.01);
    EXPECT_EQ((Vec2{pilot.game().state().cam0x, pilot.game().state().cam0y}), camera.corner);
}

TEST_F(RollerRace, CloudsKeepTheirPlaceOnTheScreenAndComeBackFromTheRight) {
    start();
    pilot.step(seconds(1));
    int clouds = 0;
    for (obj_dumCloud& cloud : pilot.world().all<obj_dumCloud>()) {
        ++clouds;
        EXPECT_GE(cloud.position.x + 720, runner().position.x - 30);
    }
    EXPECT_EQ(clouds, 24);
    obj_dumCloud& cloud = *pilot.world().first<obj_dumCloud>();
    const double start_x = cloud.start_position.x;
    put_runner_at(runner().position.x + 4000);
    EXPECT_GT(cloud.start_position.x, start_x + 1440);
}

TEST_F(RollerRace, HillsFollowPartOfTheCameraAndComeRoundAgain) {
    start();
    auto& far = pilot.world().create<obj_firstHill>({0, 500});
    auto& near = pilot.world().create<obj_pigHill>({0, 500});
    pilot.step();
    const Vec2 camera = pilot.world().camera.corner;
    EXPECT_EQ(far.position, (Vec2{0, 500} + camera * 0.4));
    EXPECT_NEAR(near.position.x, camera.x * 0.5, 1e-9);
    // 1400 and 1024 behind the runner, they move on by 2880, and the near ones by up to 200 more.
    put_runner_at(far.position.x + 3000);
    EXPECT_DOUBLE_EQ(far.start_position.x, 2880);
    EXPECT_GE(near.start_position.x, 2880);
    EXPECT_LE(near.start_position.x, 3080);
    EXPECT_LE(std::abs(near.ysh), 50);
}

TEST_F(RollerRace, TheRollerDrivesRightAlongTheRoadOnItsWheels) {
    start();
    obj_MGroller& roller = *race().roller;
    EXPECT_DOUBLE_EQ(roller.scale.x, -1);
    ASSERT_TRUE(roller.frontWheel && roller.backWheel);
    EXPECT_GT(roller.frontWheel->position.x, roller.backWheel->position.x);
    pilot.step(seconds(2));
    const double x = roller.position.x;
    pilot.step(seconds(4));
    EXPECT_GT(roller.position.x, x + 100);
    // It rests on the road's line, 36 below the drawn road, on both wheels.
    for (const obj_rWheel* wheel : {roller.frontWheel.get(), roller.backWheel.get()}) {
        const obj_roadPart* under = piece_under(wheel->position.x);
        ASSERT_TRUE(under);
        EXPECT_NEAR(wheel->position.y + 50, under->surface_at(wheel->position.x) + 36, 8);
    }
}

// The race opens on both: the roller putters beside the runner, then pulls away slowly enough to be watched.
TEST_F(RollerRace, TheRollerSetsOffInSightOfTheStandingRunner) {
    start();
    const obj_MGroller& roller = *race().roller;
    const double from = roller.position.x;
    pilot.step(seconds(1));
    EXPECT_NEAR(roller.position.x, from, 5) << "it stands a moment first";
    for (Frames frame = 0; frame < seconds(3); ++frame) {
        pilot.step();
        ASSERT_LT(roller.box().left, pilot.world().camera.view().right) << frame;
    }
    EXPECT_GT(roller.position.x, from + 100) << "and then it goes";
}

TEST_F(RollerRace, OverHillAndDaleTheRollerKeepsToItsWheelsAndABriskPaceBelowTheRunners) {
    start();
    obj_MGroller& roller = *race().roller;
    const double from = roller.position.x;
    double fastest = 0;
    double most_tilt = 0;
    // Its picture's drum and back wheel go up and down with the springs, so that both stand on the road.
    const auto drawn = [&](std::string_view bone, const obj_rWheel& wheel) {
        return roller.skeleton().bone_position(bone, roller.placement()) - wheel.position;
    };
    const double back_wheel_above = length(drawn("roller/wheel_back", *roller.backWheel));
    for (Frames frame = 0; frame < seconds(30); ++frame) {
        // The runner keeps beside it, so that the road stays under it.
        runner().position.x = std::max(runner().position.x, roller.position.x - 160);
        pilot.step();
        fastest = std::max(fastest, roller.body.speed());
        most_tilt = std::max(most_tilt, std::abs(std::remainder(roller.angle, 360)));
        ASSERT_LT(length(drawn("roller/drum", *roller.frontWheel)), 1.5) << frame;
        ASSERT_NEAR(length(drawn("roller/wheel_back", *roller.backWheel)), back_wheel_above, 1.5) << frame;
    }
    EXPECT_LT(fastest, obj_dumDrv::key_run);
    EXPECT_LT(most_tilt, 60);
    // Half a minute at 5 units a frame or more: it neither stalls on a hill nor stands on its tail.
    EXPECT_GT(roller.position.x - from, seconds(30) * 5.0);
}

TEST_F(RollerRace, WhileTheRunnerStandsTheRollerRestsBeforeTheEndOfTheRoadLaidAndGoesOnWhenItComes) {
    start();
    obj_MGroller& roller = *race().roller;
    const auto road_end = [&] {
        double end = 0;
        for (const obj_roadPart* piece : pieces())
            end = std::max(end, piece->position.x + obj_roadPart::width);
        return end;
    };
    const auto on_the_road = [&] {
        const obj_roadPart* under = piece_under(roller.position.x);
        return under && roller.position.y < under->surface_at(roller.position.x);
    };
    // Long enough to drive past the whole road laid at the start.
    pilot.step(seconds(40));
    EXPECT_TRUE(on_the_road());
    EXPECT_LT(roller.position.x, road_end() - obj_MGroller::stop_before_gap + obj_roadPart::width / 2);
    EXPECT_LT(roller.body.speed(), 0.5);

    // The runner comes on, the road grows ahead of it, and the roller drives on over the new road.
    const double rested_at = roller.position.x;
    for (Frames frame = 0; frame < seconds(10); ++frame) {
        runner().position.x = std::max(runner().position.x, roller.position.x - 160);
        pilot.step();
        ASSERT_TRUE(on_the_road()) << frame;
    }
    EXPECT_GT(roller.position.x, rested_at + 1000);
}

TEST_F(RollerRace, TheLevelBarEasesInWhatIsAddedAndLocksWhenFull) {
    start();
    auto& bar = pilot.world().create<obj_prog_race>({200, 60});
    bar.progressAdd = 0.4;
    pilot.step();
    EXPECT_GT(bar.progress, 0);
    EXPECT_LT(bar.progress, 0.4);
    pilot.step(19);
    EXPECT_DOUBLE_EQ(bar.progress, 0.4);
    bar.progressAdd = 0.9;
    pilot.step(20);
    EXPECT_DOUBLE_EQ(bar.progress, 1);
    pilot.step();
    EXPECT_TRUE(bar.locked);
    bar.progressAdd = -0.5;
    pilot.step(20);
    EXPECT_DOUBLE_EQ(bar.progress, 1);
}

TEST_F(RollerRace, TheBackKeyLeadsBackToTheDevelopersMenu) {
    pilot.go_to(rm_menu);
    pilot.tap(*pilot.world().first<JumpButton>(
        [](const JumpButton& it) { return it.row().type == "obj_btn_roller"; }));
    ASSERT_TRUE(pilot.settle_in(rm_RollerGame, seconds(2)));
    pilot.toddler_stays = true;
    pilot.mash(seconds(5));
    ASSERT_TRUE(pilot.world().exists<obj_MGRaceMain>());
    pilot.press(Key::back);
    EXPECT_TRUE(pilot.settle_in(rm_menu, seconds(1)));
}

class RollerRaceOnEveryDisplay : public RollerRace, public testing::WithParamInterface<Vec2> {
protected:
    RollerRaceOnEveryDisplay() : RollerRace(GetParam()) {}
};

TEST_P(RollerRaceOnEveryDisplay,
       TheChildRacesTheRollerLeapsItAtRestAndRunsOnToTheRoadBlockFromTheDevelopersMenu) {
    pilot.go_to(rm_menu);
    const JumpButton* button = pilot.world().first<JumpButton>(
        [](const JumpButton& it) { return it.row().type == "obj_btn_roller"; });
    ASSERT_TRUE(button);
    pilot.tap(*button);
    ASSERT_TRUE(pilot.settle_in(rm_RollerGame, seconds(2)));

    bool closed = false;
    bool double_jumped = false;
    int frames_open = 0;
    int roller_shown = 0;
    double furthest_beyond_end = -1e9;
    int most_pieces = 0;
    int roller_off_road = 0;
    int roller_cut = 0;
    int roller_lost_in_leap = 0;
    int leapt_over = 0;
    int ran_through = 0;
    bool at_the_road_block = false;
    bool roller_at_the_finish = false;
    const auto at_rest = [](const obj_MGRaceMain& race) {
        return race.finish && race.roller && race.roller->body.speed() < 0.5;
    };
    int hidden_at_rest = -1;
    // The road under the roller keeps this much of itself in the picture.
    constexpr double road_in_sight = 40;
    pilot.after_frame = [&] {
        const auto* race = pilot.world().first<obj_MGRaceMain>();
        if (!race || !race->dum)
            return;
        if (!race->finish && race->roller) {
            ++frames_open;
            const Rect view = pilot.world().camera.view();
            roller_shown += race->roller->box().overlaps(view) && race->dum->box().overlaps(view);
        }
        // The camera follows the runner up, but a jump beside the rolling roller does not take its drum out
        // of the bottom of the picture, and a leap over it at rest keeps its top in sight.
        if (race->roller && race->dum->state != obj_dumDrv::on_road) {
            const Rect view = pilot.world().camera.view();
            const Rect roller = race->roller->box();
            const bool beside = roller.right > view.left && roller.left < view.right;
            if (at_rest(*race))
                roller_lost_in_leap += beside && roller.top + road_in_sight > view.bottom;
            else
                roller_cut += beside && roller.bottom + road_in_sight > view.bottom;
        }
        // At rest, the runner goes over the roller in the air and never through it on the road.
        if (at_rest(*race)) {
            const Rect roller = race->roller->box();
            const Rect runner = race->dum->box();
            if (runner.right > roller.left && runner.left < roller.right)
                ++(race->dum->state == obj_dumDrv::on_road ? ran_through : leapt_over);
        }
        // The roller stays on the road from start to end: the runner running on never takes its ground.
        if (race->roller &&
            race->roller->position.x > race->dum->position.x - obj_roadPart::roller_kept_within)
            roller_off_road +=
                !pilot.world().first<obj_roadPart>([x = race->roller->position.x](const auto& it) {
                    return it.position.x <= x && x < it.position.x + obj_roadPart::width;
                });
        closed |= race->finish;
        // It ends the race at the road block, short of it, with the road under it and the block in sight.
        if (race->finish) {
            const obj_roadPart* last = nullptr;
            for (const obj_roadPart& piece : pilot.world().all<obj_roadPart>())
                if (!last || piece.position.x > last->position.x)
                    last = &piece;
            const double to_block = last->position.x + obj_roadPart::width - race->dum->position.x;
            at_the_road_block = race->dum->box().overlaps(pilot.world().camera.view()) && to_block > 0 &&
                                to_block < obj_roadPart::width;
            // Over the piece where the road was closed and on to the finish, the roller rests in the picture.
            roller_at_the_finish =
                at_the_road_block && race->roller &&
                race->roller->box().overlaps(pilot.world().camera.view()) &&
                race->roller->position.x > last->position.x - obj_MGroller::closed_road_rest;
        }
        // Where the roller comes to rest, it stands in front of no onlooker.
        if (race->finish && race->roller) {
            const Rect roller = race->roller->box();
            hidden_at_rest = 0;
            for (const RaceOnlookers& group : pilot.world().all<RaceOnlookers>())
                for (const std::string_view fan : RaceOnlookers::fans) {
                    const double x = group.skeleton().bone_position(fan, group.placement()).x;
                    hidden_at_rest += x > roller.left && x < roller.right;
                }
        }
        double_jumped |= !at_rest(*race) && race->dum->state == obj_dumDrv::double_jumping;
        most_pieces = std::max(most_pieces, pilot.world().count<obj_roadPart>());
        if (race->finish)
            for (const obj_roadPart& piece : pilot.world().all<obj_roadPart>())
                furthest_beyond_end = std::max(furthest_beyond_end, race->dum->position.x - piece.position.x);
    };
    EXPECT_TRUE(pilot.play(seconds(90), rm_menu));
    // Until the road is closed, the child runs beside the roller, and both stay in the picture.
    EXPECT_GT(roller_shown, 0.9 * frames_open);
    EXPECT_TRUE(closed);
    EXPECT_EQ(roller_off_road, 0);
    EXPECT_EQ(roller_cut, 0);
    // Beside the rolling roller it jumps twice in a row only where the picture is tall enough to keep the
    // road in it.
    EXPECT_EQ(double_jumped, GetParam().y / GetParam().x > 0.7);
    EXPECT_LT(most_pieces, 70);
    EXPECT_GE(furthest_beyond_end, 0);
    EXPECT_GT(leapt_over, 0);
    EXPECT_EQ(ran_through, 0);
    EXPECT_EQ(roller_lost_in_leap, 0);
    EXPECT_TRUE(at_the_road_block);
    EXPECT_TRUE(roller_at_the_finish);
    EXPECT_EQ(hidden_at_rest, 0);
}

INSTANTIATE_TEST_SUITE_P(Displays, RollerRaceOnEveryDisplay,
                         testing::Values(Vec2{1024, 768}, Vec2{1280, 720}, Vec2{2400, 1080}));

} // namespace
