// Opened audio files by name, so that a sound asked for again is known to be the same.
#pragma once

#include "platform/audio/audio.h"

#include <functional>

class StreamCache {
public:
    explicit StreamCache(Audio& audio) : audio(audio) {}

    /// Null when it holds none of that name.
    Stream find(std::string_view name) const;
    /// Opens a packaged file and keeps it under `name`. Null when that fails.
    Stream open(std::string_view name, std::string_view file);

    /// What is playing: of one name, or of all.
    std::vector<SoundInstance> playing(std::string_view name) const;
    std::vector<SoundInstance> playing() const;
    std::vector<std::string> names() const;

    /// Stops the stream and forgets it.
    void release(std::string_view name);

private:
    struct Entry {
        std::string name;
        Stream stream;
    };

    Audio& audio;
    std::vector<Entry> entries;
};
