/*
 * Shrinks a picture to five eighths of its size while it streams in. Incoming rows gather in
 * `cell`; when eight are there, `make_rows` turns them into five rows at the end of `made`, and
 * `take` hands over what has gathered once the band is used up. A group of eight may straddle two
 * bands, so `cell` keeps its rows between calls, and bands have to come in order without gaps.
 */
#include "platform/graphics/lower_density.h"

#include <algorithm>
#include <array>
#include <cstring>

namespace {

constexpr int channels = 4;
constexpr int larger = 8;
constexpr int smaller = 5;

/// Where each of five pixels starts among the eight, and how many eighths of it and its two neighbours it
/// takes.
struct Overlap {
    int first;
    std::array<unsigned, 3> weights;
};
// A smaller pixel spans 8 / 5 = 1.6 larger ones. The second covers 1.6 to 3.2, which is 0.4, 1 and
// 0.2 of pixels 1, 2 and 3, or 2, 5 and 1 eighths. Each set of weights adds up to 8. The last
// starts at 5 with a weight of 0, so that reading three pixels stays within the eight.
constexpr std::array<Overlap, smaller> overlaps{
    {{0, {5, 3, 0}}, {1, {2, 5, 1}}, {3, {4, 4, 0}}, {4, {1, 5, 2}}, {5, {0, 3, 5}}}};

} // namespace

// Divides first, so that a part of eight is dropped: 100 gives 12 * 5 = 60, and a side below 8
// gives 0.
int at_lower_density(int side) {
    return side / larger * smaller;
}

LowerDensity::LowerDensity(BandTaker take) : give(std::move(take)) {}

void LowerDensity::take(const Band& band) {
    // The first band settles the width; later bands of another width are ignored.
    if (width == 0) {
        width = band.width;
        cell.reserve(std::size_t(width) * channels * larger);
    }
    if (band.width != width || at_lower_density(width) == 0)
        return;
    const std::size_t row_bytes = std::size_t(width) * channels;
    for (int row = 0; row < band.rows(); ++row) {
        const std::uint8_t* const pixels = band.pixels.data() + row * row_bytes;
        cell.insert(cell.end(), pixels, pixels + row_bytes);
        if (cell.size() == row_bytes * larger) {
            make_rows();
            cell.clear();
        }
    }
    if (made.empty())
        return;
    const int made_width = at_lower_density(width);
    // The band only points into `made`, which is cleared below, so the receiver must use or copy
    // the pixels during the call.
    give({made_width, at_lower_density(band.picture_height), top, made});
    top += int(made.size() / channels) / made_width;
    made.clear();
}

void LowerDensity::make_rows() {
    const int made_width = at_lower_density(width);
    const std::size_t row_bytes = std::size_t(width) * channels;
    const std::size_t made_row_bytes = std::size_t(made_width) * channels;
    // An offset and not a pointer, because the resize may move the rows that earlier groups of
    // this band left here.
    const std::size_t at = made.size();
    made.resize(at + made_row_bytes * smaller);
    // Eight by eight pixels at a time, which become five by five; most of a page is clear.
    for (int group = 0; group < made_width / smaller; ++group) {
        const std::uint8_t* const block = cell.data() + std::size_t(group) * larger * channels;
        std::uint8_t* const out = made.data() + at + std::size_t(group) * smaller * channels;
        // Most of a page is clear or flat colour, in blocks whose rows are each one colour.
        bool rows_are_flat = true;
        for (int row = 0; row < larger && rows_are_flat; ++row) {
            std::uint32_t pixels[larger];
            std::memcpy(pixels, block + row * row_bytes, sizeof(pixels));
            for (const std::uint32_t pixel : pixels)
                rows_are_flat = rows_are_flat && pixel == pixels[0];
        }
        // Across a flat row the weights just add up to 8, so only the blend downwards is needed.
        // The factor 8 stands in for the blend across and gives the same rounding as the full
        // path.
        if (rows_are_flat) {
            for (int row = 0; row < smaller; ++row) {
                const auto& [first, down] = overlaps[std::size_t(row)];
                const std::uint8_t* const rows = block + first * row_bytes;
                std::uint8_t colour[channels];
                for (int c = 0; c < channels; ++c)
                    colour[c] = std::uint8_t((8 * (down[0] * rows[c] + down[1] * rows[c + row_bytes] +
                                                   down[2] * rows[c + 2 * row_bytes]) +
                                              32) /
                                             64);
                std::uint8_t* pixel = out + row * made_row_bytes;
                for (int x = 0; x < smaller; ++x, pixel += channels)
                    std::memcpy(pixel, colour, channels);
            }
            continue;
        }
        for (int row = 0; row < smaller; ++row) {
            const auto& [first, down] = overlaps[std::size_t(row)];
            const std::uint8_t* const rows = block + first * row_bytes;
            // Blended downwards first, without dividing: at most 8 * 255 = 2040, which fits 16
            // bits. The blend across brings the weights to 64, and adding 32 before the division
            // rounds to nearest.
            std::uint16_t blend[larger * channels];
            for (int i = 0; i < larger * channels; ++i)
                blend[i] = std::uint16_t(down[0] * rows[i] + down[1] * rows[i + row_bytes] +
                                         down[2] * rows[i + 2 * row_bytes]);
            std::uint8_t* pixel = out + row * made_row_bytes;
            for (const auto& [left, w] : overlaps) {
                const std::uint16_t* const from = blend + left * channels;
                for (int c = 0; c < channels; ++c)
                    *pixel++ = std::uint8_t(
                        (w[0] * from[c] + w[1] * from[c + channels] + w[2] * from[c + 2 * channels] + 32) /
                        64);
            }
        }
    }
}

// When this returns false, some rows may have been handed over already.
bool decode_page_at_lower_density(std::string_view file, const BandTaker& take) {
    LowerDensity lower(take);
    return decode_page(file, [&](const Band& band) { lower.take(band); });
}
