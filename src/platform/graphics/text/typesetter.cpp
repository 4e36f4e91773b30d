/*
 * Remembers the layouts of texts and turns whole texts into pictures. A picture is measured at
 * once from the ink of its glyphs, but its texture gets only a function, which draws the layout
 * when pixels are wanted, at the density then given. Each glyph is rendered at its own fraction of
 * a pixel and stamped into the image.
 */
#include "platform/graphics/text/typesetter.h"

#include "platform/graphics/texture.h"

namespace {

constexpr std::size_t remembered_layouts = 512;
/// A picture's sides are multiples of this many units, which are whole pixels at either density.
constexpr double picture_grid = 4;
constexpr double picture_margin = 2;

Rect ink_box_of(Fonts& fonts, const TextLayout& layout, double em) {
    std::optional<Rect> whole;
    for (const auto& [glyph, position] : layout.glyphs) {
        const Rect ink = fonts.ink_box(glyph);
        const Rect placed = Rect::at(position + ink.corner() * em, ink.size() * em);
        // Glyphs without ink are left out, as a space at the end would otherwise stretch the box.
        if (ink.width() > 0)
            whole = whole.value_or(placed).joined(placed);
    }
    return whole.value_or(Rect{});
}

void stamp(const Image& glyph, int left, int top, Image& image) {
    // The loops start and stop where the glyph leaves the image: a `top` of -3 skips its first
    // three rows.
    for (int y = std::max(0, -top); y < std::min(glyph.height, image.height - top); ++y) {
        for (int x = std::max(0, -left); x < std::min(glyph.width, image.width - left); ++x) {
            // Glyph images have the same value in all four channels, so the first one stands for
            // the pixel.
            std::uint8_t* pixel = &image.pixels[(std::size_t(top + y) * image.width + left + x) * 4];
            // Adding closes the joint where two letters each cover a part of one pixel.
            std::fill_n(pixel, 4,
                        std::uint8_t(std::min(255, *pixel + glyph.pixels[(y * glyph.width + x) * 4])));
        }
    }
}

Image render_text(Fonts& fonts, const TextLayout& layout, double em, const Rect& shown, double density) {
    Image image =
        Image::blank(int(std::lround(shown.width() * density)), int(std::lround(shown.height() * density)));
    for (const auto& [glyph, position] : layout.glyphs) {
        const Vec2 pen = (position - shown.corner()) * density;
        // A pen at 12.75 gives pixel 12 and a shift of 0.75. Rounding down keeps the shift from 0
        // to 1 even left of the edge: -0.25 gives -1 and 0.75.
        const Vec2 pixel{std::floor(pen.x), std::floor(pen.y)};
        const GlyphImage rendered = fonts.render(glyph, em * density, pen - pixel);
        stamp(rendered.image, int(pixel.x) + rendered.left, int(pixel.y) + rendered.top, image);
    }
    return image;
}

} // namespace

const TextLayout& Typesetter::lay_out(std::string_view text, const TextStyle& style) {
    // Every style field that affects the layout must be in the key, or two styles would share one
    // layout.
    Key key{text,           style.size,       style.bold,        style.horizontal,
            style.vertical, style.wrap_width, style.line_spacing};
    if (const auto known = layouts.find(key); known != layouts.end())
        return known->second;
    // All layouts go at once, which is why an earlier reference may not outlive this call.
    if (layouts.size() >= remembered_layouts)
        layouts.clear();
    return layouts[std::move(key)] = lay_out_text(fonts, text, style);
}

Cutout Typesetter::picture_of(std::string_view text, const TextStyle& style) {
    const TextLayout& layout = lay_out(text, style);
    const Rect ink = ink_box_of(fonts, layout, style.size);
    const auto padded = [](double side) {
        // Ink 21 wide becomes 25 with its margins and then 28, which is 35 pixels at density 1.25
        // and 56 at 2.
        return std::ceil((side + 2 * picture_margin) / picture_grid) * picture_grid;
    };
    const Rect area = Rect::at(uniform(-picture_margin), {padded(ink.width()), padded(ink.height())});

    const auto texture = std::make_shared<Texture>();
    // The layout is captured as a copy, because the remembered one may be cleared before the
    // pixels are wanted. `this` is not, so the typesetter must outlive any loading.
    texture->load = [this, layout, em = style.size, shown = area.moved(ink.corner())](double density,
                                                                                      const BandTaker& take) {
        hand_over(render_text(fonts, layout, em, shown, density), take);
    };
    return {texture, ink.size(), area};
}
