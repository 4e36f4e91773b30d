/*
 * Hashes whole-number positions into repeatable values and eases between neighbouring ones.
 */
#include "vehicles/hill_noise.h"

#include "platform/math/geometry.h"

double noise(std::int64_t position, std::uint64_t seed) {
    // One is added because a seed of 0 would wipe out the position.
    auto n = std::uint32_t(std::uint64_t(position) * (seed + 1));
    n ^= n << 13;
    const std::uint32_t mixed = (n * (n * n * 15731u + 789221u) + 1376312589u) & 0x7fffffffu;
    return 1 - mixed / double(1 << 30);
}

double qcurve(double t) {
    return t * t * t * (t * (6 * t - 15) + 10);
}

double nx_noise(int position, int period, double top, double bottom, std::uint64_t seed) {
    // With a period of 100, position 250 is halfway from sample 2 to 3.
    const int cell = position / period;
    const double value =
        mix(noise(cell, seed), noise(cell + 1, seed), qcurve(double(position % period) / period));
    return mix(bottom, top, (value + 1) / 2);
}
