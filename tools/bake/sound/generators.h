// The raw material of effects: oscillators, noise and crackle.
#pragma once

#include "sound/clip.h"
#include "sound/sweep.h"

#include <cstdint>

namespace bake::sound {

/// Random numbers that are the same on every machine.
class Dice {
public:
    explicit Dice(std::uint64_t seed) : state(seed) {}
    /// From -1 to 1.
    double roll();

private:
    std::uint64_t state;
};

/// Samples at the studio rate. The end of a `looped` signal runs on into its beginning.
struct Signal {
    Samples samples;
    bool looped = false;

    double seconds() const { return double(samples.size()) / studio_rate; }
    double place(std::size_t index) const { return double(index) / double(samples.size()); }
};

enum class Wave { sine, triangle, saw, square };
enum class Colour { white, pink, brown };

/// How many cycles of `hertz` have passed at each sample. A loop gets a whole number of them.
std::vector<double> cycles(const Signal& signal, const Sweep& hertz);

// These fill a signal that already has its length.
void oscillate(Signal& signal, Wave wave, const Sweep& hertz);
void hiss(Signal& signal, Colour colour, Dice& dice);
void crackle(Signal& signal, const Sweep& per_second, Dice& dice);

} // namespace bake::sound
