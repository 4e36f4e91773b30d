// The seeded value noise that every generated road is shaped from.
#pragma once

#include <cstdint>

/// In (-1, 1].
double noise(std::int64_t position, std::uint64_t seed);
/// Eases 0 to 1 with flat ends, so that joined stretches of noise have no kinks.
double qcurve(double t);
/// The noise at `position`, eased between samples `period` apart, from `bottom` (at -1) to `top` (at 1).
double nx_noise(int position, int period, double top, double bottom, std::uint64_t seed);
