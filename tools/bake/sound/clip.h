// Sampled sound, and the measurements and checks that every baked sound goes through.
#pragma once

#include <cstddef>
#include <stdexcept>
#include <vector>

namespace bake::sound {

using Samples = std::vector<float>;

/// Effects and tunes are made at this many samples a second.
inline constexpr int studio_rate = 44100;

/// What is wrong with a sound. Whoever knows the file and line adds them.
struct Fault : std::runtime_error {
    using runtime_error::runtime_error;
};

struct Clip {
    std::vector<Samples> channels;
    int rate = studio_rate;

    std::size_t length() const { return channels.front().size(); }
    double seconds() const { return double(length()) / rate; }
};

std::size_t sample_count(double seconds, int rate = studio_rate);
double from_decibels(double decibels);
double to_decibels(double factor);

float peak(const Samples& samples);
/// The level of the loudest fifth of a second, less the bass that a small speaker cannot play.
double loudness(const Samples& samples, int rate = studio_rate);

void amplify(Samples& samples, double factor);
/// Adds `part` from sample `start` on, making room for it.
void mix_into(Samples& mix, const Samples& part, std::size_t start, double gain = 1);
/// Cuts to `length`, adding whatever rang on past the end to the beginning.
void wrap_around(Samples& samples, std::size_t length);
void fade_edges(Samples& samples, std::size_t in, std::size_t out);
/// Turns a loop round by at most `within` samples, so that it begins where it is nearest to silence:
/// a loop is started out of silence, and a first sample far from zero is heard as a click.
void start_quietly(Samples& loop, std::size_t within);

/// Drops the silence at both ends and closes them softly.
void trim(Clip& clip);
/// Turns the clip down around every sample beyond `ceiling`, smoothly, so that none is.
void limit_peaks(Clip& clip, double ceiling, bool loop = false);
/// Brings the clip to a loudness in decibels, or as near as its peaks allow once the loudest of them
/// have been turned down a little.
void set_level(Clip& clip, double decibels, bool loop = false);
/// Throws if the clip is silent, clips, or is a loop that clicks where it joins.
void check(const Clip& clip, bool loop);

} // namespace bake::sound
