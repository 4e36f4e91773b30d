// Reading the files in which the bake stores the pages of an atlas.
//
// A file is one Zstandard frame with a checksum. It holds the width, the height and the number of
// fresh pixels; then those pixels, four bytes each; then the steps that make each row from the top.
// A step is two numbers: how many fresh pixels come next, and twice the length of the run that follows
// them, plus one if the run copies the row above instead of repeating the last pixel. Numbers take
// seven bits to a byte, lowest first. Outside the page all is clear.
#pragma once

#include <cstdint>
#include <functional>
#include <span>
#include <string_view>

/// Some whole rows of a picture: premultiplied red, green, blue and alpha.
struct Band {
    int width = 0;
    int picture_height = 0;
    int top = 0;
    std::span<const std::uint8_t> pixels;

    int rows() const { return int(pixels.size() / 4) / width; }
};

using BandTaker = std::function<void(const Band&)>;

/// Hands the page over from the top, so that it is never whole in memory but as a texture. False when
/// the file is malformed.
bool decode_page(std::string_view file, const BandTaker& take);
