// The synthetic speakers, one for each language of the game.
#pragma once

#include "sound/clip.h"

#include <filesystem>
#include <span>
#include <string>

namespace bake::sound {

struct Speaker {
    enum class Engine { festival, espeak };

    std::string_view language;
    Engine engine;
    /// Festival's set-up in Scheme, or the name of eSpeak NG's voice.
    std::string_view voice;
    bool reads_latin1 = false;

    /// Trimmed, levelled and checked.
    Clip say(const std::string& words) const;
};

std::span<const Speaker> speakers();

/// A recorded line, trimmed and levelled like a synthetic one.
Clip read_recording(const std::filesystem::path& file);

} // namespace bake::sound
