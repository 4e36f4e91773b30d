/*
 * Moves the vehicle in `selectAssCar` through its stages and closes its story. The stage lives in
 * the run state, while the story's end goes to the progress store.
 */
#include "frame/run/story.h"

#include "frame/actor.h"
#include "frame/analytics/activity.h"
#include "frame/analytics/events.h"
#include "frame/scenes/scene_change.h"

void finish_stage(Game& game, Scene next) {
    const Vehicle vehicle = game.state().selectAssCar;
    send_event(game, "funnel", {game.world().scene(), carArrayAnim[vehicle], "finish"});
    ++game.state().tran_progress[vehicle];
    room_goto_f(game, next);
}

bool record_story_end(Game& game) {
    const Vehicle vehicle = game.state().selectAssCar;
    game.state().tran_progress[vehicle] = 0;
    // Ending the truck's story, index 2, stores 3; replaying the mulcher's then offers 1, which
    // changes nothing and answers false.
    return game.progress().raise(saved::tran_progress, index_of(vehicle) + 1);
}

void finish_story(Game& game) {
    send_event(game, "funnel", {game.world().scene(), "finish"});
    record_story_end(game);
    game.state().next_tran = true;
    send_active_event(game, Finished::transport);
    room_goto_f(game, rm_main);
}
