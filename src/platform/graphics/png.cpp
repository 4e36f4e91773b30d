/*
 * Walks a PNG's chunks and verifies their lengths and checksums before any pixel is decoded. Both
 * ways in from outside take that walk first: one then reports only the size, the other decodes.
 * Decoding tries a quick route for a single narrow format and falls back to the general decoder
 * whenever that route declines.
 */
#include "platform/graphics/png.h"

#include <libdeflate.h>
#include <stb/stb_image.h>

#include <cstring>
#include <memory>

namespace {

constexpr std::string_view signature = "\x89PNG\r\n\x1a\n";
constexpr std::size_t chunk_overhead = 12; // its length, type and checksum
// Keeps later sums small: at 8192 by 8192, rows of 32769 bytes come to 268443648 bytes, within an
// int.
constexpr std::uint32_t longest_side = 8192;
/// How a header ends for 8 bits of red, green, blue and alpha, not interlaced.
constexpr std::string_view plain_rgba{"\x08\x06\0\0\0", 5};

// The views point into the file given to `read_chunks`, so they must not outlive its bytes.
// `format` is what follows width and height in the header.
struct Chunks {
    int width = 0;
    int height = 0;
    std::string_view format;
    std::vector<std::string_view> data;
};

// The cast to unsigned matters where char is signed: a byte such as 0x80 would otherwise fill the
// higher bits with ones. Bytes 0, 0, 1, 0 give 256.
std::uint32_t big_endian(std::string_view bytes) {
    std::uint32_t number = 0;
    for (const char byte : bytes.substr(0, 4))
        number = number << 8 | std::uint8_t(byte);
    return number;
}

std::optional<Chunks> read_chunks(std::string_view file) {
    if (!file.starts_with(signature))
        return {};
    file.remove_prefix(signature.size());
    Chunks chunks;
    while (file.size() >= chunk_overhead) {
        const std::size_t length = big_endian(file);
        // The loop's condition keeps this subtraction from wrapping round. Passing it means that
        // the body and its checksum lie wholly inside the file.
        if (length > file.size() - chunk_overhead)
            return {};
        const std::string_view type = file.substr(4, 4);
        const std::string_view body = file.substr(8, length);
        // The checksum covers type and body but not the length: for a body of 13 bytes, 17 are
        // summed and the stored value is read at offset 21.
        if (libdeflate_crc32(0, type.data(), length + 4) != big_endian(file.substr(8 + length)))
            return {};
        if (type == "IHDR" && length >= 8) {
            const std::uint32_t width = big_endian(body);
            const std::uint32_t height = big_endian(body.substr(4));
            // Tested while still unsigned, so that a side too large for an int is refused before
            // the casts below.
            if (std::min(width, height) == 0 || std::max(width, height) > longest_side)
                return {};
            // Replaces everything gathered so far, including any data that came before this
            // header.
            chunks = {int(width), int(height), body.substr(8)};
        }
        if (type == "IDAT")
            chunks.data.push_back(body);
        if (type == "IEND")
            return chunks.width > 0 && !chunks.data.empty() ? std::optional(chunks) : std::nullopt;
        file.remove_prefix(length + chunk_overhead);
    }
    return {};
}

/// The unfiltered kind of file that the bake writes, decoded in one buffer and several times as fast as the
/// general way: a change of scene waits for this. Nothing for any other kind.
std::optional<Image> decode_plain(const Chunks& chunks) {
    if (chunks.format != plain_rgba || chunks.data.size() != 1)
        return {};
    const std::size_t stride = std::size_t(chunks.width) * 4;
    // Each row is stored with a filter byte in front: 2 by 3 pixels need 3 rows of 9 bytes, 27 in
    // all.
    std::vector<std::uint8_t> bytes((stride + 1) * chunks.height);
    const std::unique_ptr<libdeflate_decompressor, decltype(&libdeflate_free_decompressor)> inflater(
        libdeflate_alloc_decompressor(), libdeflate_free_decompressor);
    // With null for the size written, libdeflate succeeds only if the output fills the buffer
    // exactly, so a short picture is refused too.
    if (libdeflate_zlib_decompress(inflater.get(), chunks.data[0].data(), chunks.data[0].size(), bytes.data(),
                                   bytes.size(), nullptr) != LIBDEFLATE_SUCCESS)
        return {};
    for (int y = 0; y < chunks.height; ++y) {
        const std::uint8_t* stored = &bytes[y * (stride + 1)];
        if (const int filter = *stored; filter != 0)
            return {};
        // Closes the gaps left by the filter bytes. Source and target overlap, hence memmove, and
        // going downwards never overwrites a row still to be read: with a stride of 8, row 1 moves
        // from 10 to 8 and row 2 begins at 18.
        std::memmove(&bytes[y * stride], stored + 1, stride);
    }
    bytes.resize(stride * chunks.height);
    return Image{chunks.width, chunks.height, std::move(bytes)};
}

Image decode_any(std::string_view file) {
    Image image;
    // The final 4 asks for four channels whatever the file holds, which the size of the copy below
    // relies on.
    stbi_uc* pixels = stbi_load_from_memory(reinterpret_cast<const stbi_uc*>(file.data()), int(file.size()),
                                            &image.width, &image.height, nullptr, 4);
    if (!pixels)
        return {};
    image.pixels.assign(pixels, pixels + std::size_t(image.width) * image.height * 4);
    stbi_image_free(pixels);
    return image;
}

} // namespace

std::optional<Vec2> checked_png_size(std::string_view file) {
    const std::optional<Chunks> chunks = read_chunks(file);
    if (!chunks)
        return {};
    return Vec2{double(chunks->width), double(chunks->height)};
}

Image decode_png(std::string_view file) {
    const std::optional<Chunks> chunks = read_chunks(file);
    if (!chunks)
        return {};
    std::optional<Image> plain = decode_plain(*chunks);
    return plain ? std::move(*plain) : decode_any(file);
}

Image premultiplied(Image image) {
    // Alpha itself is left alone. Adding 127 rounds to the nearest: 200 at alpha 128 gives 25727 /
    // 255, which is 100.
    for (std::size_t pixel = 0; pixel < image.pixels.size(); pixel += 4)
        for (std::size_t channel = pixel; channel < pixel + 3; ++channel)
            image.pixels[channel] =
                std::uint8_t((image.pixels[channel] * image.pixels[pixel + 3] + 127) / 255);
    return image;
}
