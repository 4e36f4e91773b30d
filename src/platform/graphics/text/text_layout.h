// A text broken into lines and set in its box.
#pragma once

#include "platform/graphics/text/fonts.h"
#include "platform/graphics/text_style.h"

/// In scene units, from the box's top-left corner.
struct TextLayout {
    std::vector<PlacedGlyph> glyphs;
    Vec2 size;
    Vec2 anchor; ///< the point that the style's alignment names
};

/// Lines break at spaces; a word wider than the style allows gets a line of its own.
TextLayout lay_out_text(Fonts& fonts, std::string_view text, const TextStyle& style);
