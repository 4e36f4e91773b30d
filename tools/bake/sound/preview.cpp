/*
 * Bakes the chosen sounds and draws them as a grid of panels in one PNG, each with a line of
 * measurements, a waveform and a spectrogram. The words are first matched against the labels of
 * the planned jobs. The results are then fetched and decoded in parallel, and at last drawn one
 * after another on a single cairo context. A job and its clip share an index throughout.
 */
#include "sound/preview.h"

#include "core/cache.h"
#include "core/parallel.h"
#include "sound/audio_file.h"
#include "sound/jobs.h"
#include "sound/workbench.h"

#include <cairo.h>
#include <fmt/core.h>

#include <algorithm>
#include <cmath>
#include <complex>
#include <memory>
#include <numbers>

namespace bake {
namespace {

using namespace sound;
using std::numbers::pi;

constexpr int panel_width = 640, title_height = 20, wave_height = 56, spectrum_height = 144;
constexpr int panel_height = title_height + wave_height + spectrum_height, gap = 8;
constexpr double lowest_hertz = 50, highest_hertz = 16'000;

using Spectrum = std::vector<std::complex<double>>;

// A recursive radix-2 Fourier transform. It splits the wave into even and odd samples, transforms
// each half and joins them, so the length must be a power of two: 1024 halves evenly down to 1,
// where the recursion ends.
Spectrum fourier(const Spectrum& wave) {
    const std::size_t half = wave.size() / 2;
    if (half == 0)
        return wave;
    Spectrum even, odd, result(wave.size());
    for (std::size_t i = 0; i < wave.size(); ++i)
        (i % 2 ? odd : even).push_back(wave[i]);
    even = fourier(even);
    odd = fourier(odd);
    for (std::size_t i = 0; i < half; ++i) {
        const auto turned = std::polar(1.0, -pi * double(i) / double(half)) * odd[i];
        result[i] = even[i] + turned;
        result[i + half] = even[i] - turned;
    }
    return result;
}

// Fades the window to zero at its edges, so that the cut does not smear over the spectrum. The
// factor 2 / size scales a sine of amplitude 1 that falls on a bin to magnitude 1, which is 0 dB.
Spectrum spectrum_around(const Samples& samples, std::size_t centre) {
    constexpr std::size_t size = 1024;
    Spectrum wave(size);
    // Before the start of the clip the unsigned `at` wraps round to a huge number, so the one
    // comparison rejects both ends. Those places stay zero.
    for (std::size_t i = 0; i < size; ++i)
        if (const std::size_t at = centre + i - size / 2; at < samples.size())
            wave[i] = samples[at] * (1 - std::cos(2 * pi * double(i) / size)) * 2 / size;
    return fourier(wave);
}

void fill(cairo_t* cairo, double x, double y, double width, double height) {
    cairo_rectangle(cairo, x, y, width, height);
    cairo_fill(cairo);
}

void write(cairo_t* cairo, double x, double y, const std::string& text) {
    cairo_set_source_rgb(cairo, 1, 1, 1);
    cairo_move_to(cairo, x, y);
    cairo_show_text(cairo, text.c_str());
}

void draw_column(cairo_t* cairo, const Clip& clip, int x) {
    const Samples& samples = clip.channels.front();
    // Each column covers at least one sample, even in a clip with fewer samples than columns. With
    // 64000 samples column 1 covers 100 to 199; with 300 it covers just sample 0.
    const std::size_t from = samples.size() * x / panel_width;
    const std::size_t to = std::max(from + 1, samples.size() * (x + 1) / panel_width);
    const auto [low, high] = std::minmax_element(samples.data() + from, samples.data() + to);
    cairo_set_source_rgb(cairo, 0.4, 0.8, 1);
    // A sample of 1 is at the top of the strip and -1 at the bottom. The extra half pixel keeps
    // silence visible as a thin line.
    fill(cairo, x, title_height + (1 - *high) * wave_height / 2, 1, (*high - *low) * wave_height / 2 + 0.5);

    const Spectrum spectrum = spectrum_around(samples, from);
    for (int row = 0; row < spectrum_height; ++row) {
        // Rows are spaced by pitch, each a fixed ratio above the one below: row 0 is 50 Hz, and
        // row 72, halfway up, is 50 * sqrt(320), about 894 Hz.
        const double hertz =
            lowest_hertz * std::pow(highest_hertz / lowest_hertz, double(row) / spectrum_height);
        const auto bin = std::size_t(std::lround(hertz / clip.rate * double(spectrum.size())));
        // Runs from 0 at -80 dB to 1 at -14 dB. Rows at or above half the clip's rate have no bin
        // of their own and stay black. Cairo clamps the colours, which go from black through
        // crimson at 0.5 to pale yellow at 1.
        const double heat = bin < spectrum.size() / 2 ? (to_decibels(std::abs(spectrum[bin])) + 80) / 66 : 0;
        cairo_set_source_rgb(cairo, heat * 1.6, heat * 2 - 1, heat < 0.6 ? heat * 0.7 : heat * 2 - 1.2);
        fill(cairo, x, panel_height - 1 - row, 1, 1);
    }
}

void draw_panel(cairo_t* cairo, const std::string& name, const Clip& clip) {
    for (int x = 0; x < panel_width; ++x)
        draw_column(cairo, clip, x);
    // The labels come after the columns, which would paint over them. The height inverts the row
    // formula: 1000 Hz is ln 20 / ln 320 = 0.52 of the way up.
    for (const int hertz : {100, 1000, 10'000}) {
        const double height = std::log(hertz / lowest_hertz) / std::log(highest_hertz / lowest_hertz);
        write(cairo, 2, panel_height - height * spectrum_height + 4, fmt::format("{} Hz", hertz));
    }
    const Samples& samples = clip.channels.front();
    write(cairo, 2, title_height - 6,
          fmt::format("{}    {:.2f} s, {:.0f} frames, loudness {:.0f} dB, peak {:.0f} dB", name,
                      clip.seconds(), clip.seconds() * 30, to_decibels(loudness(samples, clip.rate)),
                      to_decibels(peak(samples))));
}

std::vector<Job> jobs_named(const Content& content, std::span<const std::string> names) {
    std::vector<Job> chosen;
    for (std::string_view name : names) {
        const bool wild = name.ends_with('*');
        const std::size_t before = chosen.size();
        // Planned afresh for each name, because matching jobs are moved out of the list. A lone
        // "*" leaves an empty prefix and so takes every job of plan_sounds.
        for (Job& job : name.starts_with("voiceover/") ? plan_voices(content) : plan_sounds(content))
            if (wild ? job.label.starts_with(name.substr(0, name.size() - 1)) : job.label == name)
                chosen.push_back(std::move(job));
        if (chosen.size() == before)
            throw Fault(fmt::format("there is no sound {}", name));
    }
    return chosen;
}

} // namespace

void preview_sounds(const Content& content, const Arguments& arguments) {
    const std::vector<Job> jobs =
        jobs_named(content, std::span(arguments.words).first(arguments.words.size() - 1));
    std::vector<Clip> clips(jobs.size());
    // Each task writes only its own element of `clips`, which already has its full size, so no
    // lock is needed.
    in_parallel(jobs.size(), [&](std::size_t i) {
        const Workbench bench;
        bench.write("baked.ogg", Cache().result_of(jobs[i]).files.begin()->second);
        clips[i] = read_audio(bench.path("baked.ogg"));
    });

    // Up to 4 sounds get one column, up to 8 two, and more get three. Rows are rounded up: 10
    // sounds in 3 columns need 4.
    const int count = int(jobs.size()), columns = std::min(3, (count + 3) / 4);
    const int rows = (count + columns - 1) / columns;
    const std::unique_ptr<cairo_surface_t, void (*)(cairo_surface_t*)> surface(
        cairo_image_surface_create(CAIRO_FORMAT_RGB24, columns * (panel_width + gap),
                                   rows * (panel_height + gap)),
        cairo_surface_destroy);
    const std::unique_ptr<cairo_t, void (*)(cairo_t*)> cairo(cairo_create(surface.get()), cairo_destroy);
    cairo_set_font_size(cairo.get(), 12);
    for (int i = 0; i < count; ++i) {
        // Translations add up, so each panel starts again from the origin.
        cairo_identity_matrix(cairo.get());
        cairo_translate(cairo.get(), i % columns * (panel_width + gap), i / columns * (panel_height + gap));
        draw_panel(cairo.get(), jobs[i].label, clips[i]);
    }
    if (cairo_surface_write_to_png(surface.get(), arguments.words.back().c_str()) != CAIRO_STATUS_SUCCESS)
        throw Fault(fmt::format("cannot write {}", arguments.words.back()));
}

} // namespace bake
