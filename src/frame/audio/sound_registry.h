// The sounds that `snd_play` started, each kept until two seconds after its end.
#pragma once

#include "frame/audio/sounds.h"

class SoundRegistry {
public:
    explicit SoundRegistry(Audio& audio) : audio(audio) {}

    SoundInstance play(Sound sound, const SoundRequest& request);
    void stop(SoundInstance instance);
    bool is_playing(SoundInstance instance) const;
    bool holds(SoundInstance instance) const;

    void step();
    /// Stops all but the `survivors`; the next step forgets them and calls back.
    void end_scene(std::span<const Sound> survivors);
    /// Stops and forgets every sound, without calling back.
    void silence();

private:
    struct Entry {
        SoundInstance instance;
        Sound sound;
        SoundRequest request;
        double track_position = 0;
        Frames stalled_for = 0;
        std::optional<Frames> end_delay;

        bool stalled() const;
        void count_towards_end();
        bool expired() const { return end_delay && *end_delay <= 0; }
    };

    void watch(Entry& entry);
    void end(Entry& entry, Frames delay);

    Audio& audio;
    std::vector<Entry> entries;
};
