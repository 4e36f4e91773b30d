/*
 * Checks the measuring, placing and shaping of text, through painted images and through Fonts
 * directly. Painted text is judged by lit_box, the bounds of its bright pixels, which is compared
 * with the measured size and the place asked for.
 */
#include "platform/graphics/easel.h"
#include "platform/graphics/text/fonts.h"

namespace {

struct Text : testing::Test, Easel {};

// Each bright pixel counts as a 1 by 1 rectangle, so the right and bottom edges lie one past the
// last pixel. Faint edge pixels, up to 100, are left out, and an image without bright ones gives
// an empty Rect.
Rect lit_box(const Image& image) {
    std::optional<Rect> box;
    for (int y = 0; y < image.height; ++y)
        for (int x = 0; x < image.width; ++x)
            if (const Rect pixel = Rect::at({double(x), double(y)}, {1, 1}); image.at(x, y).red > 100)
                box = box.value_or(pixel).joined(pixel);
    return box.value_or(Rect{});
}

TEST_F(Text, BreaksAtSpacesAndNewLines) {
    const Vec2 two_words = graphics.measure_text("dig deep", {});
    const TextStyle narrow{.wrap_width = two_words.x + 1, .line_spacing = 30};
    // Only two words fit a line, so there are four lines, one of them empty. They add three
    // spacings of 30, hence 90.
    EXPECT_EQ(graphics.measure_text("dig deep dig deep\n\ndig", narrow), two_words + (Vec2{0, 90}));
    // A word wider than the wrap width is left whole.
    EXPECT_EQ(graphics.measure_text("excavator", {.wrap_width = 5}), graphics.measure_text("excavator", {}));
    // Bytes that are not valid UTF-8 take up no room.
    EXPECT_EQ(graphics.measure_text("dig\xff deep\xd0", {}), two_words);
}

TEST_F(Text, IsAlignedScaledAndTurned) {
    const TextStyle centred{.horizontal = Align::centre, .vertical = Align::centre};
    const double width = graphics.measure_text("HOH", centred).x;
    const Rect box = lit_box(paint([&] {
        painter.text("HOH", {200, 150}, centred, {.scale = uniform(3), .angle = 90});
    }));
    EXPECT_LT(distance(box.centre(), {200, 150}), 4);
    // After a quarter turn the width of the word is its height on the screen, at three times the
    // size.
    EXPECT_NEAR(box.height(), 3 * width, 12);
}

TEST_F(Text, ASpriteIsCutToItsLetters) {
    for (const char* words : {"Экскаватор gräbt", "مرحبا بالعالم"}) {
        const OwnedSprite sprite = graphics.text_sprite(words, {.size = 30});
        const Rect box = lit_box(paint([&] { painter.sprite(sprite, {200, 150}); }));
        EXPECT_LT(distance(box.centre(), {200, 150}), 1.5);
        EXPECT_LT(distance(box.size(), sprites.size(sprite)), 2);
        // Keeps the test from passing on a few stray pixels when letters are missing.
        EXPECT_GT(box.width(), 100);
    }
}

TEST_F(Text, SurvivesAFullGlyphPage) {
    const auto word = [&] { painter.text("Dig", {20, 20}, {}); };
    const Image alone = paint(word);
    const Image crowded = paint([&] {
        word();
        // Nineteen sizes of eight large letters crowd the glyph page after the word has been
        // drawn. They lie out of view, so the two images must be equal.
        for (double size = 100; size < 250; size += 8)
            painter.text("ABCDEFGH", {0, 1000}, {.size = size});
    });
    EXPECT_TRUE(crowded.pixels == alone.pixels);
    EXPECT_TRUE(shows(paint(word), {{24, 30, alone.at(24, 30)}}));
}

TEST_F(Text, ArabicIsJoinedAndRunsLeftwardsAroundNumbers) {
    Fonts fonts(package);
    const auto glyphs = [&](std::u32string_view line) {
        std::vector<Glyph> found;
        for (const PlacedGlyph& placed : fonts.shape(line, true, true).glyphs)
            found.push_back(placed.glyph);
        return found;
    };
    const Glyph lone_meem = glyphs(U"م").front();
    EXPECT_THAT(glyphs(U"ممم"), testing::Not(testing::Contains(lone_meem)));
    // Glyphs come from left to right as drawn: the number keeps its own order and stands left of
    // the letter that precedes it in the string.
    EXPECT_THAT(glyphs(U"م 12"),
                testing::ElementsAre(glyphs(U"1").front(), glyphs(U"2").front(), testing::_, lone_meem));
}

} // namespace
