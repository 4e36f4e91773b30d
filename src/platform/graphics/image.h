// Pixels in memory.
#pragma once

#include "platform/math/colour.h"

#include <string_view>
#include <vector>

/// Rows from the top, four bytes (red, green, blue, alpha) to a pixel.
struct Image {
    int width = 0;
    int height = 0;
    std::vector<std::uint8_t> pixels;

    /// Transparent black.
    static Image blank(int width, int height);

    /// Black outside the image.
    Colour at(int x, int y) const;
    bool save_png(std::string_view path) const;
};
