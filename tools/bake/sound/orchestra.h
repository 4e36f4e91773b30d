// The General MIDI instruments of the system's sound font, played through FluidSynth.
#pragma once

#include "sound/clip.h"

#include <string>
#include <string_view>

namespace bake::sound {

struct Instrument {
    int program = 0;
    bool drums = false;
};

struct Note {
    int key;
    double start, seconds;
};

/// An instrument by its name or its General MIDI number (0 to 127). Throws if there is none.
Instrument instrument_named(std::string_view name);
/// The key of a drum, by its name or number.
int drum_named(std::string_view name);

/// The notes, dry and mono, until the last has rung out.
Samples play_notes(Instrument instrument, const std::vector<Note>& notes);

struct Performance {
    Clip clip;                  ///< Stereo, with the ring after the last note.
    std::size_t written_length; ///< Where the last beat ends.
};

/// Plays a standard MIDI file of one tempo.
Performance play_midi(const std::string& bytes);

} // namespace bake::sound
