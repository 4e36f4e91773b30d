/*
 * Unpacks a compressed page and rebuilds it in bands of whole rows. `decode_page` reads the sizes
 * and splits the rest into fresh pixels and steps; `Rows` uses up both from the front as it makes
 * row after row. One buffer serves all bands, with a spare row in front that carries the last row
 * of one band over to the next.
 */
#include "platform/graphics/page_file.h"

#include <zstd.h>

#include <algorithm>
#include <cstring>
#include <string>
#include <vector>

namespace {

using Pixel = std::uint32_t;

constexpr std::size_t longest_side = 4096;
constexpr std::size_t most_bytes = longest_side * longest_side * 2 * sizeof(Pixel);
/// Few enough to stay in the processor's cache.
constexpr std::size_t band_pixels = 64 * 1024;

/// Empty when the frame is damaged.
std::string unpacked(std::string_view file) {
    const unsigned long long size = ZSTD_getFrameContentSize(file.data(), file.size());
    // Zstandard reports an unknown size or an error as a huge number, which fails this test too,
    // so a bad header cannot cause a huge allocation.
    std::string bytes(size <= most_bytes ? size : 0, '\0');
    if (ZSTD_decompress(bytes.data(), bytes.size(), file.data(), file.size()) != bytes.size())
        bytes.clear();
    return bytes;
}

/// More than any page allows, when the bytes run out.
std::size_t take_number(std::string_view& bytes) {
    // The bytes 172 and 2 give 44 + (2 << 7) = 300. A number that is still unfinished after four
    // bytes counts as malformed too.
    std::size_t number = 0;
    for (int shift = 0; shift < 28 && !bytes.empty(); shift += 7) {
        const auto byte = std::uint8_t(bytes.front());
        bytes.remove_prefix(1);
        number |= std::size_t(byte & 127) << shift;
        if (byte < 128)
            return number;
    }
    return most_bytes;
}

struct Rows {
    std::size_t width;
    std::string_view fresh;
    std::string_view steps;

    /// The row above lies just before `row`.
    bool make(Pixel* row) {
        for (std::size_t x = 0; x < width;) {
            const std::size_t count = take_number(steps);
            const std::size_t run = take_number(steps);
            const std::size_t length = run / 2;
            // Checked before anything is written. When the steps run out, `take_number` returns
            // more than a row can hold, so the loop ends here.
            if (x + count + length > width || count * sizeof(Pixel) > fresh.size())
                return false;
            std::memcpy(row + x, fresh.data(), count * sizeof(Pixel));
            fresh.remove_prefix(count * sizeof(Pixel));
            x += count;
            // In a row of 10, the step 3, 15 takes 3 fresh pixels and then copies 15 / 2 = 7 from
            // above. With 14 it would repeat the third pixel 7 times. A repeat at the start of a
            // row has no last pixel and is clear.
            if (run % 2 == 1)
                std::copy_n(row + x - width, length, row + x);
            else
                std::fill_n(row + x, length, x > 0 ? row[x - 1] : 0);
            x += length;
        }
        return true;
    }
};

} // namespace

bool decode_page(std::string_view file, const BandTaker& take) {
    const std::string bytes = unpacked(file);
    std::string_view rest = bytes;
    const std::size_t width = take_number(rest);
    const std::size_t height = take_number(rest);
    const std::size_t fresh_bytes = take_number(rest) * sizeof(Pixel);
    // Damaged data arrives here as an empty string, whose width reads as too large. The zero test
    // protects the division below, and the last one keeps `substr` within the string.
    if (std::min(width, height) == 0 || std::max(width, height) > longest_side || fresh_bytes > rest.size())
        return false;

    Rows rows{width, rest.substr(0, fresh_bytes), rest.substr(fresh_bytes)};
    const std::size_t band_rows = std::min(height, band_pixels / width);
    // Starts as zeros, so the first row of the page has a clear row above it to copy from.
    std::vector<Pixel> memory((1 + band_rows) * width);
    Pixel* const band = memory.data() + width;
    for (std::size_t top = 0; top < height; top += band_rows) {
        const std::size_t count = std::min(band_rows, height - top);
        for (std::size_t y = 0; y < count; ++y)
            if (!rows.make(band + y * width))
                return false;
        // The pixels are valid during this call only, as the next band overwrites them. A later
        // failure does not take back the bands already handed over.
        take({int(width),
              int(height),
              int(top),
              {reinterpret_cast<const std::uint8_t*>(band), count * width * sizeof(Pixel)}});
        std::copy_n(band + (count - 1) * width, width, memory.data());
    }
    return true;
}
