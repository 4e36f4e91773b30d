// Plays the roller race on the desktop from the developers' menu at the three displays, with pixels, to the
// end of the closed road. Prints what a frame costs and the memory held, and then, without pixels, what the
// scene holds as the runner goes on for ten minutes of road: pieces, entities and bodies must stay level.
#include "frame/developer/test_menu.h"
#include "frame_costs.h"
#include "minigames/roller_race/roller_race.h"
#include "minigames/roller_race/runner.h"
#include "pilot/pilot.h"
#include "platform/physics/physics.h"
#include "resident_memory.h"

#include <fmt/core.h>

int main() {
    for (const Vec2 display : {Vec2{1024, 768}, Vec2{1280, 720}, Vec2{2400, 1080}}) {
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
