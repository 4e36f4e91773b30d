#include "assets/minigames/road_roller.h"
#include "frame/audio/voice.h"
#include "frame/dialogs/home_button.h"
#include "frame/help/help_hand.h"
#include "menus/map/story_road.h"
#include "minigames/road_roller/road_roller_game.h"
#include "minigames/road_roller/roller.h"
#include "minigames/road_roller/routes.h"
#include "minigames/road_roller/town_grid.h"
#include "minigames/road_roller/town_life.h"
#include "pilot/pilot.h"
#include "platform/graphics/graphics.h"
#include "platform/graphics/image.h"

#include <gmock/gmock.h>

#include <cmath>
#include <random>

namespace {

using testing::IsEmpty;
using enum Log::Kind;

class RoadRoller : public testing::Test {
protected:
    void TearDown() override { EXPECT_THAT(pilot.missing(), IsEmpty()); }

    RunState& state() { return pilot.game().state(); }
    obj_main_road_roller& town() { return *pilot.world().first<obj_main_road_roller>(); }
    obj_road_roller_machine& roller() { return *town().roller; }
    Vec2 tile(int index) { return town_corner + town().list_drawed_sprites.at(index).centre; }
    int last_tile() { return town().tile_count() - 1; }
    Vec2 pixel(Vec2 scene_point) { return pilot.on_display(scene_point); }

    void start(int level, bool endless = false) {
        pilot.go_to(rm_new_menu);
        state().road_roller_level = level;
        pilot.go_to(rm_minigame_road_roller, Vehicle::roller, endless);
        ASSERT_TRUE(pilot.step_until([&] { return pilot.world().exists<obj_main_road_roller>(); }));
        pilot.step(seconds(1));
    }

    /// Finger 0 from tile `from` through every tile up to `to`, a step a frame, still held at the end.
    void trace(int from, int to, int finger = 0) {
        pilot.down(finger, pixel(tile(from)));
        pilot.step();
        for (int i = from + 1; i <= to; ++i) {
            pilot.move(finger, pixel(tile(i)));
            pilot.step();
        }
    }

