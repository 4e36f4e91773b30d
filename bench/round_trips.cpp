// Goes through every scene of the road and the menus 100 times, with pixels now and then, and prints what is
// held after the second trip and after every twentieth.
#include "pilot/pilot.h"
#include "pilot/reports.h"
#include "platform/graphics/graphics.h"
#include "resident_memory.h"
#include "road_jobs.h"

#include <fmt/core.h>

#include <malloc.h>

#include <vector>

namespace {

/// The stages and the mulcher's repair break, before the job games and quests, and the menus after them.
const std::pair<Scene, Vehicle> stages[] = {
    {rm_new_menu, Vehicle::mulcher},        {rm_assamble, Vehicle::mulcher},
    {rm_gasStation, Vehicle::mulcher},      {rm_game, Vehicle::mulcher},
    {rm_action, Vehicle::mulcher},          {rm_Service, Vehicle::mulcher},
    {rm_mulcher_service, Vehicle::mulcher},
};
const std::pair<Scene, Vehicle> menus[] = {
    {rm_garage, Vehicle::mulcher},  {rm_main, Vehicle::mulcher}, {rm_parent_control, Vehicle::mulcher},
    {rm_dressup, Vehicle::mulcher}, {rm_lang, Vehicle::mulcher},
};

} // namespace

int main() {
    constexpr int trips = 100;
    std::vector<std::pair<Scene, Vehicle>> road(std::begin(stages), std::end(stages));
    road.insert(road.end(), std::begin(road_jobs), std::end(road_jobs));
    road.insert(road.end(), std::begin(menus), std::end(menus));
    Pilot pilot;
    for (int trip = 1; trip <= trips; ++trip) {
        for (const auto& [scene, vehicle] : road) {
            pilot.go_to(scene, vehicle);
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
