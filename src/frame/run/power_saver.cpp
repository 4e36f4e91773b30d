/*
 * Counts down the time without touches and turns power saving on when it runs out; `touched`
 * refills the counter and turns it off again.
 */
#include "frame/run/power_saver.h"

#include "frame/touch/dispatcher.h"

PowerSaver::PowerSaver(Game& game) : game(game) {
    game.device().set_power_saving(false);
}

void PowerSaver::step() {
    // These two are played by holding a pedal, with hardly a new touch.
    const Scene scene = game.world().scene();
    if (scene == rm_game || scene == rm_truck_minigame)
        return;

    // Each step takes off one frame's time, so 120 lasts 7200 steps at 60 frames a second and 3600
    // at 30.
    if (is_above(powersave_counter, 0))
        powersave_counter -= 1.0 / game.world().frame_rate();
    if (is_above(powersave_counter, 0) || powersave_check)
        return;

    const obj_mtPool* dispatcher = game.world().first<obj_mtPool>();
    if (dispatcher && dispatcher->push_tracker() == 0) {
        game.device().set_power_saving(true);
        powersave_check = true;
    } else {
        // Without a dispatcher, or while its `push_tracker` is not 0, a full new wait begins.
        powersave_counter = patience;
    }
}

void PowerSaver::touched() {
    if (game.world().scene() == rm_game)
        return;
    // The device is told only when saving was on, not at every touch.
    if (std::exchange(powersave_check, false))
        game.device().set_power_saving(false);
    powersave_counter = patience;
}
