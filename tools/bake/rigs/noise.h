#pragma once

#include <cstdint>
#include <initializer_list>

namespace bake::rigs {

/// A number from -1 to 1 that looks random, and is the same for the same seeds on every machine.
inline double noise(std::initializer_list<int> seeds) {
    std::uint64_t state = 0;
    for (const int seed : seeds) {
        state = (state + std::uint64_t(seed) + 1) * 0x9e3779b97f4a7c15;
        state = (state ^ state >> 30) * 0xbf58476d1ce4e5b9;
        state ^= state >> 31;
    }
    return double(state >> 11) / double(1ull << 52) - 1;
}

} // namespace bake::rigs
