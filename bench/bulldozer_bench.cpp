// Plays the bulldozer's building site at the three displays: the story's site with pixels, then twelve
// sites of the endless game. Prints what a frame costs, the memory held, and whether anything piles up
// from one site to the next. With a number, it plays the story that many times over as many seeds and
// counts the finishes.
#include "minigames/bulldozer/site.h"
#include "pilot/pilot.h"
#include "platform/graphics/graphics.h"
#include "resident_memory.h"
#include "scene_costs.h"

#include <fmt/core.h>

#include <algorithm>
#include <cstdlib>

namespace {

void story(Vec2 display) {
    Pilot pilot({.display = display});
    pilot.render = true;
    pilot.go_to(rm_tractor_minigame, Vehicle::tractor);
    const SceneCosts costs(pilot, rm_tractor_minigame);
    const bool ended = pilot.play(seconds(300), rm_new_menu);
    fmt::print("{:.0f}x{:.0f} story: {}, {}\n", display.x, display.y, ended ? "ended" : "did not end",
               costs.summary());
}

int seeds(int count) {
    int finished = 0;
    for (int seed = 1; seed <= count; ++seed)
        for (const Difficulty difficulty : {Difficulty::low, Difficulty::medium, Difficulty::hard}) {
            Pilot pilot({.seed = std::uint64_t(seed)});
            pilot.go_to(rm_new_menu);
            pilot.step(seconds(12));
            pilot.set("dif_lvl", int(difficulty));
            pilot.go_to(rm_Service, Vehicle::tractor);
            const bool done = pilot.play(seconds(120), rm_tractor_minigame) &&
                              pilot.play(seconds(300), rm_new_menu) && pilot.game().state().next_tran;
            finished += done;
            if (!done)
                fmt::print("seed {} difficulty {}: not finished, in {}\n", seed, int(difficulty),
                           pilot.scene().name);
        }
    fmt::print("{} of {} stories finished from the service\n", finished, 3 * count);
    return finished == 3 * count ? 0 : 1;
}

} // namespace

int main(int argc, char** argv) {
    if (argc > 1)
        return seeds(std::atoi(argv[1]));
    for (const Vec2 display : {Vec2{1024, 768}, Vec2{1280, 720}, Vec2{2400, 1080}})
        story(display);

    Pilot pilot;
    pilot.go_to(rm_tractor_minigame, Vehicle::tractor, true);
    fmt::print("{:<8}{:>8}{:>10}{:>9}{:>10}{:>12}\n", "endless", "layout", "entities", "bodies", "sprites",
               "resident");
    for (int visit = 0; visit < 12; ++visit) {
        pilot.step_until([&] { return site_builder(pilot.world()) != nullptr; }, seconds(5));
        pilot.step(seconds(3));
        fmt::print("{:<8}{:>8}{:>10}{:>9}{:>10}{:>8.0f} MiB\n", visit + 1, site_builder(pilot.world())->lvl,
                   pilot.world().count<Entity>(), pilot.world().physics().body_count(),
                   pilot.game().sprites().owned_count(), resident_mebibytes());
        if (!pilot.play(seconds(300), rm_tractor_minigame))
            return fmt::print("the model child did not finish site {}\n", visit + 1), 1;
        pilot.step();
    }
}
