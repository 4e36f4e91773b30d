#include "platform/graphics/mipmaps.h"

#include <algorithm>
#include <utility>

namespace {

constexpr int channels = 4;

/// Averages two rows of `width` pixels into one of half as many.
void halve_rows(const std::uint8_t* upper, const std::uint8_t* lower, int width, std::uint8_t* out) {
    const int out_width = level_side(width, 1);
    for (int x = 0; x < out_width; ++x) {
        const int left = 2 * x * channels;
        const int right = std::min(2 * x + 1, width - 1) * channels;
        for (int channel = 0; channel < channels; ++channel) {
            const int sum = upper[left + channel] + upper[right + channel] + lower[left + channel] +
                            lower[right + channel];
            out[x * channels + channel] = std::uint8_t((sum + 2) / 4);
        }
    }
}

std::uint8_t* row_of(Image& image, int y) {
    return image.pixels.data() + std::size_t(y) * image.width * channels;
}

void halve_into(const Image& source, Image& target) {
    for (int y = 0; y < target.height; ++y) {
        const std::uint8_t* upper = source.pixels.data() + std::size_t(2 * y) * source.width * channels;
        const int lower_y = std::min(2 * y + 1, source.height - 1);
        const std::uint8_t* lower = source.pixels.data() + std::size_t(lower_y) * source.width * channels;
        halve_rows(upper, lower, source.width, row_of(target, y));
    }
}

} // namespace

int level_side(int side, int level) {
    return std::max(1, side >> level);
}

Mipmaps::Mipmaps(int width, int height, int levels) : width(width), height(height) {
    for (int level = 1; level <= levels; ++level)
        smaller.push_back(Image::blank(level_side(width, level), level_side(height, level)));
}

void Mipmaps::take(const Band& band) {
    if (smaller.empty() || band.width != width)
        return;
    const std::size_t row_bytes = std::size_t(width) * channels;
    for (int row = 0; row < band.rows(); ++row) {
        const int y = band.top + row;
        const std::uint8_t* pixels = band.pixels.data() + row * row_bytes;
        if (y % 2 == 1 && y / 2 < smaller[0].height && held_row.size() == row_bytes)
            halve_rows(held_row.data(), pixels, width, row_of(smaller[0], y / 2));
        else if (y % 2 == 0 && height == 1)
            halve_rows(pixels, pixels, width, row_of(smaller[0], 0));
        else if (y % 2 == 0)
            held_row.assign(pixels, pixels + row_bytes);
    }
}

const Image& Mipmaps::level(int index) {
    if (!std::exchange(finished, true)) {
        held_row = {};
        for (std::size_t below = 1; below < smaller.size(); ++below)
            halve_into(smaller[below - 1], smaller[below]);
    }
    return smaller.at(std::size_t(index - 1));
}
