/*
 * Makes blank images, reads single pixels and writes PNG files from one tightly packed byte
 * buffer.
 */
#include "platform/graphics/image.h"

#include <stb/stb_image_write.h>

#include <string>

Image Image::blank(int width, int height) {
    return {width, height, std::vector<std::uint8_t>(std::size_t(width) * height * 4)};
}

Colour Image::at(int x, int y) const {
    if (x < 0 || y < 0 || x >= width || y >= height)
        return colours::black;
    // In an image 10 wide, pixel (2, 1) starts at byte (10 + 2) * 4 = 48.
    const std::uint8_t* pixel = &pixels[(std::size_t(y) * width + x) * 4];
    return {pixel[0], pixel[1], pixel[2]};
}

bool Image::save_png(std::string_view path) const {
    return !pixels.empty() &&
           stbi_write_png(std::string(path).c_str(), width, height, 4, pixels.data(), width * 4) != 0;
}
