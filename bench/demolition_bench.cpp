// Plays the destroyer's job at 1280 x 720: the story's four houses on the hardest level, with pixels, and
// then ten houses of the endless game. Prints what a frame costs, the memory held, and whether anything
// piles up from one house to the next.
#include "frame/scenes/scene_change.h"
#include "minigames/demolition/demolition_game.h"
#include "minigames/demolition/wall.h"
#include "pilot/pilot.h"
#include "platform/graphics/graphics.h"
#include "resident_memory.h"
#include "scene_costs.h"

#include <fmt/core.h>

#include <algorithm>

namespace {

void enter(Pilot& pilot, bool endless) {
    pilot.go_to(rm_new_menu);
    // The remote prediction of the difficulty comes within the first seconds, and would override it.
    pilot.step(seconds(12));
    pilot.set("dif_lvl", int(Difficulty::hard));
    pilot.go_to(rm_destroy, Vehicle::destroyer, endless);
}

} // namespace

int main() {
    Pilot pilot;
    pilot.render = true;
    enter(pilot, false);
    {
        const SceneCosts costs(pilot, rm_destroy);
        const bool ended = pilot.play(seconds(900), rm_new_menu);
        fmt::print("the story, four houses: {}, {}\n", ended ? "ended" : "did not end", costs.summary());
    }

    pilot.render = false;
    enter(pilot, true);
    fmt::print("{:<8}{:>8}{:>10}{:>9}{:>10}{:>12}\n", "endless", "house", "entities", "bodies", "pieces",
               "resident");
    for (int visit = 0; visit < 10; ++visit) {
        pilot.play_until(
            [&] { return pilot.world().exists<obj_actWall>() && !scene_is_changing(pilot.game()); },
            seconds(60));
        pilot.step(seconds(5));
        fmt::print("{:<8}{:>8}{:>10}{:>9}{:>10}{:>8.0f} MiB\n", visit + 1, pilot.game().state().cur_house + 1,
                   pilot.world().count<Entity>(), pilot.world().physics().body_count(),
                   pilot.world().count<obj_demPart>(), resident_mebibytes());
        if (!pilot.play(seconds(300), rm_destroy))
            return fmt::print("the model child did not finish house {}\n", visit + 1), 1;
    }
}
