// Plays the wallpapers quest at 1280 x 720 on the hardest level, every wrong place and then the right one,
// with pixels, and then visits it ten times more. Prints what a frame costs, the memory held, and whether
// anything piles up from one visit to the next.
#include "frame/run/difficulty.h"
#include "frame/run/run_state.h"
#include "frame_costs.h"
#include "platform/graphics/sprites.h"

namespace {

void enter(Pilot& pilot) {
    pilot.go_to(rm_wallpapers, Vehicle::air_platform);
    pilot.game().state().start_pressed_menu_btn_index = 4;
}

} // namespace

int main() {
    Pilot pilot;
    pilot.go_to(rm_new_menu);
    // The remote prediction of the difficulty comes within the first seconds, and would override it.
    pilot.step(seconds(12));
    pilot.set("dif_lvl", int(Difficulty::hard));
    pilot.render = true;
    enter(pilot);
    FrameCosts costs(pilot, rm_wallpapers);
    const bool ended = pilot.play(seconds(400), rm_assamble);
    costs.stop();
    fmt::print("the quest: {}, {}\n", ended ? "ended" : "did not end", costs.summary());

    pilot.render = false;
    fmt::print("{:<8}{:>10}{:>10}{:>12}\n", "visit", "entities", "sprites", "resident");
    for (int visit = 0; visit < 10; ++visit) {
        enter(pilot);
        pilot.step(seconds(5));
        fmt::print("{:<8}{:>10}{:>10}{:>8.0f} MiB\n", visit + 1, pilot.world().count<Entity>(),
                   pilot.game().sprites().owned_count(), resident_mebibytes());
        if (!pilot.play(seconds(400), rm_assamble))
            return fmt::print("the model child did not finish visit {}\n", visit + 1), 1;
    }
}
