// Plays the older three-lane road at 1280 x 720: the story to its tenth box, with pixels, and then five
// minutes of the endless road. Prints what a frame costs, the memory held, and whether anything piles up
// as the road goes on.
#include "frame_costs.h"
#include "minigames/truck_road/road_pieces.h"
#include "pilot/pilot.h"
#include "resident_memory.h"

#include <fmt/core.h>

int main() {
    Pilot pilot({.device = DeviceKind::desktop});
    pilot.render = true;
    pilot.go_to(rm_truck, Vehicle::truck);
    {
        const FrameCosts costs(pilot, rm_truck);
        const bool ended = pilot.play(seconds(600), rm_new_menu);
        fmt::print("the story, ten boxes: {}, {}\n", ended ? "ended" : "did not end", costs.summary());
    }

    pilot.render = false;
    pilot.go_to(rm_truck, Vehicle::truck, true);
    fmt::print("{:<8}{:>10}{:>8}{:>8}{:>8}{:>12}\n", "minute", "entities", "pits", "trees", "cars",
               "resident");
    for (int minute = 1; minute <= 5; ++minute) {
        pilot.play(seconds(60));
        const World& world = pilot.world();
        fmt::print("{:<8}{:>10}{:>8}{:>8}{:>8}{:>8.0f} MiB\n", minute, world.count<Entity>(),
                   world.count<obj_truckHole>(), world.count<obj_truckDecor>(),
                   world.count<obj_truckTrafic>(), resident_mebibytes());
    }
}
