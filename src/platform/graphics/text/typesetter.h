// Text as the painter needs it: layouts that are remembered, glyphs, and whole texts as pictures.
#pragma once

#include "platform/graphics/text/glyph_atlas.h"
#include "platform/graphics/text/text_layout.h"

#include <tuple>

class Typesetter {
public:
    explicit Typesetter(const Package& package) : fonts(package) {}

    /// The reference holds until the next text is laid out.
    const TextLayout& lay_out(std::string_view text, const TextStyle& style);
    const Cutout& glyph(Glyph glyph, double pixels_per_em) { return atlas.find(glyph, pixels_per_em); }
    /// Its frame is the box around the letters. It gets pixels only when it is shown.
    Cutout picture_of(std::string_view text, const TextStyle& style);

private:
    using Key = std::tuple<std::string, double, bool, Align, Align, double, double>;

    Fonts fonts;
    GlyphAtlas atlas{fonts};
    std::map<Key, TextLayout> layouts;
};
