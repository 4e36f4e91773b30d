/*
 * Alters signals in place, or builds new sound from a buffer of samples. Controls such as gain and
 * cut-off are sweeps, read at the place of each sample, and filter() carries its state from sample
 * to sample through run_through. Vibrato, transposing and refitting share one interpolating
 * reader, read_at. repeated() plans its start times first, then mixes in a transposed copy at
 * each; for loops, it and add_room() finish by giving wrap_around the loop's own length.
 */
#include "sound/treatments.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <numbers>

namespace bake::sound {
namespace {

using std::numbers::pi;

/// The signal between its samples, on a Catmull-Rom spline.
float read_at(const Samples& samples, double position, bool looped) {
    const auto size = std::ptrdiff_t(samples.size());
    const auto at = [&](std::ptrdiff_t i) -> double {
        // The remainder of a negative index is negative, hence the added size: with 100 samples,
        // -1 becomes 99.
        if (looped)
            i = (i % size + size) % size;
        return i >= 0 && i < size ? samples[std::size_t(i)] : 0;
    };
    const auto i = std::ptrdiff_t(std::floor(position));
    const double t = position - double(i), a = at(i - 1), b = at(i), c = at(i + 1), d = at(i + 2);
    // Gives exactly b at t = 0 and c at t = 1, so whole positions return the samples unchanged.
    return float(b + t / 2 * (c - a + t * (2 * a - 5 * b + 4 * c - d + t * (3 * (b - c) + d - a))));
}

/// Schroeder's reverberator: damped combs side by side, then all-pass diffusers in a row.
Samples echoes(const Samples& dry, double ring_seconds) {
    constexpr std::array<std::size_t, 6> combs{1116, 1188, 1277, 1356, 1491, 1617};
    constexpr std::array<std::size_t, 3> diffusers{556, 341, 225};
    Samples wet(dry.size() + sample_count(ring_seconds));
    for (std::size_t delay : combs) {
        // Each trip through a line loses its share of 60 dB, so short and long combs fade together
        // over `ring_seconds`.
        const double feedback = from_decibels(-60 * double(delay) / studio_rate / ring_seconds);
        Samples line(delay);
        double damped = 0;
        for (std::size_t i = 0; i < wet.size(); ++i) {
            float& slot = line[i % delay];
            wet[i] += slot / float(combs.size());
            // This low-pass in the feedback makes high frequencies die sooner than low ones.
            damped += 0.6 * (slot - damped);
            slot = float((i < dry.size() ? dry[i] : 0) + damped * feedback);
        }
    }
    for (std::size_t delay : diffusers) {
        Samples line(delay);
        for (std::size_t i = 0; i < wet.size(); ++i) {
            // Must be read before the slot is overwritten: it holds the value from `delay` samples
            // ago.
            const float delayed = line[i % delay];
            line[i % delay] = wet[i] + delayed / 2;
            wet[i] = delayed - line[i % delay] / 2;
        }
    }
    return wet;
}

/// When each repeat starts, in seconds.
std::vector<double> starts_of(const Repeat& repeat) {
    std::vector<double> starts;
    double time = 0;
    // The tolerance absorbs rounding: ten steps of 0.1 add up to just under 1 and would give an
    // eleventh start in one second. Without `times`, the interval must be above 0 for this to end.
    while (repeat.times ? std::ssize(starts) < *repeat.times : time < repeat.during - 1e-6) {
        // Five starts have four gaps between them, which read the sweep at 0, 1/3, 2/3 and 1.
        const double place =
            repeat.times ? double(starts.size()) / std::max(1, *repeat.times - 2) : time / repeat.during;
        starts.push_back(time);
        time += repeat.interval.at(place);
    }
    // `time` is now one interval past the last start, so scaling by it fits the gap across the
    // seam too: in 1 second at intervals of 0.3, the starts 0, 0.3, 0.6 and 0.9 become 0, 0.25,
    // 0.5 and 0.75.
    if (repeat.looped)
        for (double& start : starts)
            start *= repeat.during / time;
    return starts;
}

} // namespace

void filter(Signal& signal, Pass pass, const Sweep& hertz, double resonance, int rate) {
    // A state-variable filter, which stays stable however fast it is swept.
    double first = 0, second = 0, g = 0;
    run_through(signal, [&](double input, std::size_t i) {
        // Index 0 sets `g` before its first use; after that the costly tangent is renewed every 16
        // samples. The cap at 0.45 keeps it away from the tangent's pole at half the rate.
        if (i % 16 == 0)
            g = std::tan(pi * std::min(hertz.at(signal.place(i)) / rate, 0.45));
        // At the cut-off the band output is `resonance` times the input, so `resonance` must not
        // be 0.
        const double band = (first + g * (input - second)) / (1 + g * (g + 1 / resonance));
        const double low = second + g * band;
        first = 2 * band - first;
        second = 2 * low - second;
        return pass == Pass::low ? low : pass == Pass::band ? band : input - band / resonance - low;
    });
}

void shape(Signal& signal, const Sweep& gain) {
    for (std::size_t i = 0; i < signal.samples.size(); ++i)
        signal.samples[i] *= float(gain.at(signal.place(i)));
}

void decay(Signal& signal, double from, double seconds) {
    // The gain is down 45 dB after `seconds`, 22.5 dB halfway, and goes on falling beyond that.
    const double fall = from_decibels(-45 / (seconds * studio_rate));
    double gain = 1;
    for (std::size_t i = sample_count(from); i < signal.samples.size(); ++i)
        signal.samples[i] *= float(gain *= fall);
}

void tremolo(Signal& signal, const Sweep& hertz, double depth) {
    const std::vector<double> phase = cycles(signal, hertz);
    // The gain is 1 at the start of a cycle and 1 - depth in its middle.
    for (std::size_t i = 0; i < phase.size(); ++i)
        signal.samples[i] *= float(1 - depth * (0.5 - 0.5 * std::cos(2 * pi * phase[i])));
}

void vibrato(Signal& signal, const Sweep& hertz, double semitones) {
    const std::vector<double> phase = cycles(signal, hertz);
    const double swing = std::exp2(semitones / 12) - 1;
    // The copy is needed because read_at also looks at the sample before the position, which may
    // already be replaced.
    const Samples steady = signal.samples;
    for (std::size_t i = 0; i < phase.size(); ++i) {
        // With this reach the reading speed, the slope of `position`, swings between 1 - swing and
        // 1 + swing whatever the rate of the vibrato.
        const double reach = swing * studio_rate / (2 * pi * hertz.at(signal.place(i)));
        const double position = double(i) + reach * (1 - std::cos(2 * pi * phase[i]));
        signal.samples[i] = read_at(steady, position, signal.looped);
    }
}

void overdrive(Signal& signal, double amount) {
    // Measured against the peak, so the loudest sample becomes tanh(amount) at any input level;
    // the floor avoids dividing by 0 on silence.
    const double push = amount / std::max(peak(signal.samples), 1e-9f);
    for (float& sample : signal.samples)
        sample = float(std::tanh(sample * push));
}

void add_room(Signal& signal, double amount) {
    // Noted before the longer echoes are mixed in, since the loop must keep this length.
    const std::size_t length = signal.samples.size();
    mix_into(signal.samples, echoes(signal.samples, 0.3 + 2 * amount), 0, 1.5 * amount);
    if (signal.looped)
        wrap_around(signal.samples, length);
}

Samples transposed(const Samples& samples, const Sweep& semitones) {
    Samples result;
    const auto length = double(samples.size());
    // The sweep follows the position in the source, not in the result. At 12 semitones the step is
    // 2, which halves the length.
    for (double position = 0; position < length; position += std::exp2(semitones.at(position / length) / 12))
        result.push_back(read_at(samples, position, false));
    return result;
}

Samples refitted(const Samples& loop, std::size_t length) {
    Samples result(length);
    // Fitting 1000 samples into 800 reads at every 1.25th position; multiplying afresh keeps
    // rounding from piling up.
    for (std::size_t i = 0; i < length; ++i)
        result[i] = read_at(loop, double(i) * double(loop.size()) / double(length), true);
    return result;
}

Signal repeated(const Samples& once, const Repeat& repeat, Dice& dice) {
    const std::vector<double> starts = starts_of(repeat);
    Signal train{.looped = repeat.looped};
    for (std::size_t i = 0; i < starts.size(); ++i) {
        const double place = double(i) / std::max(1.0, double(starts.size()) - 1);
        // The first start never strays; later ones stray in proportion to the gap before them. The
        // rolls are taken even when `jitter` or `vary` is 0, so adding or reordering rolls changes
        // what later repeats get.
        const double stray = i == 0 ? 0 : repeat.jitter * dice.roll() * (starts[i] - starts[i - 1]) / 2;
        const double semitones = repeat.climb.at(place) + repeat.vary * dice.roll();
        // The pitch may stray by more than 4 semitones, but the factor for decibels stops at 4.
        const double gain = from_decibels(std::min(repeat.vary, 4.0) * dice.roll());
        mix_into(train.samples, transposed(once, semitones), sample_count(starts[i] + stray), gain);
    }
    if (repeat.looped)
        wrap_around(train.samples, sample_count(repeat.during));
    return train;
}

} // namespace bake::sound
