// Plays the destroyer's job at 1280 x 720: the story's four houses on the hardest level, with pixels, and
// then ten houses of the endless game. Prints what a frame costs, the memory held, and whether anything
// piles up from one house to the next.
#include "frame/scenes/scene_change.h"
#include "frame_timing.h"
#include "minigames/demolition/demolition_game.h"
#include "minigames/demolition/wall.h"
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
    pilot.go_to(rm_destroy, Vehicle::destroyer, endless);
}

} // namespace

int main() {
    Pilot pilot;
    pilot.render = true;
    enter(pilot, false);
    std::vector<double> frames;
    int draws = 0;
    double resident = 0;
    double last = milliseconds();
    pilot.after_frame = [&] {
        if (pilot.scene() == rm_destroy) {
            frames.push_back(milliseconds() - last);
            draws = std::max(draws, pilot.game().graphics().draw_calls());
            resident = std::max(resident, resident_mebibytes());
        }
        last = milliseconds();
    };
    const bool ended = pilot.play(seconds(900), rm_new_menu);
    pilot.after_frame = nullptr;
    fmt::print(
        "the story, four houses: {}, {} frames, whole frame 50% {:.1f} ms, 99% {:.1f} ms, worst {:.1f} ms, "
        "{} draws, {:.0f} MiB resident at most\n",
        ended ? "ended" : "did not end", frames.size(), percentile(frames, 50), percentile(frames, 99),
        percentile(frames, 100), draws, resident);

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
