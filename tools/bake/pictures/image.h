#pragma once

#include "pictures/geometry.h"

#include <cstdint>

namespace bake::pictures {

/// Premultiplied, and laid out as Cairo's ARGB32 is on a little-endian machine.
struct Pixel {
    std::uint8_t blue = 0, green = 0, red = 0, alpha = 0;

    Pixel faded(double factor) const;
    bool operator==(const Pixel&) const = default;
};

/// "#rgb" or "#rrggbb", either with an alpha after it, or "white".
Pixel parse_colour(std::string_view text, const Place& place);

struct Image {
    int width = 0, height = 0;
    std::vector<Pixel> pixels;

    Image() = default;
    Image(int width, int height) : width(width), height(height), pixels(std::size_t(width) * height) {}

    Pixel& at(int x, int y) { return pixels[std::size_t(y) * width + x]; }
    const Pixel& at(int x, int y) const { return pixels[std::size_t(y) * width + x]; }
    bool operator==(const Image&) const = default;

    /// The bounds of the pixels that are not clear.
    Box ink() const;
    bool opaque() const;
    Image cropped(const Box& part) const;
};

enum class Alpha { premultiplied, straight };

std::string encode_png(const Image& image, Alpha alpha);

} // namespace bake::pictures
