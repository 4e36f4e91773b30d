/*
 * Serves the car with at most one action a call; the order of the branches decides which comes
 * first when several apply.
 */
#include "pilot/child.h"
#include "pilot/strategies/strategies.h"
#include "stages/gas_station/car.h"
#include "stages/gas_station/menu_item.h"
#include "stages/gas_station/nozzle.h"
#include "stages/gas_station/pump.h"
#include "stages/gas_station/side_menu.h"

void play_gas_station(Child& child) {
    const World& world = child.world();
    const auto* car = world.first<obj_gasStationCar>();
    if (!car)
        return;
    const auto& nozzle = *world.first<obj_fuelGun>();
    const auto& pump = *world.first<obj_gasStationBody>();

    if (nozzle.ready()) {
        child.drag({nozzle.position, car->cap_point()});
    } else if (nozzle.fueling() && !pump.full() && !pump.running()) {
        child.wait(seconds(0.5));
        child.tap(pump);
    } else if (world.first<obj_gasStationMenu>()->offering()) {
        // Every item gets its own 0.3 chance, so with two on offer about half the calls (0.7 * 0.7
        // = 0.49) drag nothing.
        const auto* item = world.first<obj_GSActionItem>([&](auto&) { return child.random().chance(0.3); });
        if (item)
            child.drag({item->position, item->goal()});
    }
}
