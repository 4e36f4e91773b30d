// What can be done to a signal: filters, envelopes, repeats and rooms. Each keeps a loop seamless.
#pragma once

#include "sound/generators.h"

#include <optional>

namespace bake::sound {

/// Replaces every sample by `step(sample, index)`. A loop is run through once beforehand, so that
/// `step` starts in the state it ends in.
template <class Step>
void run_through(Signal& signal, Step step) {
    if (signal.looped)
        for (std::size_t i = 0; i < signal.samples.size(); ++i)
            step(signal.samples[i], i);
    for (std::size_t i = 0; i < signal.samples.size(); ++i)
        signal.samples[i] = float(step(signal.samples[i], i));
}

enum class Pass { low, band, high };

void filter(Signal& signal, Pass pass, const Sweep& hertz, double resonance, int rate = studio_rate);
void shape(Signal& signal, const Sweep& gain);
/// Lets the signal die away over `seconds`, beginning at `from`.
void decay(Signal& signal, double from, double seconds);
void tremolo(Signal& signal, const Sweep& hertz, double depth);
void vibrato(Signal& signal, const Sweep& hertz, double semitones);
void overdrive(Signal& signal, double amount);
/// Adds the echoes of a room; `amount` from 0 to 1 makes it both louder and larger.
void add_room(Signal& signal, double amount);

/// Plays the samples faster or slower, like a tape.
Samples transposed(const Samples& samples, const Sweep& semitones);
/// Plays a loop faster or slower, so that it takes `length` samples.
Samples refitted(const Samples& loop, std::size_t length);

struct Repeat {
    Sweep interval;
    std::optional<int> times;
    double during = 0; ///< Seconds; counts when `times` is not given.
    double jitter = 0; ///< How far each start strays, as a part of the interval.
    double vary = 0;   ///< How far each pitch strays, in semitones.
    Sweep climb = 0;   ///< Semitones added along the way.
    bool looped = false;
};

Signal repeated(const Samples& once, const Repeat& repeat, Dice& dice);

} // namespace bake::sound
