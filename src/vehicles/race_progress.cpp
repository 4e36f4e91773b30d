/*
 * Reads and writes the one saved number per vehicle that holds its progress, and cuts it to a
 * whole level.
 */
#include "vehicles/race_progress.h"

#include "frame/game.h"
#include "frame/run/progress.h"
#include "frame/run/run_state.h"

double load_car_progress(const Game& game, Vehicle vehicle) {
    return game.progress()[saved::race_level[vehicle]];
}

int race_level(const Game& game, Vehicle vehicle) {
    constexpr double highest = 1000; // a damaged file must not overflow the level
    // Clamped before the cast: 3.75 gives 3, 5000 gives 1000.
    return int(std::clamp(load_car_progress(game, vehicle), 0.0, highest));
}

void save_car_progress(Game& game, double value) {
    game.progress().set(saved::race_level[game.state().selectAssCar], value);
}
