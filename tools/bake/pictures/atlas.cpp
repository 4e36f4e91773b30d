#include "pictures/atlas.h"

#include <stb_rect_pack.h>

#include <algorithm>
#include <array>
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
        stbrp_init_target(&packer, columns, usable_cells, nodes.data(), columns);
        stbrp_pack_rects(&packer, rects.data(), int(rects.size()));
        for (const stbrp_rect& rect : rects)
            (rect.was_packed ? placed : left_over).push_back(rect);
        for (const stbrp_rect& rect : placed) {
            width = std::max(width, rect.x + rect.w);
            height = std::max(height, rect.y + rect.h);
        }
    }

    int area() const { return (width + 1) * (height + 1); }
};

Layout tightest_layout(const std::vector<stbrp_rect>& rects) {
    Layout best{rects, usable_cells};
    const int widest = std::ranges::max(rects, {}, &stbrp_rect::w).w;
    for (int columns = widest; columns < usable_cells; columns += 1 + columns / 32)
        if (Layout other{rects, columns};
            other.left_over.empty() && (!best.left_over.empty() || other.area() < best.area()))
            best = std::move(other);
    return best;
}

void place(const Image& image, Image& page, int left, int top) {
    for (int y = -border; y < image.height + border; ++y) {
        const Pixel* row = &image.at(0, std::clamp(y, 0, image.height - 1));
        Pixel* out = std::fill_n(&page.at(left - border, top + y), border, row[0]);
        std::fill_n(std::copy_n(row, image.width, out), border, row[image.width - 1]);
    }
}

} // namespace

Atlas::Atlas(std::span<const Image* const> images, Large large) : spots(images.size()) {
    const auto cells = [](int pixels) { return (pixels + 2 * border + cell - 1) / cell; };
    std::vector<int> originals;
    std::vector<stbrp_rect> waiting;
    for (const Image* image : images) {
        const int index = int(originals.size());
        const auto same = [&](const Image* other) { return other == image || *other == *image; };
        originals.push_back(int(std::ranges::find_if(images, same) - images.begin()));
        if (originals.back() == index && !image->pixels.empty())
            waiting.push_back({.id = index, .w = cells(image->width), .h = cells(image->height)});
    }

    std::vector<Layout> layouts;
    std::ranges::stable_sort(waiting, {}, cells_of);
    int total = std::transform_reduce(waiting.begin(), waiting.end(), 0, std::plus{}, cells_of);
    while (large == Large::apart && total > most_shared_cells &&
           cells_of(waiting.back()) >= least_lone_cells) {
        layouts.emplace_back(std::vector{waiting.back()}, waiting.back().w);
        total -= cells_of(waiting.back());
        waiting.pop_back();
    }
    while (!waiting.empty())
        waiting = layouts.emplace_back(tightest_layout(waiting)).left_over;

    for (const Layout& layout : layouts) {
        Image& page = pages.emplace_back((layout.width + 1) * cell, (layout.height + 1) * cell);
        for (const stbrp_rect& rect : layout.placed) {
            const Image& image = *images[rect.id];
            const int left = (rect.x + 1) * cell, top = (rect.y + 1) * cell;
            place(image, page, left, top);
            const double width = page.width, height = page.height;
            spots[rect.id] = {pages.size() - 1,
                              {left / width, top / height, image.width / width, image.height / height}};
        }
    }
    if (pages.empty())
        pages.emplace_back(cell, cell);
    for (std::size_t i = 0; i < spots.size(); ++i)
        spots[i] = spots[originals[i]];
}

Image at_lower_density(const Image& page) {
    // Five pixels take the place of eight; each is the mean of what it overlaps, in eighths.
    struct Overlap {
        int first;
        std::array<unsigned, 3> weights;
    };
    constexpr std::array<Overlap, 5> overlaps{
        {{0, {5, 3, 0}}, {1, {2, 5, 1}}, {3, {4, 4, 0}}, {4, {1, 5, 2}}, {5, {0, 3, 5}}}};
    Image small{page.width / cell * 5, page.height / cell * 5};
    std::vector<std::uint16_t> blend(std::size_t(page.width) * 4);
    for (int y = 0; y < small.height; ++y) {
        const auto& [top, down] = overlaps[y % 5];
        const auto* rows = reinterpret_cast<const std::uint8_t*>(&page.at(0, y / 5 * cell + top));
        for (std::size_t i = 0, n = blend.size(); i < n; ++i)
            blend[i] = std::uint16_t(down[0] * rows[i] + down[1] * rows[i + n] + down[2] * rows[i + 2 * n]);
        for (int x = 0; x < small.width; ++x) {
            const Overlap& across = overlaps[x % 5];
            const std::uint16_t* from = &blend[(x / 5 * cell + across.first) * 4];
            const auto channel = [&](int c) {
                const auto& w = across.weights;
                return std::uint8_t((w[0] * from[c] + w[1] * from[c + 4] + w[2] * from[c + 8] + 32) / 64);
            };
            small.at(x, y) = {channel(0), channel(1), channel(2), channel(3)};
        }
    }
    return small;
}

} // namespace bake::pictures
