// Plays the older clearing at the three displays, with pixels, from the mulcher's drive-in to the story's
// end, and then twelve endless clearings in a row. Prints what a frame costs, the memory held, and whether
// anything piles up from one clearing to the next.
#include "frame_costs.h"
#include "minigames/mulcher_clearing/clearing_mulcher.h"
#include "minigames/mulcher_clearing/goals.h"
#include "pilot/pilot.h"
#include "platform/audio/audio.h"
#include "platform/graphics/sprites.h"
#include "resident_memory.h"

#include <fmt/core.h>

int main() {
    for (const Vec2 display : {Vec2{1024, 768}, Vec2{1280, 720}, Vec2{2400, 1080}}) {
        Pilot pilot({.device = DeviceKind::desktop, .display = display});
        pilot.render = true;
        pilot.go_to(rm_mulcher);
        const FrameCosts costs(pilot, rm_mulcher);
        const bool ended = pilot.play(seconds(300), rm_new_menu);
        fmt::print("the story at {}x{}: {}, {}\n", display.x, display.y, ended ? "ended" : "did not end",
                   costs.summary());
    }

    Pilot pilot({.device = DeviceKind::desktop, .display = {1280, 720}});
    pilot.go_to(rm_mulcher, Vehicle::mulcher, true);
    fmt::print("{:<10}{:>10}{:>10}{:>11}{:>9}{:>12}\n", "clearing", "entities", "pieces", "sprites", "sounds",
               "resident");
    for (int clearing = 1; clearing <= 12; ++clearing) {
        const std::uint64_t mulcher = pilot.world().first<obj_mulcherMG>()->id();
        if (!pilot.play_until([&] { return pilot.world().first<obj_mulcherMG>()->id() != mulcher; },
                              seconds(300)))
            return fmt::print("the model child did not finish clearing {}\n", clearing), 1;
        pilot.step(seconds(2));
        const World& world = pilot.world();
        fmt::print("{:<10}{:>10}{:>10}{:>11}{:>9}{:>8.0f} MiB\n", clearing, world.count<Entity>(),
                   world.count<obj_mulcherGoal>() + world.count<obj_mulcherRock>(),
                   pilot.game().sprites().owned_count(), pilot.game().audio().playing_count(),
                   resident_mebibytes());
    }
}
