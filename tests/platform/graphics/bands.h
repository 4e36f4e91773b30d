// Pictures handed over a band of rows at a time, as a page file hands them to what makes its smaller copies.
#pragma once

#include "platform/graphics/image.h"
#include "platform/graphics/page_file.h"

#include <cstdint>
#include <initializer_list>
#include <span>

/// Each pixel's channels count up from its place, so that every mean differs.
inline Image counting(int width, int height) {
    Image image = Image::blank(width, height);
    for (std::size_t index = 0; index < image.pixels.size(); ++index)
        image.pixels[index] = std::uint8_t(index * 7 % 251);
    return image;
}

/// Hands `image` to `taker` in bands of the given numbers of rows, top first.
template <typename Taker>
void hand_over(const Image& image, std::initializer_list<int> band_rows, Taker& taker) {
    int top = 0;
    for (const int rows : band_rows) {
        const std::size_t start = std::size_t(top) * image.width * 4;
        taker.take({image.width, image.height, top,
                    std::span(image.pixels).subspan(start, std::size_t(rows) * image.width * 4)});
        top += rows;
    }
}
