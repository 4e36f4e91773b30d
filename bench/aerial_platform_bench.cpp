// Plays the aerial platform's job at 1280 x 720: the story's seventeen goals on the hardest level, with
// pixels, and then three streets of the endless game (or as many as its argument asks). Prints what a frame
// costs, the memory held, and what is left in the scene after each street.
#include "frame_costs.h"
#include "minigames/aerial_platform/goals.h"
#include "minigames/aerial_platform/scenery.h"
#include "minigames/aerial_platform/worker.h"
#include "pilot/pilot.h"
#include "platform/graphics/graphics.h"
#include "resident_memory.h"

#include <fmt/core.h>

#include <algorithm>
#include <cstdlib>
#include <ctime>

namespace {

void enter(Pilot& pilot, Difficulty difficulty, bool endless) {
    pilot.go_to(rm_new_menu);
    // The remote prediction of the difficulty comes within the first seconds, and would override it.
    pilot.step(seconds(12));
    pilot.set("dif_lvl", int(difficulty));
    pilot.go_to(rm_airPlatform, Vehicle::air_platform, endless);
}

} // namespace

int main(int argc, char** argv) {
    const int streets = argc > 1 ? std::max(1, std::atoi(argv[1])) : 3;
    Pilot pilot({.display = {1280, 720}});
    pilot.render = true;
    enter(pilot, Difficulty::hard, false);
    FrameCosts costs(pilot, rm_airPlatform);
    const bool ended = pilot.play(seconds(900), rm_new_menu);
    costs.stop();
    fmt::print("the story, seventeen goals: {}, {}\n", ended ? "ended" : "did not end", costs.summary());

    pilot.render = false;
    enter(pilot, Difficulty::medium, true);
    fmt::print("{:<8}{:>8}{:>10}{:>8}{:>8}{:>12}\n", "endless", "goals", "entities", "decor", "goals",
               "resident");
    for (int street = 1; street <= streets; ++street) {
        const auto done = [&] {
            const auto* worker = pilot.world().first<obj_worker>(); // out of sight during a break
            return worker ? worker->cur_goal : 0;
        };
        if (!pilot.play_until([&] { return done() >= 31 * street; }, seconds(1500)))
            return fmt::print("the model child did not finish street {}\n", street), 1;
        fmt::print("{:<8}{:>8}{:>10}{:>8}{:>8}{:>8.0f} MiB\n", street, done(), pilot.world().count<Entity>(),
                   pilot.world().count<obj_platformDec>(), pilot.world().count<obj_goalAP>(),
                   resident_mebibytes());
    }
}
