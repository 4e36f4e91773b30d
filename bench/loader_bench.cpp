// Plays the loader's job at 1280 x 720: the story's three vehicles on the hardest level, with pixels, and
// then two cycles of the endless game; then the older warehouse job, with its dust and stars, on the
// desktop. Prints what a frame costs, the memory held, and whether anything piles up from one goal vehicle
// to the next.
#include "frame_costs.h"
#include "minigames/loader/boxes.h"
#include "minigames/loader/loader_car.h"
#include "pilot/pilot.h"
#include "platform/graphics/graphics.h"
#include "resident_memory.h"

#include <fmt/core.h>

#include <algorithm>

namespace {

void enter(Pilot& pilot, bool endless) {
    pilot.go_to(rm_new_menu);
    // The remote prediction of the difficulty comes within the first seconds, and would override it.
    pilot.step(seconds(12));
    pilot.set("dif_lvl", int(Difficulty::hard));
    pilot.go_to(rm_loader, Vehicle::loader, endless);
}

} // namespace

int main() {
    {
        Pilot pilot;
        pilot.render = true;
        enter(pilot, false);
        {
            const FrameCosts costs(pilot, rm_loader);
            const bool ended = pilot.play(seconds(1200), rm_new_menu);
            fmt::print("the story, three vehicles: {}, {}\n", ended ? "ended" : "did not end",
                       costs.summary());
        }

        pilot.render = false;
        enter(pilot, true);
        fmt::print("{:<8}{:>8}{:>10}{:>9}{:>8}{:>8}{:>12}\n", "endless", "vehicle", "entities", "bodies",
                   "boxes", "pieces", "resident");
        for (int visit = 0; visit < 6; ++visit) {
            const auto* loader = pilot.world().first<obj_loaderCar>();
            const int before = loader ? loader->counter_goalCar : 0;
            if (!pilot.play_until(
                    [&] {
                        const auto* now = pilot.world().first<obj_loaderCar>();
                        return now && now->counter_goalCar > before;
                    },
                    seconds(900)))
                return fmt::print("the model child did not load vehicle {}\n", visit + 1), 1;
            fmt::print("{:<8}{:>8}{:>10}{:>9}{:>8}{:>8}{:>8.0f} MiB\n", visit + 1,
                       pilot.game().state().loaded_car_num, pilot.world().count<Entity>(),
                       pilot.world().physics().body_count(), pilot.world().count<obj_loaderBox>(),
                       pilot.world().count<obj_loaderBoxPart>(), resident_mebibytes());
        }
    }

    // The loader's game is gone before the warehouse starts, so that the memory is the warehouse's own.
    Pilot desk({.device = DeviceKind::desktop});
    desk.render = true;
    desk.go_to(rm_warehouse, Vehicle::loader);
    const FrameCosts costs(desk, rm_warehouse);
    const bool shelved = desk.play(seconds(600), rm_new_menu);
    fmt::print("the warehouse, ten boxes: {}, {}\n", shelved ? "shelved" : "not shelved", costs.summary());
}
