/*
 * Turns noise samples into profiles, two samples a piece, each piece starting where the one before
 * ended. next_piece moves the sample on and held_piece leaves it; both update last_middle for the
 * piece that follows.
 */
#include "stages/drive/track/terrain.h"

#include <utility>

namespace {

constexpr double standard_hill_height = 450;
constexpr double deepest_start = 750;
constexpr double increase_value = 42;
constexpr double crest = 135;

// The land is hills, with swells on them, with bumps on those. Periods are in samples.
constexpr int hill_period = 15;
constexpr int swell_period = 10;
constexpr int bump_period = 4;
constexpr double swell_height = 100;
constexpr double bump_height = 25;

} // namespace

// Heights of 300, 340 and 320 give 330 at 144; at -48 the first half's slope goes on to 280.
double Profile::at(double along) const {
    const double segments = along / segment_width;
    return segments < 1 ? mix(start(), middle(), segments) : mix(middle(), end(), segments - 1);
}

Terrain::Terrain(std::uint64_t seed, double hill_height)
    : hill_height(hill_height), current_lvl_max_hill_height(hill_height), seed(seed) {
    rv = last_middle = height(0);
}

Terrain Terrain::story(std::uint64_t seed) {
    return {seed, standard_hill_height};
}

// Level 3 gives 450 + 126 = 576; level 8 would give 786 and is cut to 750.
Terrain Terrain::endless(std::uint64_t seed, int level) {
    return {seed,
            std::clamp(standard_hill_height + increase_value * level, standard_hill_height, deepest_start)};
}

double Terrain::height(int sample) const {
    return nx_noise(sample, hill_period, crest, hill_height, seed) +
           nx_noise(sample, swell_period, -swell_height, swell_height, seed) +
           nx_noise(sample, bump_period, -bump_height, bump_height, seed);
}

Profile Terrain::next_piece() {
    // The start is rv and not height(gx), which no longer matches the last end once hill_height
    // has grown.
    const Profile piece{{rv, height(gx + 1), height(gx + 2)}, last_middle};
    gx += 2;
    rv = piece.end();
    last_middle = piece.middle();
    hill_height = std::min(hill_height + 1, current_lvl_max_hill_height);
    return piece;
}

Profile Terrain::held_piece() {
    // The old middle goes out as `before`, so the first level piece still joins the slope behind
    // it.
    return {{rv, rv, rv}, std::exchange(last_middle, rv)};
}

// Raises only the limit; from the old limit, next_piece needs 42 pieces to reach the new one.
void Terrain::deepen() {
    current_lvl_max_hill_height += increase_value;
}

double Terrain::check_direction_part_road(int k) const {
    return direction({0, probe_height(k)}, {piece_width, probe_height(k + 1)});
}
