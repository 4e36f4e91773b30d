// Plays the road roller's job at 1280 x 720 with pixels: the story's three towns, and then the endless game
// town after town, as a child plays it. Prints what a frame costs, and for each town what is held: the
// entities, the run-time sprites, the textures, the heap in use and free, and the resident memory, which
// must stay flat from one town to the next.
//   build/road_roller_bench [ENDLESS_TOWNS]
#include "frame_costs.h"
#include "minigames/road_roller/road_roller_game.h"
#include "minigames/road_roller/roller.h"
#include "pilot/pilot.h"
#include "platform/graphics/graphics.h"
#include "resident_memory.h"

#include <fmt/core.h>

#include <malloc.h>

#include <cstdio>
#include <string>

int main(int count, char** words) {
    const int towns = count > 1 ? std::stoi(words[1]) : 40;
    // Each town's line as it comes, as a long run is watched.
    std::setvbuf(stdout, nullptr, _IOLBF, 0);
    Pilot pilot;
    pilot.render = true;
    pilot.go_to(rm_minigame_road_roller, Vehicle::roller);
    {
        const FrameCosts costs(pilot, rm_minigame_road_roller);
        const bool ended = pilot.play(seconds(600), rm_new_menu);
        fmt::print("the story, three towns: {}, {}\n", ended ? "ended" : "did not end", costs.summary());
    }

    pilot.go_to(rm_minigame_road_roller, Vehicle::roller, true);
    fmt::print("{:<8}{:>5}{:>10}{:>9}{:>14}{:>14}{:>14}{:>12}\n", "endless", "town", "entities", "sprites",
               "textures", "heap in use", "heap free", "resident");
    double first = 0;
    double most = 0;
    for (int town = 0; town < towns; ++town) {
        const int level = pilot.game().state().road_roller_level;
        // Once the wipe's clouds have gone on.
        pilot.step_until([&] { return !pilot.world().exists<obj_cloud_restart_level>(); }, seconds(10));
        const struct mallinfo2 heap = mallinfo2();
        const double resident = resident_mebibytes();
        fmt::print("{:<8}{:>5}{:>10}{:>9}{:>10.1f} MiB{:>10.1f} MiB{:>10.1f} MiB{:>8.0f} MiB\n", town + 1,
                   level, pilot.world().count<Entity>(), pilot.game().graphics().sprites().owned_count(),
                   double(pilot.game().graphics().texture_bytes()) / mebibyte,
                   double(heap.uordblks + heap.hblkhd) / mebibyte, double(heap.fordblks) / mebibyte,
                   resident);
        if (town == 10)
            first = resident;
        most = std::max(most, resident);
        if (!pilot.play_until([&] { return pilot.game().state().road_roller_level != level; }, seconds(120)))
            return fmt::print("the model child did not finish town {}\n", town + 1), 1;
    }
    if (towns > 10)
        fmt::print("resident memory from the eleventh town on: {:.0f} MiB, at most {:.0f} MiB\n", first,
                   most);
}
