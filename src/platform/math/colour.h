// An opaque colour. Alpha always travels beside it.
#pragma once

#include <cstdint>

struct Colour {
    std::uint8_t red = 255;
    std::uint8_t green = 255;
    std::uint8_t blue = 255;

    constexpr bool operator==(const Colour&) const = default;
};

/// From 0xRRGGBB.
constexpr Colour rgb(std::uint32_t code) {
    // Each cast keeps the low eight bits, so no masks are needed: 0x008000 gives 0, 128, 0.
    return {std::uint8_t(code >> 16), std::uint8_t(code >> 8), std::uint8_t(code)};
}

constexpr Colour mix(Colour from, Colour to, double share) {
    // Channels come in as int so that `b - a` can be negative. The cast cuts off fractions, hence
    // the 0.5 to round: halfway from 0 to 255 is 127.5, which becomes 128. `share` has to stay in
    // 0..1 to keep the result within a byte.
    const auto channel = [share](int a, int b) { return std::uint8_t(a + (b - a) * share + 0.5); };
    return {channel(from.red, to.red), channel(from.green, to.green), channel(from.blue, to.blue)};
}

namespace colours {
inline constexpr Colour white = rgb(0xffffff);
inline constexpr Colour black = rgb(0x000000);
inline constexpr Colour grey = rgb(0x808080);
inline constexpr Colour red = rgb(0xff0000);
inline constexpr Colour yellow = rgb(0xffff00);
inline constexpr Colour green = rgb(0x008000);
} // namespace colours
