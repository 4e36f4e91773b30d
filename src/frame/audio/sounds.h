// Effects and music. All but the menu and game tunes stop when their scene ends.
#pragma once

#include "platform/audio/audio.h"
#include "platform/world/handle.h"

#include <functional>

class Game;

struct SoundRequest {
    bool loop = false;
    bool its_music = false; ///< it also obeys the music switch
    /// Runs two seconds after the sound has ended, if `call_back_object` is still there.
    Handle<Entity> call_back_object;
    std::function<void()> call_back_event;
    int priority = 10; ///< when every channel is busy, the lowest gives way
};

/// Empty while a switch refuses the sound. An empty instance is accepted everywhere, and is not playing.
SoundInstance snd_play(Game& game, Sound sound_name, const SoundRequest& request = {});
SoundInstance snd_loop(Game& game, Sound sound);
SoundInstance snd_play_music(Game& game, Sound tune);

/// These know only what `snd_play` started.
void snd_stop(Game& game, SoundInstance instance);
bool snd_is_playing(const Game& game, SoundInstance instance);
/// It plays, or ended less than two seconds ago.
bool snd_is_registered(const Game& game, SoundInstance instance);

/// Makes `tune` the music in `bg_sound`, unless it is playing already.
void keep_music(Game& game, Sound tune);

/// One of the four praise sounds.
SoundInstance insp(Game& game);
