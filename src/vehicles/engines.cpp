/*
 * Pairs each vehicle with an idle and a moving sound; a vehicle without a case of its own gets the
 * caterpillar pair.
 */
#include "vehicles/engines.h"

#include "assets/vehicles.h"

EngineSounds::Files engine_of(Vehicle vehicle) {
    switch (vehicle) {
    case Vehicle::truck:
    case Vehicle::air_platform: return {snd_all_wheels_idle, snd_all_wheels_move};
    case Vehicle::loader: return {snd_all_loader_idle, snd_all_loader_move};
    case Vehicle::tractor: return {snd_tractor_stay, snd_tractor_move};
    default: return {snd_all_caterpillars_idle, snd_all_caterpillars_move};
    }
}
