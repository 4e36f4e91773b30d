/*
 * Reports a step of the drive to analytics: in endless mode with the vehicle and its level, such
 * as "level_3", and otherwise as a step of the story's "race".
 */
#include "stages/drive/race_events.h"

#include "frame/analytics/events.h"
#include "frame/game.h"
#include "frame/run/run_state.h"
#include "vehicles/race_progress.h"

void send_race_step(Game& game, std::string_view step) {
    const Vehicle vehicle = game.state().selectAssCar;
    if (game.state().endless)
        send_with_twin(game, {"racing_free", vehicle, joined("level_", race_level(game, vehicle)), step});
    else
        send_story_step(game, {"race", step});
}
