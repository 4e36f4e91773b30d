// Plays the windows quest at 1280 x 720 on the hardest level, every wrong place and then the right one, with
// pixels, and then visits it ten times more. Prints what a frame costs, the memory held, and whether
// anything piles up from one visit to the next.
#include "frame/run/difficulty.h"
#include "frame/run/run_state.h"
#include "pilot/pilot.h"
#include "platform/graphics/graphics.h"
#include "platform/graphics/sprites.h"
#include "resident_memory.h"

#include <fmt/core.h>

#include <algorithm>
#include <ctime>

namespace {

double milliseconds() {
    timespec time{};
    clock_gettime(CLOCK_MONOTONIC, &time);
    return double(time.tv_sec) * 1e3 + double(time.tv_nsec) / 1e6;
}

double percentile(std::vector<double> values, int which) {
    std::ranges::sort(values);
    return values.empty() ? 0 : values[(values.size() - 1) * which / 100];
}

void enter(Pilot& pilot) {
    pilot.go_to(rm_windows, Vehicle::destroyer);
    pilot.game().state().start_pressed_menu_btn_index = 2;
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
    std::vector<double> frames;
    int draws = 0;
    double resident = 0;
    double last = milliseconds();
    pilot.after_frame = [&] {
        if (pilot.scene() == rm_windows) {
            frames.push_back(milliseconds() - last);
            draws = std::max(draws, pilot.game().graphics().draw_calls());
            resident = std::max(resident, resident_mebibytes());
        }
        last = milliseconds();
    };
    const bool ended = pilot.play(seconds(400), rm_assamble);
    pilot.after_frame = nullptr;
    fmt::print(
        "the quest: {}, {} frames, whole frame 50% {:.1f} ms, 99% {:.1f} ms, worst {:.1f} ms, {} draws, "
        "{:.0f} MiB resident at most\n",
        ended ? "ended" : "did not end", frames.size(), percentile(frames, 50), percentile(frames, 99),
        percentile(frames, 100), draws, resident);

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
