#include "platform/graphics/png.h"

#include <libdeflate.h>
#include <stb/stb_image.h>

namespace {

constexpr std::string_view signature = "\x89PNG\r\n\x1a\n";
constexpr std::size_t chunk_overhead = 12; // its length, type and checksum
constexpr std::uint32_t longest_side = 8192;

std::uint32_t big_endian(std::string_view bytes) {
    std::uint32_t number = 0;
    for (const char byte : bytes.substr(0, 4))
        number = number << 8 | std::uint8_t(byte);
    return number;
}

} // namespace

std::optional<Vec2> checked_png_size(std::string_view file) {
    if (!file.starts_with(signature))
        return {};
    file.remove_prefix(signature.size());
    std::optional<Vec2> size;
    bool has_pixels = false;
    while (file.size() >= chunk_overhead) {
        const std::size_t length = big_endian(file);
        if (length > file.size() - chunk_overhead)
            return {};
        const std::string_view type = file.substr(4, 4);
        if (libdeflate_crc32(0, type.data(), length + 4) != big_endian(file.substr(8 + length)))
            return {};
        if (type == "IHDR" && length >= 8) {
            const std::uint32_t width = big_endian(file.substr(8));
            const std::uint32_t height = big_endian(file.substr(12));
            if (std::min(width, height) == 0 || std::max(width, height) > longest_side)
                return {};
            size = Vec2{double(width), double(height)};
        }
        has_pixels |= type == "IDAT";
        if (type == "IEND")
            return has_pixels ? size : std::nullopt;
        file.remove_prefix(length + chunk_overhead);
    }
    return {};
}

Image decode_png(std::string_view file) {
    if (!checked_png_size(file))
        return {};
    Image image;
    stbi_uc* pixels = stbi_load_from_memory(reinterpret_cast<const stbi_uc*>(file.data()), int(file.size()),
                                            &image.width, &image.height, nullptr, 4);
    if (!pixels)
        return {};
    image.pixels.assign(pixels, pixels + std::size_t(image.width) * image.height * 4);
    stbi_image_free(pixels);
    return image;
}

Image premultiplied(Image image) {
    for (std::size_t pixel = 0; pixel < image.pixels.size(); pixel += 4)
        for (std::size_t channel = pixel; channel < pixel + 3; ++channel)
            image.pixels[channel] =
                std::uint8_t((image.pixels[channel] * image.pixels[pixel + 3] + 127) / 255);
    return image;
}
