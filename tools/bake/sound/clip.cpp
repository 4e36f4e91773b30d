/*
 * Measures and reshapes plain sample vectors, and builds on that the steps that finish a clip:
 * trimming, levelling, limiting and checking. Levels are linear factors inside, and decibels
 * appear only where callers give or read them. set_level first scales the whole clip and then lets
 * limit_peaks pull down what stands out, while check changes nothing and throws at the first thing
 * wrong.
 */
#include "sound/clip.h"

#include <fmt/core.h>

#include <algorithm>
#include <cmath>
#include <numbers>

namespace bake::sound {
namespace {

// A linear peak, equal to -60 dB.
constexpr double silence = 0.001;
/// Leaves room for the Vorbis decoder's overshoot, and for a few sounds that peak together.
constexpr double highest_levelled_peak = 0.5;
/// The loudest moments may be turned down this far to let the rest reach its level.
constexpr double deepest_limiting_db = 6;
// Both times are those in which the gain covers about 63% of the way back to 1, seen backwards in
// time for the attack.
constexpr double limiter_attack_seconds = 0.002;
constexpr double limiter_release_seconds = 0.1;

// The qualified name reaches the overload for samples, which this one hides.
float peak(const Clip& clip) {
    float highest = 0;
    for (const Samples& channel : clip.channels)
        highest = std::max(highest, sound::peak(channel));
    return highest;
}

/// A click is a sharper bend in the wave at the seam than any that the sound makes nearby.
bool seam_clicks(const Samples& samples, int rate) {
    const auto size = std::ptrdiff_t(samples.size());
    // Indices wrap both ways, so at(-1) is the last sample and the seam reads like any other spot.
    const auto at = [&](std::ptrdiff_t i) { return samples[std::size_t((i % size + size) % size)]; };
    const auto bend = [&](std::ptrdiff_t i) { return std::abs(at(i - 1) - 2 * at(i) + at(i + 1)); };
    float nearby = 0;
    // Looks at a twentieth of a second on each side of the seam, 2205 samples at 44100. The bends
    // at 0 and -1 are left out, as they are the two that span the seam.
    for (std::ptrdiff_t i = 1; i < rate / 20; ++i)
        nearby = std::max({nearby, bend(i), bend(-1 - i)});
    // The small constant lets a nearly silent seam pass, where twice almost nothing would be too
    // strict.
    return std::max(bend(0), bend(-1)) > 2 * nearby + 0.004;
}

} // namespace

std::size_t sample_count(double seconds, int rate) {
    return std::size_t(std::lround(seconds * rate));
}

double from_decibels(double decibels) {
    return std::pow(10, decibels / 20);
}

// The floor turns a factor of 0 into -180 dB instead of minus infinity.
double to_decibels(double factor) {
    return 20 * std::log10(std::max(factor, 1e-9));
}

float peak(const Samples& samples) {
    float highest = 0;
    for (float sample : samples)
        highest = std::max(highest, std::abs(sample));
    return highest;
}

double loudness(const Samples& samples, int rate) {
    constexpr double bass_limit = 150;
    // A one-pole lowpass follows the bass, and what it follows is subtracted from each sample
    // before squaring.
    const double follow = 1 - std::exp(-2 * std::numbers::pi * bass_limit / rate);
    std::vector<double> window(sample_count(0.2, rate));
    double bass = 0, energy = 0, most = 0;
    for (std::size_t i = 0; i < samples.size(); ++i) {
        bass += follow * (samples[i] - bass);
        // The window is a ring of squares: the oldest leaves the running sum as the newest joins
        // it, so each sample costs the same however long the window is.
        double& oldest = window[i % window.size()];
        energy -= oldest;
        oldest = (samples[i] - bass) * (samples[i] - bass);
        energy += oldest;
        most = std::max(most, energy);
    }
    // Divides by the full window even if the sound is shorter. A steady tone of 0.05 seconds
    // therefore measures about 6 dB below the same tone held for 0.2.
    return std::sqrt(most / double(window.size()));
}

void amplify(Samples& samples, double factor) {
    for (float& sample : samples)
        sample = float(sample * factor);
}

void mix_into(Samples& mix, const Samples& part, std::size_t start, double gain) {
    mix.resize(std::max(mix.size(), start + part.size()));
    for (std::size_t i = 0; i < part.size(); ++i)
        mix[start + i] += float(part[i] * gain);
}

void wrap_around(Samples& samples, std::size_t length) {
    // The remainder folds any overhang, even one longer than the loop: with a length of 4, sample
    // 9 is added to sample 1. A signal that is too short is filled up with zeros instead.
    for (std::size_t i = length; i < samples.size(); ++i)
        samples[i % length] += samples[i];
    samples.resize(length);
}

void fade_edges(Samples& samples, std::size_t in, std::size_t out) {
    const auto ramp = [](std::size_t i, std::size_t length) {
        return float(0.5 - 0.5 * std::cos(std::numbers::pi * double(i) / double(length)));
    };
    in = std::min(in, samples.size());
    out = std::min(out, samples.size());
    // The outermost sample is multiplied by exactly 0. A length of 0 skips its loop, so the ramp
    // never divides by it.
    for (std::size_t i = 0; i < in; ++i)
        samples[i] *= ramp(i, in);
    for (std::size_t i = 0; i < out; ++i)
        samples[samples.size() - 1 - i] *= ramp(i, out);
}

void start_quietly(Samples& loop, std::size_t within) {
    if (loop.size() < 2)
        return;
    // Counts the sample before as well, because that one becomes the end of the loop. Turning the
    // loop keeps all neighbours, the old seam included.
    const auto step_at = [&](std::size_t i) {
        return std::abs(loop[i]) + std::abs(loop[(i + loop.size() - 1) % loop.size()]);
    };
    std::size_t quietest = 0;
    for (std::size_t i = 1; i < std::min(within, loop.size()); ++i)
        if (step_at(i) < step_at(quietest))
            quietest = i;
    std::ranges::rotate(loop, loop.begin() + std::ptrdiff_t(quietest));
}

void trim(Clip& clip) {
    // The threshold goes with the clip's own peak: a peak of 0.5 puts it near 0.0025.
    const double floor = peak(clip) * from_decibels(-46);
    const auto audible = [&](std::size_t i) {
        return std::ranges::any_of(clip.channels, [&](const Samples& s) { return std::abs(s[i]) > floor; });
    };
    std::size_t first = 0, end = clip.length();
    while (first < end && !audible(first))
        ++first;
    while (first < end && !audible(end - 1))
        --end;
    // Up to 3 ms is kept before the first audible sample, and up to 20 ms after the last.
    const std::size_t lead = std::min(first, sample_count(0.003, clip.rate));
    const std::size_t tail = sample_count(0.02, clip.rate);
    for (Samples& channel : clip.channels) {
        // The end is cut before the beginning, since "end" counts from the old first sample.
        channel.resize(std::min(channel.size(), end + tail));
        channel.erase(channel.begin(), channel.begin() + std::ptrdiff_t(first - lead));
        fade_edges(channel, std::max<std::size_t>(lead, 8), std::min(tail, channel.size() / 4));
    }
}

void limit_peaks(Clip& clip, double ceiling, bool loop) {
    const std::size_t length = clip.length();
    // One gain curve serves all channels, so limiting does not shift the balance between them.
    // With a ceiling of 0.5, a sample of 0.8 asks for 0.625.
    std::vector<double> gain(length, 1);
    for (const Samples& channel : clip.channels)
        for (std::size_t i = 0; i < length; ++i)
            if (std::abs(channel[i]) > ceiling)
                gain[i] = std::min(gain[i], ceiling / std::abs(channel[i]));
    // The gain is down before each peak arrives and comes back slowly after it, never above what a
    // sample needs.
    const double release = 1 - std::exp(-1 / (limiter_release_seconds * clip.rate));
    const double attack = 1 - std::exp(-1 / (limiter_attack_seconds * clip.rate));
    // A loop's gain goes round, so that it joins where the sound does.
    const std::size_t rounds = loop ? 2 : 1;
    // The forward pass shapes the recovery after a peak, the backward pass the descent before it.
    // Both can only lower the gain, so what each sample asked for still holds. A loop goes round
    // twice, so that the second lap starts from the gain that the first ended on.
    for (std::size_t i = 1; i < rounds * length; ++i) {
        double& here = gain[i % length];
        const double before = gain[(i - 1) % length];
        here = std::min(here, before + (1 - before) * release);
    }
    for (std::size_t i = rounds * length - 1; i-- > 0;) {
        double& here = gain[i % length];
        const double after = gain[(i + 1) % length];
        here = std::min(here, after + (1 - after) * attack);
    }
    for (Samples& channel : clip.channels)
        for (std::size_t i = 0; i < length; ++i)
            channel[i] = float(channel[i] * gain[i]);
}

void set_level(Clip& clip, double decibels, bool loop) {
    // Refusing silence here also keeps the divisions below from blowing up.
    if (peak(clip) < silence)
        throw Fault("it is silent");
    double loudest = 0;
    for (const Samples& channel : clip.channels)
        loudest = std::max(loudest, loudness(channel, clip.rate));
    const double loudest_peak = highest_levelled_peak * from_decibels(deepest_limiting_db);
    // With a loudness of 0.1 and a peak of 0.8, a target of -12 dB asks for a factor of 2.51, but
    // the peak allows only 0.998 / 0.8 = 1.25. The clip then stays below its target, and the
    // limiter brings its peak down to 0.5.
    const double factor = std::min(from_decibels(decibels) / loudest, loudest_peak / peak(clip));
    for (Samples& channel : clip.channels)
        amplify(channel, factor);
    limit_peaks(clip, highest_levelled_peak, loop);
}

void check(const Clip& clip, bool loop) {
    const float highest = peak(clip);
    if (highest < silence)
        throw Fault("it is silent");
    if (highest >= 1)
        throw Fault(fmt::format("it clips by {:.1f} dB", to_decibels(highest)));
    for (const Samples& channel : clip.channels) {
        // A NaN slips past peak, because no comparison with it is true, so it needs this test of
        // its own.
        if (!std::ranges::all_of(channel, [](float sample) { return std::isfinite(sample); }))
            throw Fault("it holds samples that are not numbers");
        if (loop && seam_clicks(channel, clip.rate))
            throw Fault("the loop clicks where it joins: end each curve on the value it starts with");
    }
}

} // namespace bake::sound
