// Goes through every scene 100 times, with pixels now and then, and prints what is held after the second
// trip and after every twentieth.
#include "pilot/pilot.h"
#include "pilot/reports.h"
#include "platform/graphics/graphics.h"
#include "resident_memory.h"

#include <fmt/core.h>

#include <malloc.h>

int main() {
    constexpr int trips = 100;
    Pilot pilot;
    for (int trip = 1; trip <= trips; ++trip) {
        for (const Scene scene : {rm_new_menu, rm_assamble, rm_gasStation, rm_game, rm_action, rm_Service,
                                  rm_mulcher_minigame, rm_mulcher_service, rm_dressup, rm_lang}) {
            pilot.go_to(scene);
            pilot.play(seconds(5));
            pilot.shot();
        }
        pilot.step(seconds(8));
        // Freed memory is given back only once a scene has been drawn for a while.
        pilot.render = true;
        pilot.step(seconds(2));
        pilot.render = false;
        pilot.log.clear();
        if (trip == 2 || trip % 20 == 0)
            fmt::print("trip {:3}: {:.0f} MiB resident, {:.1f} MiB of the heap in use, {}\n", trip,
                       resident_mebibytes(), double(mallinfo2().uordblks) / mebibyte,
                       report_stats(pilot).json());
    }
}
