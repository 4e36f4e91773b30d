// The glyphs drawn so far, each at the sizes it was seen in, packed into one texture.
#pragma once

#include "platform/graphics/draw_list.h"
#include "platform/graphics/text/fonts.h"

class GlyphAtlas {
public:
    explicit GlyphAtlas(Fonts& fonts) : fonts(fonts) {}

    /// Its area is in ems from the pen. The reference holds until the next call.
    const Cutout& find(Glyph glyph, double pixels_per_em);

private:
    Cutout pack(GlyphImage rendered, int pixels_per_em);
    void start_page();

    Fonts& fonts;
    std::map<std::pair<Glyph, int>, Cutout> packed;
    std::shared_ptr<Texture> page;
    int next_x = 0;
    int shelf_top = 0;
    int shelf_bottom = 0;
};
