/*
 * Builds the smaller levels of a picture row by row as its bands arrive. `take` feeds each row to
 * `add_row`, which holds an even row until the odd one below it comes, averages the two and passes
 * the result on to the next level in the same way. Once the band is used up, `take` hands over the
 * new rows of each level and moves its `top` on.
 */
#include "platform/graphics/mipmaps.h"

#include <algorithm>

namespace {

constexpr int channels = 4;

/// Averages two rows of `width` pixels into one of half as many.
void halve_rows(const std::uint8_t* upper, const std::uint8_t* lower, int width, std::uint8_t* out) {
    const int out_width = level_side(width, 1);
    for (int x = 0; x < out_width; ++x) {
        const int left = 2 * x * channels;
        // A picture one pixel wide has no right neighbour, so its pixel counts twice.
        const int right = std::min(2 * x + 1, width - 1) * channels;
        for (int channel = 0; channel < channels; ++channel) {
            const int sum = upper[left + channel] + upper[right + channel] + lower[left + channel] +
                            lower[right + channel];
            // Adding 2 rounds to nearest: 10, 11, 11 and 13 add up to 45, which gives 11.
            out[x * channels + channel] = std::uint8_t((sum + 2) / 4);
        }
    }
}

} // namespace

int level_side(int side, int level) {
    return std::max(1, side >> level);
}

Mipmaps::Mipmaps(int width, int height, int levels, LevelTaker take)
    : width(width), height(height), give(std::move(take)) {
    // `made[0]` is level 1. The list does not grow after this, so `add_row` can keep a reference
    // into it while it calls itself.
    for (int level = 1; level <= levels; ++level)
        made.push_back({level_side(width, level), level_side(height, level)});
}

void Mipmaps::take(const Band& band) {
    if (made.empty() || band.width != width)
        return;
    const std::size_t row_bytes = std::size_t(width) * channels;
    for (int row = 0; row < band.rows(); ++row)
        add_row(0, band.top + row, band.pixels.data() + row * row_bytes);
    for (std::size_t level = 0; level < made.size(); ++level) {
        Level& made_level = made[level];
        if (made_level.rows.empty())
            continue;
        give(int(level) + 1, {made_level.width, made_level.height, made_level.top, made_level.rows});
        made_level.top += int(made_level.rows.size() / channels) / made_level.width;
        made_level.rows.clear();
    }
}

// Row 3 of the picture completes row 1 of level 1, which is odd and so completes row 0 of level 2
// at once.
void Mipmaps::add_row(std::size_t level, int y, const std::uint8_t* row) {
    Level& below = made[level];
    const int across = width_above(level);
    const std::size_t row_bytes = std::size_t(across) * channels;
    const bool only_row = height_above(level) == 1;
    if (y % 2 == 0 && !only_row) {
        // Copied, because the row may be the last of its band, whose memory is not kept for the
        // next.
        below.held_row.assign(row, row + row_bytes);
        return;
    }
    // An odd row without a held partner makes nothing. A level one row high has no pairs, so its
    // row is averaged with itself.
    if (y / 2 >= below.height || (!only_row && below.held_row.size() != row_bytes))
        return;
    const std::size_t start = below.rows.size();
    below.rows.resize(start + std::size_t(below.width) * channels);
    halve_rows(only_row ? row : below.held_row.data(), row, across, below.rows.data() + start);
    // The pointer stays valid, as the deeper call changes the rows of deeper levels only.
    if (level + 1 < made.size())
        add_row(level + 1, y / 2, below.rows.data() + start);
}

int Mipmaps::width_above(std::size_t level) const {
    return level == 0 ? width : made[level - 1].width;
}

int Mipmaps::height_above(std::size_t level) const {
    return level == 0 ? height : made[level - 1].height;
}
