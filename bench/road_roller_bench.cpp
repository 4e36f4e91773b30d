// Plays the road roller's job at 1280 x 720: the story's three towns, with pixels, and then twelve towns of
// the endless game, without. Prints what a frame costs, the memory held, and whether anything piles up from
// one town to the next.
#include "frame_costs.h"
#include "minigames/road_roller/road_roller_game.h"
#include "minigames/road_roller/roller.h"
#include "pilot/pilot.h"
#include "platform/graphics/graphics.h"
#include "resident_memory.h"

#include <fmt/core.h>

int main() {
    Pilot pilot;
    pilot.render = true;
    pilot.go_to(rm_minigame_road_roller, Vehicle::roller);
    {
        const FrameCosts costs(pilot, rm_minigame_road_roller);
        const bool ended = pilot.play(seconds(600), rm_new_menu);
        fmt::print("the story, three towns: {}, {}\n", ended ? "ended" : "did not end", costs.summary());
    }

    pilot.render = false;
    pilot.go_to(rm_minigame_road_roller, Vehicle::roller, true);
    fmt::print("{:<8}{:>7}{:>10}{:>9}{:>14}{:>12}\n", "endless", "town", "entities", "sprites", "textures",
               "resident");
    for (int town = 0; town < 12; ++town) {
        const int level = pilot.game().state().road_roller_level;
        // Once the wipe's clouds have gone on.
        pilot.step_until([&] { return !pilot.world().exists<obj_cloud_restart_level>(); }, seconds(10));
        fmt::print("{:<8}{:>7}{:>10}{:>9}{:>10.1f} MiB{:>8.0f} MiB\n", town + 1, level,
                   pilot.world().count<Entity>(), pilot.game().graphics().sprites().owned_count(),
                   double(pilot.game().graphics().texture_bytes()) / mebibyte, resident_mebibytes());
        if (!pilot.play_until([&] { return pilot.game().state().road_roller_level != level; }, seconds(120)))
            return fmt::print("the model child did not finish town {}\n", town + 1), 1;
    }
}
