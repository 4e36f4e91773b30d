/*
 * Works on premultiplied pixels: fades them, finds and cuts out the inked part of an image, reads
 * colours and writes PNG. For a PNG the rows are gathered into one string, compressed, and wrapped
 * in chunks with a length and a checksum.
 */
#include "pictures/image.h"

#include <fmt/core.h>
#include <libdeflate.h>

#include <algorithm>
#include <memory>

namespace bake::pictures {
namespace {

std::string big_endian(std::uint32_t value) {
    return {char(value >> 24), char(value >> 16), char(value >> 8), char(value)};
}

std::string chunk(const char* type, const std::string& data) {
    // The checksum covers the type and the data, but the length counts the data alone.
    const std::string body = type + data;
    return big_endian(data.size()) + body + big_endian(libdeflate_crc32(0, body.data(), body.size()));
}

std::string deflated(const std::string& bytes) {
    constexpr int effort = 7;
    const std::unique_ptr<libdeflate_compressor, decltype(&libdeflate_free_compressor)> compressor{
        libdeflate_alloc_compressor(effort), libdeflate_free_compressor};
    // Room for the worst case, so the compressor cannot run out of space.
    const std::size_t room = libdeflate_zlib_compress_bound(compressor.get(), bytes.size());
    const auto packed = std::make_unique_for_overwrite<char[]>(room);
    return {packed.get(),
            libdeflate_zlib_compress(compressor.get(), bytes.data(), bytes.size(), packed.get(), room)};
}

Pixel straightened(Pixel p) {
    // Divides by alpha and rounds to nearest: 64 at alpha 128 gives (16320 + 64) / 128 = 128. A
    // clear pixel never reaches the division.
    const auto channel = [&](int value) { return std::uint8_t((value * 255 + p.alpha / 2) / p.alpha); };
    return p.alpha == 0 ? p : Pixel{channel(p.blue), channel(p.green), channel(p.red), p.alpha};
}

} // namespace

Pixel Pixel::faded(double factor) const {
    // Alpha is scaled along with the colours, which keeps the pixel premultiplied. The factor must
    // lie between 0 and 1, or a channel could leave its byte.
    const auto channel = [&](int value) { return std::uint8_t(value * factor + 0.5); };
    return {channel(blue), channel(green), channel(red), channel(alpha)};
}

Pixel parse_colour(std::string_view text, const Place& place) {
    if (text == "white")
        text = "#fff";
    std::string digits;
    // Short forms have their digits doubled, so "#f80" becomes ff8800.
    if (text.starts_with('#'))
        for (const char digit : text.substr(1))
            digits.append(text.size() <= 5 ? 2 : 1, digit);
    if (digits.size() == 6)
        digits += "ff";
    if (digits.size() != 8 || digits.find_first_not_of("0123456789abcdefABCDEF") != digits.npos)
        throw Error(place, fmt::format("expected a colour such as #ffe66b, not \"{}\"", text));
    const auto channel = [&](int at) { return std::uint8_t(std::stoi(digits.substr(at, 2), nullptr, 16)); };
    // The digits are not premultiplied; fading the opaque colour makes them so. "#ff000080" ends
    // with red and alpha both at 128.
    return Pixel{channel(4), channel(2), channel(0), 255}.faded(channel(6) / 255.0);
}

Box Image::ink() const {
    Box bounds;
    for (int y = 0; y < height; ++y) {
        // A clear row ends with left equal to right, which is an empty box that the union ignores.
        int left = 0, right = width;
        while (left < right && at(left, y).alpha == 0)
            ++left;
        while (left < right && at(right - 1, y).alpha == 0)
            --right;
        bounds = bounds.joined({double(left), double(y), double(right - left), 1});
    }
    return bounds;
}

bool Image::opaque() const {
    return !pixels.empty() && std::ranges::all_of(pixels, [](Pixel p) { return p.alpha == 255; });
}

Image Image::cropped(const Box& part) const {
    // `part` must lie inside the image, and fractions in it are dropped.
    Image result{int(part.width), int(part.height)};
    for (int y = 0; y < result.height; ++y)
        std::copy_n(&at(int(part.x), int(part.y) + y), result.width, &result.at(0, y));
    return result;
}

std::string encode_png(const Image& image, Alpha alpha) {
    // Flat colours pack better as they are than as differences.
    constexpr char unfiltered = 0;
    // One filter byte goes before each row's pixels: 3 by 2 pixels take 26 bytes.
    std::string rows(image.pixels.size() * 4 + image.height, '\0');
    char* out = rows.data();
    for (int y = 0; y < image.height; ++y) {
        *out++ = unfiltered;
        const Pixel* row = &image.at(0, y);
        for (int x = 0, width = image.width; x < width; ++x) {
            const Pixel p = alpha == Alpha::straight ? straightened(row[x]) : row[x];
            *out++ = char(p.red);
            *out++ = char(p.green);
            *out++ = char(p.blue);
            *out++ = char(p.alpha);
        }
    }
    // Built from a list, since a string made from a literal would end at the first zero.
    const std::string eight_bit_rgba{8, 6, 0, 0, 0};
    return "\x89PNG\r\n\x1a\n" +
           chunk("IHDR", big_endian(image.width) + big_endian(image.height) + eight_bit_rgba) +
           chunk("IDAT", deflated(rows)) + chunk("IEND", "");
}

} // namespace bake::pictures
