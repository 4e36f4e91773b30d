// An effect that never piles up on itself, however fast the child taps.
#pragma once

#include "frame/audio/sounds.h"

class SoloSound {
public:
    /// Cuts off what it played last.
    void play(Game& game, Sound sound) {
        snd_stop(game, playing);
        playing = snd_play(game, sound);
    }

private:
    SoundInstance playing;
};
