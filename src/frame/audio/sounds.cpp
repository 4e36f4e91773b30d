/*
 * Plays and stops effects and music for the rest of the game through the registry of the
 * persistent controller. The registry is looked up on every call, and while there is no controller
 * nothing is started or found. The switches are tested in snd_play alone, and the other starters
 * only fill in its request.
 */
#include "frame/audio/sounds.h"

#include "frame/audio/sound_controller.h"

#include "assets/frame/audio.h"

namespace {

/// Null until start-up has made the controller.
SoundRegistry* registry(const Game& game) {
    obj_sound_controller* controller = game.world().first<obj_sound_controller>();
    return controller ? &controller->sound_list : nullptr;
}

} // namespace

SoundInstance snd_play(Game& game, Sound sound_name, const SoundRequest& request) {
    // An effect needs only the sound switch, while music needs both.
    const bool allowed = game.state().sound && (game.state().music || !request.its_music);
    SoundRegistry* sounds = registry(game);
    return sound_name && allowed && sounds ? sounds->play(sound_name, request) : SoundInstance{};
}

SoundInstance snd_loop(Game& game, Sound sound) {
    return snd_play(game, sound, {.loop = true});
}

SoundInstance snd_play_music(Game& game, Sound tune) {
    return snd_play(game, tune, {.loop = true, .its_music = true});
}

void snd_stop(Game& game, SoundInstance instance) {
    if (SoundRegistry* sounds = registry(game))
        sounds->stop(instance);
}

bool snd_is_playing(const Game& game, SoundInstance instance) {
    const SoundRegistry* sounds = registry(game);
    return sounds && sounds->is_playing(instance);
}

bool snd_is_registered(const Game& game, SoundInstance instance) {
    const SoundRegistry* sounds = registry(game);
    return sounds && sounds->holds(instance);
}

void keep_music(Game& game, Sound tune) {
    // The test asks about the tune and not about bg_sound, so a tune carried over from the last
    // scene goes on without starting again.
    if (game.audio().is_playing(tune))
        return;
    game.audio().stop(game.state().bg_sound);
    // If a switch refuses the tune, bg_sound becomes empty and a later call tries again.
    game.state().bg_sound = snd_play_music(game, tune);
}

SoundInstance insp(Game& game) {
    return snd_play(game,
                    game.random().pick({snd_all_right_0, snd_all_right_1, snd_all_right_2, snd_all_right_3}));
}
