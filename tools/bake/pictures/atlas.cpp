/*
 * Packs images into pages and records each one's spot: a page index and a rectangle in fractions
 * of that page. The constructor measures in whole cells: it finds duplicates, sets large images
 * apart if asked, lays out the rest page by page, and only then draws pixels. Duplicates take no
 * room and get their original's spot at the end. at_lower_density shrinks a page with the game's
 * own code.
 */
#include "pictures/atlas.h"

#include "platform/graphics/lower_density.h"

#include <stb_rect_pack.h>

#include <algorithm>
#include <array>
#include <cstring>
#include <numeric>

namespace bake::pictures {
namespace {

constexpr int cell = Atlas::cell;
constexpr int border = cell / 2;
// The first row and column of cells hold the borders of the images along the page's edges.
constexpr int usable_cells = Atlas::page_side / cell - 1;

/// What may share a page: about a vehicle with all its moving parts, which is then one draw call.
constexpr int most_shared_cells = 1700 * 1700 / (cell * cell);
/// Below this an image is not worth a draw call of its own.
constexpr int least_lone_cells = 300 * 300 / (cell * cell);

int cells_of(const stbrp_rect& rect) {
    return rect.w * rect.h;
}

/// An arrangement on one page, in cells.
struct Layout {
    std::vector<stbrp_rect> placed, left_over;
    int width = 0, height = 0;

    Layout(std::vector<stbrp_rect> rects, int columns) {
        std::vector<stbrp_node> nodes(columns);
        stbrp_context packer;
        // One node per column lets the packer work with exact widths, without rounding them up.
        stbrp_init_target(&packer, columns, usable_cells, nodes.data(), columns);
        stbrp_pack_rects(&packer, rects.data(), int(rects.size()));
        for (const stbrp_rect& rect : rects)
            (rect.was_packed ? placed : left_over).push_back(rect);
        // The page shrinks to the cells in use, which can be fewer than were offered.
        for (const stbrp_rect& rect : placed) {
            width = std::max(width, rect.x + rect.w);
            height = std::max(height, rect.y + rect.h);
        }
    }

    // The extra row and column are the ones kept for borders.
    int area() const { return (width + 1) * (height + 1); }
};

// Starts from the full width, then tries narrower pages from the widest image up, in steps that
// grow with the width: 10 goes to 11, 64 to 67. A narrower layout wins only if it holds everything
// and is smaller, or the best so far leaves images over. `rects` must not be empty.
Layout tightest_layout(const std::vector<stbrp_rect>& rects) {
    Layout best{rects, usable_cells};
    const int widest = std::ranges::max(rects, {}, &stbrp_rect::w).w;
    for (int columns = widest; columns < usable_cells; columns += 1 + columns / 32)
        if (Layout other{rects, columns};
            other.left_over.empty() && (!best.left_over.empty() || other.area() < best.area()))
            best = std::move(other);
    return best;
}

// Repeats the outermost pixels around the image, corners included, so that a filtered read just
// past its edge still finds its own colour.
void place(const Image& image, Image& page, int left, int top) {
    for (int y = -border; y < image.height + border; ++y) {
        const Pixel* row = &image.at(0, std::clamp(y, 0, image.height - 1));
        Pixel* out = std::fill_n(&page.at(left - border, top + y), border, row[0]);
        std::fill_n(std::copy_n(row, image.width, out), border, row[image.width - 1]);
    }
}

} // namespace

Atlas::Atlas(std::span<const Image* const> images, Large large) : spots(images.size()) {
    // Rounds up to whole cells, with a border on both sides. If a cell were 16 pixels, 100 pixels
    // would need 116 and so take 8 cells.
    const auto cells = [](int pixels) { return (pixels + 2 * border + cell - 1) / cell; };
    std::vector<int> originals;
    std::vector<stbrp_rect> waiting;
    for (const Image* image : images) {
        const int index = int(originals.size());
        const auto same = [&](const Image* other) { return other == image || *other == *image; };
        // Finds the first equal image, at the latest the image itself. An index that maps to
        // itself is thus an original; only those that have pixels are packed.
        originals.push_back(int(std::ranges::find_if(images, same) - images.begin()));
        if (originals.back() == index && !image->pixels.empty())
            waiting.push_back({.id = index, .w = cells(image->width), .h = cells(image->height)});
    }

    std::vector<Layout> layouts;
    // Smallest first, so that the largest can be taken from the back. A stable sort keeps images
    // of equal size in their given order.
    std::ranges::stable_sort(waiting, {}, cells_of);
    int total = std::transform_reduce(waiting.begin(), waiting.end(), 0, std::plus{}, cells_of);
    // While the total is above the limit, something must be waiting, so back() is valid. Large
    // images leave one at a time until the rest may share or the largest left is too small.
    while (large == Large::apart && total > most_shared_cells &&
           cells_of(waiting.back()) >= least_lone_cells) {
        layouts.emplace_back(std::vector{waiting.back()}, waiting.back().w);
        total -= cells_of(waiting.back());
        waiting.pop_back();
    }
    // Each round fills one page and hands what did not fit to the next.
    while (!waiting.empty())
        waiting = layouts.emplace_back(tightest_layout(waiting)).left_over;

    for (const Layout& layout : layouts) {
        Image& page = pages.emplace_back((layout.width + 1) * cell, (layout.height + 1) * cell);
        for (const stbrp_rect& rect : layout.placed) {
            const Image& image = *images[rect.id];
            // The shift by one cell makes room for the border, which reaches half a cell to the
            // left and above. A rect's size counts both borders, so its last half cell or more
            // stays free for the next image's border.
            const int left = (rect.x + 1) * cell, top = (rect.y + 1) * cell;
            place(image, page, left, top);
            // As doubles, these make the divisions below fractions and not whole numbers.
            const double width = page.width, height = page.height;
            spots[rect.id] = {pages.size() - 1,
                              {left / width, top / height, image.width / width, image.height / height}};
        }
    }
    // There is always at least one page, even if no image has pixels.
    if (pages.empty())
        pages.emplace_back(cell, cell);
    // An original maps to itself and never comes after its duplicates, so its spot is final when
    // they copy it.
    for (std::size_t i = 0; i < spots.size(); ++i)
        spots[i] = spots[originals[i]];
}

Image at_lower_density(const Image& page) {
    // As the game makes it, when it reads the page.
    Image small{::at_lower_density(page.width), ::at_lower_density(page.height)};
    LowerDensity lower([&](const Band& band) {
        // Each finished band is copied to its own rows, which relies on bands being as wide as
        // `small`.
        std::memcpy(&small.at(0, band.top), band.pixels.data(), band.pixels.size());
    });
    // The whole page goes in as a single band.
    lower.take(
        {page.width,
         page.height,
         0,
         {reinterpret_cast<const std::uint8_t*>(page.pixels.data()), page.pixels.size() * sizeof(Pixel)}});
    return small;
}

} // namespace bake::pictures
