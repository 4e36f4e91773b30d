/*
 * Turns an image into a zstd-packed stream: the sizes, then the pixels spelled out in full, then
 * the steps that weave them together with runs. A run repeats the pixel to the left or copies the
 * row above. encode_page loses nothing; with_rounded_edges does alter pixels, and is a separate
 * call.
 */
#include "pictures/page_file.h"

#include <zstd.h>

#include <algorithm>
#include <memory>

namespace bake::pictures {
namespace {

// Seven bits a byte, lowest first, with the top bit set while more follow: 300 becomes 172, 2.
void put_number(std::string& bytes, std::size_t number) {
    for (; number >= 128; number >>= 7)
        bytes += char(number | 128);
    bytes += char(number);
}

std::string packed(const std::string& bytes) {
    constexpr int effort = 19;
    const std::unique_ptr<ZSTD_CCtx, decltype(&ZSTD_freeCCtx)> packer{ZSTD_createCCtx(), ZSTD_freeCCtx};
    ZSTD_CCtx_setParameter(packer.get(), ZSTD_c_compressionLevel, effort);
    ZSTD_CCtx_setParameter(packer.get(), ZSTD_c_checksumFlag, 1);
    std::string file(ZSTD_compressBound(bytes.size()), '\0');
    file.resize(ZSTD_compress2(packer.get(), file.data(), file.size(), bytes.data(), bytes.size()));
    return file;
}

void put_row(const Pixel* row, const Pixel* above, int width, std::string& fresh, std::string& steps) {
    constexpr int shortest_run = 3;
    const Pixel* const end = row + width;
    int waiting = 0;
    for (const Pixel* at = row; at < end;) {
        // A clear pixel is taken to lie left of the row, so clear pixels at its start can form a
        // run.
        const Pixel last = at > row ? at[-1] : Pixel{};
        const auto repeated = std::find_if(at, end, [last](Pixel pixel) { return pixel != last; }) - at;
        const auto copied = std::mismatch(at, end, above + (at - row)).first - at;
        const auto length = std::max(repeated, copied);
        if (length < shortest_run) {
            fresh += {char(at->red), char(at->green), char(at->blue), char(at->alpha)};
            ++waiting;
            ++at;
        } else {
            put_number(steps, waiting);
            // The low bit tells a copy from a repeat, which wins a tie: three repeated pixels give
            // 6, three copied ones 7.
            put_number(steps, length * 2 + (copied > repeated));
            waiting = 0;
            at += length;
        }
    }
    // Fresh pixels at a row's end are closed with a 0, which no run can produce. A A A A B C, with
    // A not clear and nothing alike above, gives the steps 1 6 2 0.
    if (waiting > 0) {
        put_number(steps, waiting);
        put_number(steps, 0);
    }
}

bool contrast(Pixel a, Pixel b) {
    constexpr int plain_to_see = 8;
    return a != b && std::max({std::abs(a.red - b.red), std::abs(a.green - b.green),
                               std::abs(a.blue - b.blue), std::abs(a.alpha - b.alpha)}) > plain_to_see;
}

} // namespace

std::string encode_page(const Image& page) {
    const std::vector<Pixel> clear(page.width);
    std::string sizes, fresh, steps;
    for (int y = 0; y < page.height; ++y)
        put_row(&page.at(0, y), y > 0 ? &page.at(0, y - 1) : clear.data(), page.width, fresh, steps);
    put_number(sizes, page.width);
    put_number(sizes, page.height);
    // Counted in pixels, this tells a reader where the fresh pixels end and the steps begin.
    put_number(sizes, fresh.size() / 4);
    return packed(sizes + fresh + steps);
}

Image with_rounded_edges(const Image& page) {
    // 253 goes to 252, while 254 goes to 256 and is capped at 255, so opaque stays opaque.
    const auto level = [](int value) { return std::uint8_t(std::min((value + 2) / 4 * 4, 255)); };
    Image rounded = page;
    // Neighbours are read from the untouched page, so the order of the loop does not matter. The
    // outermost pixels lack a neighbour and stay as they are.
    for (int y = 1; y < page.height - 1; ++y)
        for (int x = 1; x < page.width - 1; ++x)
            if (const Pixel p = page.at(x, y);
                (contrast(p, page.at(x - 1, y)) && contrast(p, page.at(x + 1, y))) ||
                (contrast(p, page.at(x, y - 1)) && contrast(p, page.at(x, y + 1))))
                rounded.at(x, y) = {level(p.blue), level(p.green), level(p.red), level(p.alpha)};
    return rounded;
}

} // namespace bake::pictures
