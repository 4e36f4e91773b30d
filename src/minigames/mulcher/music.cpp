/*
 * Sets the volume of the background track in the run state, to 0.4 or back to full.
 */
#include "minigames/mulcher/music.h"

#include "frame/game.h"
#include "frame/run/run_state.h"
#include "platform/audio/audio.h"

void lower_music(Game& game) {
    constexpr double lowered_gain = 0.4;
    game.audio().set_gain(game.state().bg_sound, lowered_gain);
}

void restore_music(Game& game) {
    game.audio().set_gain(game.state().bg_sound, 1);
}
