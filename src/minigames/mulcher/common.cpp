/*
 * Sets the scene music's gain and hangs saw pictures on a mulcher's skeleton; the gains are
 * absolute, 0.4 and 1, so repeated calls do not add up.
 */
#include "minigames/mulcher/common.h"

#include "platform/audio/audio.h"
#include "platform/skeleton/skeleton.h"

void lower_music(Game& game) {
    constexpr double lowered_gain = 0.4;
    game.audio().set_gain(game.state().bg_sound, lowered_gain);
}

void restore_music(Game& game) {
    game.audio().set_gain(game.state().bg_sound, 1);
}

void fit_saws(Entity& mulcher, Sprite big, Sprite small) {
    const Placement placement{.scale = uniform(saw_scale)};
    mulcher.skeleton().attach(big_saw_slot, big, 0, placement);
    mulcher.skeleton().attach(small_saw_slot, small, 0, placement);
}
