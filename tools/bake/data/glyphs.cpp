/*
 * Walks a text letter by letter and looks each visible one up in the bold and Arabic bold fonts,
 * loaded afresh for each call.
 */
#include "data/glyphs.h"

#include "core/files.h"
#include "data/fonts.h"
#include "platform/graphics/text/font_files.h"

#include <fmt/core.h>
#include <glib.h>
#include <stb_truetype.h>

#include <algorithm>

namespace bake {
namespace {

class Font {
public:
    explicit Font(Face which) : bytes(read_file(installed_font(font_files[std::size_t(which)]))) {
        if (!stbtt_InitFont(&face, reinterpret_cast<const unsigned char*>(bytes.data()), 0))
            throw Error({std::string{font_files[std::size_t(which)]}}, "is not a font");
    }
    // `face` points into `bytes`, so a copy would still refer to the first object's memory. The
    // array in check_glyphs builds its fonts in place and needs no copy.
    Font(const Font&) = delete;

    bool has(gunichar letter) const { return stbtt_FindGlyphIndex(&face, int(letter)) != 0; }

private:
    std::string bytes;
    stbtt_fontinfo face;
};

} // namespace

void check_glyphs(std::string_view text, const std::string& file) {
    const Font fonts[]{Font{Face::bold}, Font{Face::arabic_bold}};
    Place place{file, 1};
    for (const char* at = text.begin(); at < text.end(); at = g_utf8_next_char(at)) {
        // The glib calls expect valid UTF-8 and do not check it.
        const gunichar letter = g_utf8_get_char(at);
        place.line += letter == '\n';
        // Spaces and control characters draw nothing, so they need no glyph.
        if (g_unichar_isgraph(letter) &&
            std::ranges::none_of(fonts, [&](const Font& font) { return font.has(letter); }))
            throw Error(place, fmt::format("the fonts have no glyph for \"{}\" (U+{:04X})",
                                           std::string_view{at, g_utf8_next_char(at)}, letter));
    }
}

} // namespace bake
