/*
 * Fills a signal that the caller has already sized, with a wave, with noise or with cracks. Rates
 * are sweeps, read anew at each sample, and waves add them up into a count of cycles so that a
 * glide has no jumps. Noise and cracks draw on the caller's dice, and each roll moves those on, so
 * the number and order of rolls are part of the result.
 */
#include "sound/generators.h"

#include "sound/treatments.h"

#include <algorithm>
#include <cmath>
#include <numbers>

namespace bake::sound {
namespace {

/// A saw whose jump is rounded over two samples, which keeps high notes from aliasing.
double saw(double phase, double step) {
    phase -= std::floor(phase);
    double value = 2 * phase - 1;
    // The step is the part of a cycle that one sample covers. At phase 0 the value -1 is lifted to
    // 0, and just below 1 the value 1 is lowered to 0, so both sides of the jump meet.
    if (phase < step)
        value += std::pow(1 - phase / step, 2);
    else if (phase > 1 - step)
        value -= std::pow(1 - (1 - phase) / step, 2);
    return value;
}

double wave_at(Wave wave, double phase, double step) {
    switch (wave) {
    case Wave::sine: return std::sin(2 * std::numbers::pi * phase);
    case Wave::triangle: return 4 * std::abs(phase - 0.25 - std::floor(phase - 0.25) - 0.5) - 1;
    // Half a cycle of shift lets the saw start at 0. The square is the difference of two saws: at
    // phase 0.25 it is 0.5 + 0.5 = 1, at 0.75 it is -1.
    case Wave::saw: return saw(phase + 0.5, step);
    case Wave::square: return saw(phase + 0.5, step) - saw(phase, step);
    }
    return 0;
}

} // namespace

double Dice::roll() {
    // SplitMix64.
    std::uint64_t bits = state += 0x9e3779b97f4a7c15;
    bits = (bits ^ (bits >> 30)) * 0xbf58476d1ce4e5b9;
    bits = (bits ^ (bits >> 27)) * 0x94d049bb133111eb;
    // Keeps the top 53 bits, all that a double holds exactly, and maps them to -1 up to but not
    // including 1.
    return double((bits ^ (bits >> 31)) >> 11) * 0x1p-52 - 1;
}

std::vector<double> cycles(const Signal& signal, const Sweep& hertz) {
    std::vector<double> passed(signal.samples.size());
    double total = 0;
    for (std::size_t i = 0; i < passed.size(); ++i) {
        passed[i] = total;
        total += hertz.at(signal.place(i)) / studio_rate;
    }
    if (signal.looped) {
        // A loop must hold whole cycles, and at least one, to join: 2.6 cycles are stretched to 3.
        const double stretch = std::max(1.0, std::round(total)) / total;
        for (double& count : passed)
            count *= stretch;
    }
    return passed;
}

void oscillate(Signal& signal, Wave wave, const Sweep& hertz) {
    const std::vector<double> phase = cycles(signal, hertz);
    for (std::size_t i = 0; i < phase.size(); ++i)
        signal.samples[i] = float(wave_at(wave, phase[i], hertz.at(signal.place(i)) / studio_rate));
}

void hiss(Signal& signal, Colour colour, Dice& dice) {
    for (float& sample : signal.samples)
        sample = float(dice.roll());
    if (colour == Colour::pink)
        run_through(signal, [low = 0.0, middle = 0.0, high = 0.0](double white, std::size_t) mutable {
            low = 0.99765 * low + 0.099046 * white;
            middle = 0.963 * middle + 0.2965164 * white;
            high = 0.57 * high + 1.0526913 * white;
            return (low + middle + high + 0.1848 * white) / 4;
        });
    if (colour == Colour::brown)
        run_through(signal, [level = 0.0](double white, std::size_t) mutable {
            // The factor just below 1 lets the sum leak, so that it does not wander off.
            return level = 0.985 * level + 0.1 * white;
        });
}

void crackle(Signal& signal, const Sweep& per_second, Dice& dice) {
    for (std::size_t i = 0; i < signal.samples.size(); ++i)
        if (i == 0 || std::abs(dice.roll()) < per_second.at(signal.place(i)) / studio_rate)
            signal.samples[i] = float(0.2 + std::pow(dice.roll(), 2));
    // Each crack is a tiny burst of noise: a lone sample would sound like a fault, and so would a
    // burst that starts at its full strength.
    constexpr double rise_seconds = 0.0004;
    const double rise = 1 - std::exp(-1 / (rise_seconds * studio_rate));
    run_through(signal, [rise, level = 0.0, heard = 0.0](double crack, std::size_t) mutable {
        // The level drops by 1.5% a sample unless a stronger crack lifts it. What is heard climbs
        // towards it gradually but follows it down at once.
        level = std::max(crack, level * 0.985);
        return heard = level > heard ? heard + (level - heard) * rise : level;
    });
    for (float& sample : signal.samples)
        sample *= float(dice.roll());
}

} // namespace bake::sound
