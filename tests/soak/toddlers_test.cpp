// The toddler's visits to every scene. They fork the process, so they live apart from the tests that draw
// pixels, whose graphics driver runs threads.
#include "frame/scenes/scene_change.h"
#include "pilot/soak.h"

#include <gmock/gmock.h>

namespace {

using testing::HasSubstr;

class Toddlers : public testing::TestWithParam<int> {};

TEST_P(Toddlers, LeaveNothingThatTheChildCannotFinish) {
    const Visit visit(GetParam());
    EXPECT_EQ(visit.make().fault, "") << visit.describe();
}

INSTANTIATE_TEST_SUITE_P(EveryScene, Toddlers, testing::Range(0, 160));

class KeptToddlers : public testing::TestWithParam<std::pair<std::string_view, int>> {};

TEST_P(KeptToddlers, LeaveNothingThatTheChildCannotFinish) {
    const Visit visit(GetParam().first, GetParam().second);
    EXPECT_EQ(visit.make().fault, "") << visit.describe();
}

// Visits that once went wrong, each with what it found.
INSTANTIATE_TEST_SUITE_P(
    Kept, KeptToddlers,
    testing::Values(std::pair{"assembly", 5136}, // a vehicle still to come, assembled by the toddler
                    std::pair{"drive", 61194},   // the toddler's last tap, on the home button, lands late
                    std::pair{"service", 6},     // a loader's throw that bounces off the pile, thrown again
                    std::pair{"endless loader", 27},    // every finger lifts at once during an aim
                    std::pair{"truck", 94},             // a diagonal part sent to the far end at a respawn
                    std::pair{"endless truck", 59},     // the same, in endless mode
                    std::pair{"roller race", 89},       // the back key to the developers' menu
                    std::pair{"truck", 238},            // a respawn onto a lift, under a slanted block
                    std::pair{"truck", 100030},         // a respawn onto a swinging arm
                    std::pair{"truck", 100138},         // the same
                    std::pair{"endless truck", 203},    // the same, in endless mode
                    std::pair{"endless truck", 100211}, // respawns at a part, in endless mode
                    std::pair{"endless aerial platform", 100213}, // a predicted level during the street
                    std::pair{"roller race", 305},       // from the developers' menu into the warehouse
                    std::pair{"endless truck", 301002},  // a level predicted on the low level's pedals
                    std::pair{"truck", 302005},          // the same, in the story
                    std::pair{"endless truck", 303007},  // a truck wedged by its tail, still under the gas
                    std::pair{"endless truck", 50207},   // a level predicted on the low level's pedals
                    std::pair{"endless truck", 60287},   // the same
                    std::pair{"truck", 60250},           // the same, in the story
                    std::pair{"truck", 60322},           // the same
                    std::pair{"truck", 60358},           // the same
                    std::pair{"roller race", 1000565},   // the roller outruns the road laid ahead
                    std::pair{"endless truck", 2000115}, // a respawn flings the truck off a swinging arm
                    std::pair{"endless truck", 2100283}, // the same
                    std::pair{"endless bulldozer", 3000885})); // home tapped as the full truck leaves

// The aerial platform's street, in both modes and on every level, after the toddler has had its go.
TEST(Toddlers, LeaveTheAerialPlatformForTheChildToFinish) {
    for (const bool endless : {false, true})
        for (int level = 0; level < 3; ++level) {
            Pilot pilot({.seed = std::uint64_t(10 * level + endless)});
            pilot.toddler_stays = true;
            pilot.set("dif_lvl", level);
            pilot.set("random_generated_diff", level);
            pilot.go_to(rm_airPlatform, Vehicle::air_platform, endless);
            pilot.mash(seconds(40));
            EXPECT_EQ(play_on(pilot), "") << "endless " << endless << ", level " << level;
        }
}

TEST(Toddlers, LeavingForTheMapIsNoWayOn) {
    // As the mulcher's game does when its last saw breaks.
    for (const auto& [scene, endless] :
         {std::pair{rm_gasStation, false}, {rm_game, true}, {rm_mulcher_minigame, false}}) {
        Pilot pilot;
        pilot.go_to(scene, Vehicle::mulcher, endless);
        int frames = 0;
        pilot.after_frame = [&] {
            if (++frames == seconds(3))
                room_goto_f(pilot.game(), rm_main);
        };
        EXPECT_THAT(play_on(pilot), HasSubstr("went to rm_new_menu")) << scene.name;
    }
}

} // namespace
