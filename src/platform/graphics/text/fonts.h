// The fonts, each opened at its first use: shaping one line, and the pixels of one glyph.
#pragma once

#include "platform/graphics/image.h"
#include "platform/graphics/text/font_files.h"
#include "platform/math/geometry.h"

#include <compare>
#include <string>

class Package;
struct FT_FaceRec_;
struct FT_LibraryRec_;

struct Glyph {
    Face face = Face::regular;
    unsigned index = 0;

    auto operator<=>(const Glyph&) const = default; // NOLINT(modernize-use-nullptr): a false alarm
};

struct PlacedGlyph {
    Glyph glyph;
    Vec2 position; ///< of the pen, on the baseline
};

/// Measured in ems, from the left end of the baseline.
struct ShapedLine {
    std::vector<PlacedGlyph> glyphs;
    double width = 0;
};

/// White, premultiplied, with a transparent rim of one pixel.
struct GlyphImage {
    Image image;
    int left = 0; ///< from the pen
    int top = 0;
};

bool is_arabic(char32_t letter);

/// A font that cannot be had gives no glyphs.
class Fonts {
public:
    explicit Fonts(const Package& package) : package(package) {}
    Fonts(const Fonts&) = delete;
    ~Fonts();

    /// Joins the letters and puts them in the order in which they are seen.
    ShapedLine shape(std::u32string_view line, bool bold, bool right_to_left);
    /// The box around what a glyph draws, in ems from the pen.
    Rect ink_box(Glyph glyph);
    /// `shift` moves it by a part of a pixel.
    GlyphImage render(Glyph glyph, double pixels_per_em, Vec2 shift = {});

private:
    struct Font {
        bool tried = false;
        std::string file;
        FT_FaceRec_* face = nullptr;
    };

    FT_FaceRec_* open(Face face, double pixels_per_em);
    std::vector<Face> faces_for(std::u32string_view line, bool bold);

    const Package& package;
    FT_LibraryRec_* library = nullptr;
    std::array<Font, font_files.size()> fonts;
};
