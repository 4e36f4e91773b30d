// Plays the roller race on the desktop from the developers' menu at the three displays, with pixels, to the
// end of the closed road. Prints what a frame costs and the memory held, and then, without pixels, what the
// scene holds as the runner goes on for ten minutes of road: pieces, entities and bodies must stay level.
// With a display such as 1280x720, only that one; memory is the process's, so each display is best alone.
#include "frame/developer/test_menu.h"
#include "frame_costs.h"
#include "minigames/roller_race/roller_race.h"
#include "minigames/roller_race/runner.h"
#include "pilot/pilot.h"
#include "platform/physics/physics.h"
#include "resident_memory.h"

#include <fmt/core.h>

#include <cstdio>
#include <vector>

int main(int argc, char** argv) {
    std::vector<Vec2> displays{{1024, 768}, {1280, 720}, {2400, 1080}};
    if (int width = 0, height = 0; argc > 1 && std::sscanf(argv[1], "%dx%d", &width, &height) == 2)
        displays = {Vec2{double(width), double(height)}};
    for (const Vec2 display : displays) {
        Pilot pilot({.device = DeviceKind::desktop, .display = display});
        pilot.render = true;
        pilot.go_to(rm_menu);
        pilot.tap(*pilot.world().first<JumpButton>(
            [](const JumpButton& it) { return it.row().type == "obj_btn_roller"; }));
        const FrameCosts costs(pilot, rm_RollerGame);
        const bool ended = pilot.play(seconds(120), rm_menu);
        fmt::print("{}x{}, to the end of the closed road: {}, {}\n", display.x, display.y,
                   ended ? "ended" : "did not end", costs.summary());
    }

    Pilot pilot({.device = DeviceKind::desktop});
    pilot.go_to(rm_RollerGame);
    fmt::print("{:<8}{:>9}{:>10}{:>8}{:>12}\n", "minute", "pieces", "entities", "bodies", "resident");
    pilot.key(Key::right, true);
    for (int minute = 1; minute <= 10; ++minute) {
        pilot.step(seconds(60));
        fmt::print("{:<8}{:>9}{:>10}{:>8}{:>8.0f} MiB\n", minute, pilot.world().count<obj_roadPart>(),
                   pilot.world().count<Entity>(), pilot.world().physics().body_count(), resident_mebibytes());
    }
}