    Pilot pilot;
};

TEST_F(RoadRoller, ReachesTheTilesInOrderAndFailsOnAnEarlyLift) {
    start(0);
    ASSERT_EQ(town().tile_count(), 32);
    ASSERT_TRUE(pilot.step_until([&] { return !is_voice_play(pilot.game()); }, seconds(10)));
    // The roller faces along the route's first leg, to the left.
    EXPECT_NEAR(roller().direction_move, 180, 1);

    // Anywhere in the town a trace begins at the first tile; a jump ahead reaches nothing.
    pilot.down(0, pixel(tile(20)));
    pilot.step();
    EXPECT_TRUE(town().pressed);
    EXPECT_EQ(town().now_finger_n, 0);
    pilot.move(0, pixel(tile(1)));
    pilot.step();
    EXPECT_EQ(town().now_finger_n, 1);
    // Halfway between two tiles, less than 48 units from both: both are reached in one frame.
    pilot.move(0, pixel((tile(2) + tile(3)) / 2));
    pilot.step();
    EXPECT_EQ(town().now_finger_n, 3);

    for (int i = 4; i < last_tile(); ++i) {
        pilot.move(0, pixel(tile(i)));
        pilot.step();
    }
    EXPECT_EQ(town().now_finger_n, last_tile() - 1);
    // The first voice had ended, so the second was said as the finger came down.
    EXPECT_EQ(pilot.count_logged(voice, "address_roller_2"), 1);
    pilot.log.clear();
    pilot.up(0);
    pilot.step();
    EXPECT_FALSE(roller().go) << "one tile short is no route";
    EXPECT_FALSE(town().pressed);
    EXPECT_EQ(town().now_finger_n, 0);
    EXPECT_EQ(pilot.count_logged(sound, snd_road_roller_engine_end.name), 1);
    // Over a voice the wrong sound stays quiet; once all is quiet a failure sounds it.
    EXPECT_EQ(pilot.count_logged(sound, "snd_all_wrong"), 0);
    ASSERT_TRUE(pilot.step_until([&] { return !is_voice_play(pilot.game()); }, seconds(10)));
    trace(0, 5);
    pilot.up(0);
    pilot.step();
    EXPECT_EQ(pilot.count_logged(sound, "snd_all_wrong"), 1);
    EXPECT_EQ(pilot.count_logged(voice, "address_roller_2"), 0) << "said once a visit";

    trace(0, last_tile());
    pilot.up(0);
    pilot.step();
    EXPECT_TRUE(roller().go);
}

TEST_F(RoadRoller, AQuickFlickReachesOnlyTheTilesTheFingerComesNearAndTheChildGoesBack) {
    start(0);
    ASSERT_TRUE(pilot.step_until([&] { return !is_voice_play(pilot.game()); }, seconds(10)));
    // Three tiles in one frame, 144 units: the finger's place is far from the next tile, so nothing is
    // reached, whatever it passed over on its way, and no bip sounds.
    pilot.down(0, pixel(tile(0)));
    pilot.step();
    pilot.log.clear();
    pilot.move(0, pixel(tile(3)));
    pilot.step();
    EXPECT_EQ(town().now_finger_n, 0);
    EXPECT_EQ(pilot.count_logged(sound, snd_select_road_bip.name), 0);
    // Just outside 48 units of the next tile still reaches nothing; just inside reaches it.
    const Vec2 along = (tile(1) - tile(0)) / distance(tile(0), tile(1));
    pilot.move(0, pixel(tile(1) - along * 49));
    pilot.step();
    EXPECT_EQ(town().now_finger_n, 0);
    pilot.move(0, pixel(tile(1) - along * 46));
    pilot.step();
    EXPECT_EQ(town().now_finger_n, 1);
    EXPECT_EQ(pilot.count_logged(sound, snd_select_road_bip.name), 1);

    // Going back over the skipped tiles, the same finger traces on and the route is done.
    for (int i = 2; i <= last_tile(); ++i) {
        pilot.move(0, pixel(tile(i)));
        pilot.step();
    }
    EXPECT_EQ(town().now_finger_n, last_tile());
    pilot.up(0);
    pilot.step();
    EXPECT_TRUE(roller().go);
}

TEST_F(RoadRoller, AFingerThatLeapsAboutTheTownTracesNothing) {
    start(0);
    ASSERT_TRUE(pilot.step_until([&] { return !is_voice_play(pilot.game()); }, seconds(10)));
    // Held down on the first tile, then somewhere else in the town every frame, for twenty seconds: now and
    // then it lands near the next tile, but never often enough in order to trace the route whole.
    std::mt19937 random(11);
    std::uniform_real_distribution<double> across(0, 1);
    const Rect view = pilot.world().camera.view();
    pilot.down(0, pixel(tile(0)));
    pilot.step();
    for (int frame = 0; frame < 600 && !roller().go; ++frame) {
        pilot.move(0, pixel({mix(view.left, view.right, across(random)),
                             mix(view.top, view.bottom, across(random))}));
        pilot.step();
    }
    EXPECT_FALSE(roller().go);
}

TEST_F(RoadRoller, KeepsTheFirstFingerAndLetsGoByItselfAtTheEnd) {
    start(1);
    trace(0, 10);
    // A second finger neither starts the trace again nor takes it over.
    pilot.down(1, pixel(tile(25)));
    pilot.step();
    pilot.up(1);
    pilot.step();
    EXPECT_TRUE(town().pressed);
    EXPECT_EQ(town().now_finger_n, 10);

    for (int i = 11; i <= last_tile(); ++i) {
        pilot.move(0, pixel(tile(i)));
        pilot.step();
    }
    // Held on the last tile, the trace ends on the ninth frame after it was reached.
    pilot.step(7);
    EXPECT_FALSE(roller().go);
    pilot.step();
    EXPECT_TRUE(roller().go);
    EXPECT_FALSE(town().pressed);

    // While the roller rolls, a touch starts nothing, and no engine starts again.
    pilot.up(0);
    pilot.step();
    pilot.log.clear();
    pilot.down(0, pixel(tile(0)));
    pilot.step();
    EXPECT_FALSE(town().pressed);
    EXPECT_EQ(pilot.count_logged(sound, snd_road_roller_engine_start.name), 0);
    pilot.up(0);
    pilot.step();
}

// The traced tiles fade in as the new road over the gravel, at 60% of its strength: plain enough for a small
// child to see how far the finger has come, with the gravel still showing through. The tiles ahead stay
// gravel, and the traced ones are gravel again as soon as the finger lifts early.
TEST_F(RoadRoller, TheTracedTilesFadeInAsTheNewRoadAtSixtyPercent) {
    start(0);
    const auto looks = [&] {
        // Only the town itself: no cloud, car, bird, tree or roller in front of the route.
        for (Entity& entity : pilot.world().all<Entity>())
            if (&entity != &town())
                entity.visible = false;
        return pilot.shot();
    };
    // Beside the middle line of a straight tile, on the new road's asphalt.
    const auto seen = [&](const Image& shot, int index) {
        const auto& piece = town().list_drawed_sprites.at(index);
        const bool across = std::lround(piece.angle) % 180 == 0;
        const Vec2 at = pixel(tile(index) + (across ? Vec2{0, 8} : Vec2{8, 0}));
        return shot.at(int(at.x), int(at.y));
    };
    const auto apart = [](Colour a, Colour b) {
        return std::abs(a.red - b.red) + std::abs(a.green - b.green) + std::abs(a.blue - b.blue);
    };
    const auto straight = [&](int index) { return town().list_drawed_sprites.at(index).frame == 1; };

    const Image gravel = looks();
    trace(0, 10);
    pilot.step(15);
    const Image traced = looks();
    std::vector<double> fades;
    for (const auto& fade : town().list_alpha_all)
        fades.push_back(fade.current);
    pilot.up(0);
    pilot.step();
    const Image lifted = looks();

    // The rolled road shows the same pieces at full strength.
    trace(0, last_tile());
    pilot.up(0);
    ASSERT_TRUE(pilot.step_until(
        [&] { return roller().timer_to_finish > obj_road_roller_machine::gravel_gone_at; }, seconds(20)));
    const Image rolled = looks();

    int checked = 0;
    for (int i = 0; i <= 10; ++i) {
        if (!straight(i))
            continue;
        ASSERT_GT(fades[i], 0.9) << "tile " << i;
        const Colour expected = mix(seen(gravel, i), seen(rolled, i), 0.6 * fades[i]);
        EXPECT_LT(apart(seen(traced, i), expected), 15) << "tile " << i;
        EXPECT_GT(apart(seen(traced, i), seen(gravel, i)), 60) << "tile " << i << " hardly stands out";
        EXPECT_LT(apart(seen(lifted, i), seen(gravel, i)), 4) << "tile " << i << " still lit after the lift";
        ++checked;
    }
    EXPECT_GT(checked, 5);
    for (int i = 12; i < 16; ++i)
        if (straight(i)) {
            EXPECT_LT(apart(seen(traced, i), seen(gravel, i)), 4)
                << "tile " << i << " lies ahead of the finger";
        }
}

TEST_F(RoadRoller, TheHandShowsTheWayAndLightsTheTiles) {
    start(2);
    EXPECT_FALSE(pilot.world().exists<obj_help_hand>());
    ASSERT_TRUE(pilot.step_until([&] { return pilot.world().exists<obj_help_hand>(); }, seconds(8)));
    ASSERT_TRUE(pilot.step_until([&] { return town().now_finger_n == last_tile(); }, seconds(20)));
    EXPECT_FALSE(town().pressed);
    pilot.step(12);
    EXPECT_EQ(town().now_finger_n, 0) << "the hand's trace ends without sending the roller";
    EXPECT_FALSE(roller().go);
}

TEST_F(RoadRoller, DrivesTheRouteAndWipesToTheNextLevel) {
    start(0, true);
    trace(0, last_tile());
    pilot.up(0);
    pilot.step();
    const Vec2 end = tile(last_tile());
    // 31 cell steps at 5 units a frame.
    ASSERT_TRUE(pilot.step_until([&] { return roller().now_path_pos >= 1; }, 400));
    EXPECT_NEAR(distance(roller().position, end), 0, 0.5);
    ASSERT_TRUE(pilot.step_until([&] { return pilot.world().exists<obj_cloud_restart_level>(); }, 20));
    EXPECT_EQ(roller().timer_to_finish, obj_road_roller_machine::level_end_at + 1);
    EXPECT_NEAR(distance(roller().position, end), obj_road_roller_machine::roll_out_length, 0.5);

    // Never the same cloud twice in a row, and the home button stays in front of them all.
    Sprite previous;
    int clouds = 0;
    for (const obj_cloud_restart_level& cloud : pilot.world().all<obj_cloud_restart_level>()) {
        EXPECT_NE(cloud.sprite(), previous);
        EXPECT_LT(cloud.box().right, pilot.world().camera.view().left + 1);
        previous = cloud.sprite();
        ++clouds;
    }
    EXPECT_EQ(clouds, obj_road_roller_restart_controller::wipe_cloud_count);
    EXPECT_LT(pilot.world().first<obj_home_btn>()->depth, -4000);

    // The clouds need (width + 315) / 34 frames to cover the camera, the wipe's own frame the first of them
    // and a part of a frame counting as one: 39.4 at a 1024-wide camera, so the level switches in the 40th.
    const int cover = int(std::ceil((pilot.world().camera.view().width() + 315) / 34));
    pilot.step(cover - 2);
    EXPECT_EQ(state().road_roller_level, 0);
    pilot.step();
    EXPECT_EQ(state().road_roller_level, 1);
    EXPECT_FALSE(roller().go);
    ASSERT_TRUE(pilot.step_until([&] { return !pilot.world().exists<obj_cloud_restart_level>(); }, 80));
}

// The rolled route is one road with the town's: where a street meets it, the fresh asphalt runs on into that
// street, with no kerb of the route's own drawn across its mouth, and where it runs straight between two
// kerbs the street's own white edge lines still show along both of its sides.
TEST_F(RoadRoller, TheRolledRouteRunsIntoEveryStreetThatMeetsIt) {
    for (const int level : {8, 9}) {
        start(level, true);
        trace(0, last_tile());
        pilot.up(0);
        pilot.step();
        ASSERT_TRUE(pilot.step_until([&] { return roller().now_path_pos >= 1; }, seconds(40)));
        // Nothing that moves over the town hides it: the clouds, the cars, the birds and the roller itself.
        for (Entity& entity : pilot.world().all<Entity>())
            if (&entity != &town())
                entity.visible = false;
        const Image shot = pilot.shot();
        const std::vector<Cell> tiles = route_tiles(town().level.path_move);
        const auto on_route = [&](Cell cell) { return std::ranges::find(tiles, cell) != tiles.end(); };
        int mouths = 0;
        for (const Cell cell : tiles)
            for (const Cell step : {Cell{1, 0}, Cell{-1, 0}, Cell{0, 1}, Cell{0, -1}}) {
                const Cell side{cell.column + step.column, cell.row + step.row};
                if (on_route(side) || side.column < 1 || side.row < 1 || side.column > town_columns ||
                    side.row > town_rows || town().start_map[side.row - 1][side.column - 1] != road)
                    continue;
                // From the route's middle line out to the street's mouth: no kerb crosses it.
                for (double out = 2; out < tile_call_size / 2; out += 2) {
                    const Vec2 seen = pilot.on_display(town_corner + cell_centre(cell) +
                                                       Vec2{double(step.column), double(step.row)} * out);
                    const Colour colour = shot.at(int(seen.x), int(seen.y));
                    EXPECT_LT(std::min({colour.red, colour.green, colour.blue}), 215)
                        << "level " << level << ": a kerb across the street at " << side.column << ","
                        << side.row;
                }
                ++mouths;
            }
        EXPECT_GT(mouths, 3) << level;

        int sides = 0;
        for (const Cell cell : tiles) {
            const RoadTile street = get_sprite_road(town().start_map, cell.column - 1, cell.row - 1);
            if (town().start_map[cell.row - 1][cell.column - 1] != road ||
                street.frame != RoadFrame::straight)
                continue;
            const bool across = std::lround(street.angle) % 180 == 0;
            for (const double side : {-13.0, 13.0}) {
                const Vec2 seen = pilot.on_display(town_corner + cell_centre(cell) +
                                                   (across ? Vec2{0, side} : Vec2{side, 0}));
                const Colour colour = shot.at(int(seen.x), int(seen.y));
                EXPECT_GT(std::min({colour.red, colour.green, colour.blue}), 215)
                    << "level " << level << ": no edge line at " << cell.column << "," << cell.row;
                ++sides;
            }
        }
        EXPECT_GT(sides, 20) << level;
    }
}

// The town lives while the child traces: cars drive and people walk, but only along streets the route and its
// road blocks leave free, never beside the gravel; and gulls cross the camera from the first seconds on.
TEST_F(RoadRoller, EveryTownHasCarsOnItsFreeStreetsAndBirdsOverIt) {
    std::size_t walkers = 0;
    for (int level = 0; level < RunState::road_roller_levels_cnt; ++level) {
        start(level, true);
        const auto& traffic = *pilot.world().first<RollerTownTraffic>();
        ASSERT_FALSE(traffic.cars().empty()) << level;
        // People keep to the pavement, and off a street that runs on beside theirs.
        for (const auto& walker : traffic.walkers()) {
            const Vec2 at = walker.position - town_corner;
            EXPECT_LE(safe_get_value(town().start_map, int(std::floor(at.x / tile_call_size)),
                                     int(std::floor(at.y / tile_call_size))),
                      0)
                << level << ": a walker on the road at " << at.x << "," << at.y;
        }
        // The route's tiles, and how near a car may come to their centres; then the road blocks, behind
        // which a car may turn round.
        std::vector<std::pair<Vec2, double>> kept_clear;
        for (const Cell cell : route_tiles(scr_levels_roll(level).path_move))
            kept_clear.push_back({town_corner + cell_centre(cell), tile_call_size + 4});
        for (int row = 0; row < town_rows; ++row)
            for (int column = 0; column < town_columns; ++column)
                if (scr_levels_roll(level).lvl_map[row][column] == road_block)
                    kept_clear.push_back(
                        {town_corner + cell_centre({column + 1, row + 1}), tile_call_size / 2 + 20});
        std::vector<Vec2> first;
        for (const auto& car : traffic.cars())
            first.push_back(car.position);
        bool birds = false;
        double furthest = 0;
        for (int frame = 0; frame < seconds(12); ++frame) {
            pilot.step();
            birds = birds || !pilot.world().first<RollerTownBirds>()->birds().empty();
            for (std::size_t i = 0; i < traffic.cars().size(); ++i) {
                const Vec2 at = traffic.cars()[i].position;
                furthest = std::max(furthest, distance(at, first[i]));
                for (const auto& [cell, clear] : kept_clear)
                    ASSERT_GT(distance(at, cell), clear) << level << ": a car by the route or on a block";
            }
            for (const auto& walker : traffic.walkers())
                for (const auto& [cell, clear] : kept_clear)
                    ASSERT_GT(distance(walker.position, cell), tile_call_size / 2 + 8)
                        << level << ": on the route";
        }
        EXPECT_TRUE(birds) << level;
        EXPECT_GT(furthest, 2 * tile_call_size) << level;
        walkers += traffic.walkers().size();
    }
    EXPECT_GE(walkers, 10u) << "people in the streets";
}

TEST_F(RoadRoller, ALostGravelCanvasEndsTheLevelOnceWithoutSkippingTheNext) {
    start(0);
    trace(0, last_tile());
    pilot.up(0);
    // Lost after the roller's last voice began: the level ends at once, and the voice's end wipes nothing.
    ASSERT_TRUE(pilot.step_until([&] { return roller().timer_to_finish >= 16; }, 400));
    ASSERT_TRUE(pilot.world().first<obj_road_roller_restart_controller>()->voice_wait.running());
    town().surf_road.reset();
    pilot.step(3);
    EXPECT_EQ(state().road_roller_level, 1);
    pilot.step(seconds(12));
    EXPECT_EQ(state().road_roller_level, 1);
    EXPECT_EQ(pilot.world().count<obj_main_road_roller>(), 1);

    // Lost before the roller starts, it is rolled again from the gravel layer.
    town().surf_road.reset();
    pilot.step();
    EXPECT_TRUE(town().surf_road.has_value());
}

TEST_F(RoadRoller, WithTheSoundOffTheStoryGoesStraightToTheWipe) {
    pilot.set("sound", false);
    start(0);
    EXPECT_FALSE(town().tutor_voice_1);
    trace(0, 3);
    pilot.up(0);
    pilot.step();
    EXPECT_FALSE(roller().go);
    trace(0, last_tile());
    pilot.up(0);
    pilot.step();
    ASSERT_TRUE(roller().go) << "a trace needs no sound";
    ASSERT_TRUE(pilot.step_until([&] { return pilot.world().exists<obj_cloud_restart_level>(); }, 400));
    EXPECT_EQ(roller().timer_to_finish, obj_road_roller_machine::level_end_at + 1);
    EXPECT_EQ(pilot.count_logged(voice, "address_roller"), 0);
}

class RoadRollerStory : public testing::TestWithParam<std::tuple<int, std::uint64_t>> {};

TEST_P(RoadRollerStory, EndsAfterTheThirdTownFromTheServiceHandOver) {
    const auto [difficulty, seed] = GetParam();
    // The three displays in turn: 4:3, 16:9 and 21:9.
    constexpr Vec2 displays[] = {{1024, 768}, {1280, 720}, {2400, 1080}};
    Pilot pilot({.display = displays[seed % 3], .services_file = example_services(), .seed = seed});
    pilot.go_to(rm_new_menu);
    pilot.step(seconds(12));
    pilot.set("dif_lvl", difficulty);
    // Every story but the roller's has ended, and the quests are passed.
    pilot.set("tran_progress", 6);
    for (const char* quest : {"windows_pass", "wallpaper_pass", "electric_pass"})
        pilot.set(quest, 1);
    pilot.game().state().start_pressed_menu_btn_index = playable_entry_count - 1;
    pilot.game().state().tran_progress[Vehicle::roller] = 4;
    pilot.go_to(rm_Service, Vehicle::roller);
    ASSERT_TRUE(pilot.play(seconds(300), rm_minigame_road_roller));

    std::vector<int> levels;
    ASSERT_TRUE(pilot.play_until(
        [&] {
            const auto* town = pilot.world().first<obj_main_road_roller>();
            if (town && (levels.empty() || levels.back() != pilot.game().state().road_roller_level))
                levels.push_back(pilot.game().state().road_roller_level);
            return pilot.scene() == rm_new_menu;
        },
        seconds(300)));
    EXPECT_THAT(levels, testing::ElementsAre(0, 1, 2, 0));
    EXPECT_EQ(pilot.count_logged(voice, "address_roller_3"), 1);
    EXPECT_EQ(pilot.count_logged(analytics, "finish"), 2); // the service's, and the roller's own
    const Progress& progress = pilot.game().progress();
    EXPECT_EQ(progress[saved::tran_progress], 7);
    EXPECT_EQ(progress[saved::last_play], 6);
    EXPECT_EQ(pilot.game().state().tran_progress[Vehicle::roller], 0);
    EXPECT_EQ(pilot.game().state().road_roller_level, 0);
    pilot.step(seconds(10));
    EXPECT_EQ(pilot.scene(), rm_new_menu) << "the road has no entry after the roller";
    for (int entry = 0; entry < playable_entry_count; ++entry)
        EXPECT_EQ(entry_is_finished(progress, entry), btn_new_menu[entry].is_vehicle) << entry;
    EXPECT_THAT(pilot.missing(), IsEmpty());
}

INSTANTIATE_TEST_SUITE_P(EveryDifficulty, RoadRollerStory,
                         testing::Combine(testing::Range(0, 3), testing::Range<std::uint64_t>(1, 21)));

TEST(RoadRollerEndless, CyclesTheTenTownsAndHoldsNothingBack) {
    Pilot pilot;
    pilot.go_to(rm_minigame_road_roller, Vehicle::roller, true);
    std::vector<int> levels;
    std::vector<int> sprites;
    std::vector<int> entities;
    ASSERT_TRUE(pilot.play_until(
        [&] {
            const auto* town = pilot.world().first<obj_main_road_roller>();
            const int level = pilot.game().state().road_roller_level;
            if (town && (levels.empty() || levels.back() != level)) {
                levels.push_back(level);
                sprites.push_back(pilot.game().graphics().sprites().owned_count());
            }
            if (town && !pilot.world().exists<obj_cloud_restart_level>() &&
                std::ssize(entities) < std::ssize(levels))
                entities.push_back(int(pilot.world().count<Entity>()));
            return levels.size() == 12;
        },
        seconds(900)));
    EXPECT_THAT(levels, testing::ElementsAre(0, 1, 2, 3, 4, 5, 6, 7, 8, 9, 0, 1));
    EXPECT_EQ(sprites.front(), sprites.back());
    EXPECT_THAT(sprites, testing::Each(sprites.front()));
    ASSERT_GE(entities.size(), 11u);
    EXPECT_NEAR(entities[10], entities[0], 8) << "level 0 holds as much the second time";
    EXPECT_THAT(pilot.missing(), IsEmpty());
}

} // namespace
