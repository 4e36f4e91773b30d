/*
 * Hands out cutouts of glyphs, rendering each glyph and size when it is first asked for. Glyphs
 * fill a square page from left to right in shelves, each shelf starting below the tallest glyph of
 * the one before. When a glyph no longer fits below, a new page begins and the index is emptied
 * with it.
 */
#include "platform/graphics/text/glyph_atlas.h"

#include "platform/graphics/texture.h"

namespace {

constexpr int page_side = 1024;
constexpr double smallest_size = 4;
constexpr double largest_size = 256;
/// Large glyphs come in steps, so that a text that grows does not flood the page.
constexpr int stepped_from = 48;
constexpr int size_step = 8;

int size_for(double pixels_per_em) {
    const int size = int(std::lround(std::clamp(pixels_per_em, smallest_size, largest_size)));
    // 47 stays 47, while 50 becomes (50 + 7) / 8 * 8 = 56.
    return size < stepped_from ? size : (size + size_step - 1) / size_step * size_step;
}

} // namespace

const Cutout& GlyphAtlas::find(Glyph glyph, double pixels_per_em) {
    const int size = size_for(pixels_per_em);
    if (const auto known = packed.find({glyph, size}); known != packed.end())
        return known->second;
    Cutout cutout = pack(fonts.render(glyph, size), size);
    // Stored only after `pack` has returned, since that may clear the map. Empty cutouts are
    // stored too, so a space is not rendered again.
    return packed[{glyph, size}] = std::move(cutout);
}

Cutout GlyphAtlas::pack(GlyphImage rendered, int pixels_per_em) {
    const int width = rendered.image.width;
    const int height = rendered.image.height;
    if (width == 0 || std::max(width, height) > page_side)
        return {};
    if (next_x + width > page_side) {
        next_x = 0;
        shelf_top = shelf_bottom;
    }
    if (!page || shelf_top + height > page_side)
        start_page();

    const Vec2 size{double(width), double(height)};
    const Rect area =
        Rect::at(Vec2{double(rendered.left), double(rendered.top)} / pixels_per_em, size / pixels_per_em);
    const Rect uv = Rect::at(Vec2{double(next_x), double(shelf_top)} / page_side, size / page_side);
    // The pixels are only queued here, to be copied into the texture later.
    page->patches.push_back({next_x, shelf_top, std::move(rendered.image)});
    next_x += width;
    shelf_bottom = std::max(shelf_bottom, shelf_top + height);
    return {page, {1, 1}, area, uv};
}

// Whatever was drawn from the full page keeps it alive for as long as need be.
void GlyphAtlas::start_page() {
    page = std::make_shared<Texture>(Texture{.size = uniform(page_side)});
    packed.clear();
    next_x = shelf_top = shelf_bottom = 0;
}
