/*
 * Works out a playback's position, fade, loudness and pan by arithmetic alone, with no audio
 * device.
 */
#include "platform/audio/playback.h"

#include "platform/audio/ogg.h"

#include <cmath>

void Playback::jump_to(double seconds) {
    position = how.loop ? wrap(seconds, data->seconds()) : std::clamp(seconds, 0.0, data->seconds());
    // The new count makes Channel::follows() fail, so the mixer starts a fresh channel at this
    // position.
    ++jumps;
}

void Playback::advance_position(double seconds) {
    if (paused)
        return;
    position += seconds * how.pitch;
    if (how.loop)
        position = wrap(position, data->seconds());
    else
        finished = at_least(position, data->seconds());
}

void Playback::advance_fade(double seconds) {
    // Dividing by the time left keeps the fade straight: from 0 to 1 over 1 second, steps of 0.25
    // give 0.25, then 0.5.
    how.gain =
        at_most(fade_seconds, seconds) ? target_gain : mix(how.gain, target_gain, seconds / fade_seconds);
    fade_seconds = std::max(0.0, fade_seconds - seconds);
}

double Playback::gain_at(Vec2 listener) const {
    const double gain = how.gain * std::pow(10, ducking_db / 20);
    if (!emitter)
        return gain;
    const double away = distance(listener, emitter->position);
    // With near 100 and far 300, a distance of 200 halves the gain. Equal limits never reach the
    // division.
    if (away <= emitter->near)
        return gain;
    return away >= emitter->far ? 0 : gain * (emitter->far - away) / (emitter->far - emitter->near);
}

double Playback::pan_at(Vec2 listener) const {
    return emitter ? std::clamp((emitter->position.x - listener.x) / std::max(emitter->far, 1.0), -1.0, 1.0)
                   : 0;
}
