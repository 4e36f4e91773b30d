/*
 * Turns a line of letters into placed glyphs with raqm, and single glyphs into boxes or pixels
 * with FreeType. All of it goes through `open`, which loads a face once and then sets its size.
 * The face is shared by shaping, measuring and rendering, so each must call `open` with its own
 * size before using it. FreeType's y grows upwards and the results' y grows downwards, hence the
 * negated values.
 */
#include "platform/graphics/text/fonts.h"

#include "platform/storage/package.h"

#include <ft2build.h>
#include FT_FREETYPE_H
#include FT_OUTLINE_H
#include <raqm.h>

#include <memory>
#include <utility>

namespace {

/// Lines are shaped at this one size and unhinted, so a text breaks alike on every display.
constexpr double shaping_size = 256;
/// FreeType counts in 64ths of a pixel.
constexpr double subpixels = 64;
// Divides FreeType's units into ems: 256 * 64 is 16384, so an advance of 8192 is half an em.
constexpr double per_em = shaping_size * subpixels;
constexpr int load_flags = FT_LOAD_NO_HINTING | FT_LOAD_NO_BITMAP;

/// Spaces, joiners and direction marks belong with the letter before them.
bool follows_its_neighbour(char32_t letter) {
    return letter == U' ' || (letter >= 0x200c && letter <= 0x200f);
}

} // namespace

bool is_arabic(char32_t letter) {
    // The second range holds the presentation forms and stops short of 0xfeff, the byte order
    // mark.
    return (letter >= 0x600 && letter <= 0x8ff) || (letter >= 0xfb50 && letter <= 0xfefc);
}

Fonts::~Fonts() {
    // This also frees the faces, which read from the `file` strings; those are destroyed only
    // after this body has run.
    if (library)
        FT_Done_FreeType(library);
}

ShapedLine Fonts::shape(std::u32string_view line, bool bold, bool right_to_left) {
    if (line.empty())
        return {};
    const std::unique_ptr<raqm_t, decltype(&raqm_destroy)> shaper(raqm_create(), raqm_destroy);
    const std::vector<std::uint32_t> letters(line.begin(), line.end());
    raqm_set_text(shaper.get(), letters.data(), letters.size());
    raqm_set_par_direction(shaper.get(), right_to_left ? RAQM_DIRECTION_RTL : RAQM_DIRECTION_LTR);
    const std::vector<Face> faces = faces_for(line, bold);
    for (std::size_t index = 0; index < faces.size(); ++index) {
        FT_Face face = open(faces[index], shaping_size);
        // One face that cannot be opened empties the whole line, even if other letters have
        // theirs.
        if (!face)
            return {};
        // Faces are set letter by letter, so `index` counts letters here just as the clusters do
        // below.
        raqm_set_freetype_face_range(shaper.get(), face, index, 1);
    }
    raqm_set_freetype_load_flags(shaper.get(), load_flags);
    if (!raqm_layout(shaper.get()))
        return {};

    ShapedLine shaped;
    std::size_t count = 0;
    const raqm_glyph_t* glyphs = raqm_get_glyphs(shaper.get(), &count);
    for (std::size_t index = 0; index < count; ++index) {
        const raqm_glyph_t& glyph = glyphs[index];
        // The cluster is the index of the letter that the glyph came from, which leads back to its
        // face. Glyphs arrive in visual order, so the width so far is the pen's place.
        shaped.glyphs.push_back({{faces[glyph.cluster], glyph.index},
                                 {shaped.width + glyph.x_offset / per_em, -glyph.y_offset / per_em}});
        shaped.width += glyph.x_advance / per_em;
    }
    return shaped;
}

Rect Fonts::ink_box(Glyph glyph) {
    FT_Face face = open(glyph.face, shaping_size);
    if (!face || FT_Load_Glyph(face, glyph.index, load_flags))
        return {};
    const FT_Glyph_Metrics& box = face->glyph->metrics;
    return Rect::at(Vec2{double(box.horiBearingX), double(-box.horiBearingY)} / per_em,
                    Vec2{double(box.width), double(box.height)} / per_em);
}

GlyphImage Fonts::render(Glyph glyph, double pixels_per_em, Vec2 shift) {
    FT_Face face = open(glyph.face, pixels_per_em);
    if (!face || FT_Load_Glyph(face, glyph.index, load_flags))
        return {};
    // The outline can be moved only between loading and rendering. A shift of 0.5 becomes 32
    // units.
    FT_Outline_Translate(&face->glyph->outline, FT_Pos(shift.x * subpixels), FT_Pos(-shift.y * subpixels));
    const FT_Bitmap& bitmap = face->glyph->bitmap;
    // A glyph without ink, such as a space, ends here with an empty image.
    if (FT_Render_Glyph(face->glyph, FT_RENDER_MODE_NORMAL) || bitmap.width == 0)
        return {};
    Image image = Image::blank(int(bitmap.width) + 2, int(bitmap.rows) + 2);
    // Coverage goes into all four channels, one pixel in from the rim. Rows are stepped by
    // `pitch`, which need not equal the width.
    for (int y = 0; y < int(bitmap.rows); ++y)
        for (int x = 0; x < int(bitmap.width); ++x)
            std::fill_n(&image.pixels[((y + 1) * image.width + x + 1) * 4], 4,
                        bitmap.buffer[y * bitmap.pitch + x]);
    // The extra 1 accounts for the rim: a bitmap whose top is 10 above the baseline gets a `top`
    // of -11.
    return {std::move(image), face->glyph->bitmap_left - 1, -face->glyph->bitmap_top - 1};
}

FT_Face Fonts::open(Face face, double pixels_per_em) {
    Font& font = fonts[std::size_t(face)];
    // `tried` is set before anything can fail, so a missing or broken font is not read again at
    // each call.
    if (!std::exchange(font.tried, true) && (library || !FT_Init_FreeType(&library))) {
        font.file = package.read(font_files[std::size_t(face)]).value_or("");
        // FreeType does not copy this memory, so `file` must stay unchanged for as long as the
        // face lives.
        if (FT_New_Memory_Face(library, reinterpret_cast<const FT_Byte*>(font.file.data()),
                               FT_Long(font.file.size()), 0, &font.face))
            font.face = nullptr;
    }
    if (font.face)
        FT_Set_Char_Size(font.face, 0, FT_F26Dot6(pixels_per_em * subpixels), 0, 0);
    return font.face;
}

std::vector<Face> Fonts::faces_for(std::u32string_view line, bool bold) {
    const Face usual = bold ? Face::bold : Face::regular;
    const Face fallback = bold ? Face::arabic_bold : Face::arabic_regular;
    FT_Face usual_font = open(usual, shaping_size);
    std::vector<Face> faces;
    // Glyph index 0 means that the usual face lacks the letter, which then goes to the fallback
    // without checking that it has it.
    for (const char32_t letter : line) {
        if (!faces.empty() && follows_its_neighbour(letter))
            faces.push_back(faces.back());
        else
            faces.push_back(FT_Get_Char_Index(usual_font, letter) ? usual : fallback);
    }
    return faces;
}
