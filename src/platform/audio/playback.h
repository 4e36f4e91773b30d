// One playing of a sound as the game knows it, whether or not anything is there to make it heard.
#pragma once

#include "platform/audio/audio.h"

struct Playback {
    SoundInstance instance;
    Stream data;
    Playing how;
    std::optional<SoundEmitter> emitter;
    bool paused = false;
    bool finished = false;
    double position = 0;
    int jumps = 0; ///< how often the position was set
    double target_gain = 1;
    double fade_seconds = 0; ///< left until the gain is at its target
    double ducking_db = 0;   ///< how far it is turned down under the voice
    bool past_first_frame = false;

    void jump_to(double seconds);
    void advance_position(double seconds);
    void advance_fade(double seconds);

    double gain_at(Vec2 listener) const;
    /// From -1, to the listener's left, to 1.
    double pan_at(Vec2 listener) const;
};
