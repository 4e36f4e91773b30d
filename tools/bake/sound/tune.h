// Music: an ABC score, through abc2midi and the sound font.
#pragma once

#include "core/error.h"
#include "sound/clip.h"

namespace bake::sound {

/// An ".abc" file, which names its sound in a line `%%sound NAME`, with `loop` after it if it does.
struct Tune {
    Tune(const std::string& file, std::string text);

    /// Levelled and checked. Whatever abc2midi frowns on, such as a short bar, is an Error.
    Clip perform() const;

    Place place;
    std::string score;
    std::string name;
    bool loop = false;
};

} // namespace bake::sound
