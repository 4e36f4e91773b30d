/*
 * Tests the halved copies of pictures, first as plain arithmetic and then as the graphics use
 * them. The first tests feed a picture in bands and rebuild each level from the rows handed back,
 * so that results can be compared whatever the bands. The later ones draw one sprite at various
 * scales and judge by texture bytes which sizes are held, and by pixel differences whether that
 * shows. Separate easels keep separate textures, so one can serve as the reference for another.
 */
#include "platform/graphics/bands.h"
#include "platform/graphics/easel.h"
#include "platform/graphics/mipmaps.h"

namespace {

// Pixels lie row by row with four bytes each, so which runs from 0 to 3.
std::uint8_t channel(const Image& image, int x, int y, int which) {
    return image.pixels[(std::size_t(y) * image.width + x) * 4 + which];
}

/// The levels, put together from the rows that they were handed over in.
std::vector<Image> from_bands(const Image& image, std::initializer_list<int> band_rows) {
    std::vector<Image> levels(2);
    Mipmaps mipmaps(image.width, image.height, int(levels.size()), [&](int level, const Band& rows) {
        // Levels count from 1, the first halving; the picture itself is not handed back.
        Image& made = levels.at(std::size_t(level - 1));
        // The first rows to arrive size the level, from the full height they carry and not from
        // their own number.
        if (made.pixels.empty())
            made = Image::blank(rows.width, rows.picture_height);
        ASSERT_EQ(rows.width, made.width);
        std::ranges::copy(rows.pixels, made.pixels.begin() + std::ptrdiff_t(rows.top) * made.width * 4);
    });
    hand_over(image, band_rows, mipmaps);
    return levels;
}

TEST(Mipmaps, EachPixelIsTheMeanOfTheFourAboveItWhateverTheBands) {
    // Both sides are odd, so the last column and row have no partner and are left out: 9 by 7
    // gives 4 by 3, then 2 by 1.
    const Image picture = counting(9, 7);
    const std::vector<Image> whole = from_bands(picture, {7});
    EXPECT_EQ(whole[0].width, 4);
    EXPECT_EQ(whole[0].height, 3);
    EXPECT_EQ(whole[1].width, 2);
    EXPECT_EQ(whole[1].height, 1);
    for (int y = 0; y < 3; ++y)
        for (int x = 0; x < 4; ++x)
            for (int which = 0; which < 4; ++which) {
                const int sum =
                    channel(picture, 2 * x, 2 * y, which) + channel(picture, 2 * x + 1, 2 * y, which) +
                    channel(picture, 2 * x, 2 * y + 1, which) + channel(picture, 2 * x + 1, 2 * y + 1, which);
                // Adding 2 before dividing by 4 rounds to the nearest: a sum of 10 gives 3, not 2.
                ASSERT_EQ(channel(whole[0], x, y, which), (sum + 2) / 4) << x << " " << y;
            }
    // The second level is the mean of the first level's rounded bytes, not of the sixteen original
    // pixels.
    const int sum = channel(whole[0], 2, 0, 1) + channel(whole[0], 3, 0, 1) + channel(whole[0], 2, 1, 1) +
                    channel(whole[0], 3, 1, 1);
    EXPECT_EQ(channel(whole[1], 1, 0, 1), (sum + 2) / 4);

    // Bands with odd numbers of rows split pairs. With 3 and 4, row 2 ends the first band and its
    // partner, row 3, opens the second, so it has to be kept in between.
    for (const auto bands : {std::initializer_list<int>{1, 1, 1, 1, 1, 1, 1}, {3, 4}, {2, 2, 3}}) {
        const std::vector<Image> banded = from_bands(picture, bands);
        EXPECT_EQ(banded[0].pixels, whole[0].pixels);
        EXPECT_EQ(banded[1].pixels, whole[1].pixels);
    }
}

TEST(Mipmaps, AThinPictureKeepsAPixelAcross) {
    // The height goes from 5 to 2 to 1, while the width stays at 1 where halving would give 0.
    const std::vector<Image> line = from_bands(counting(1, 5), {5});
    EXPECT_EQ(line[1].width, 1);
    EXPECT_EQ(line[1].height, 1);
    const Image row = counting(6, 1);
    const std::vector<Image> flat = from_bands(row, {1});
    ASSERT_EQ(flat[0].width, 3);
    ASSERT_EQ(flat[1].width, 1);
    // With no second row, the mean is of two pixels: 56 and 84 give (140 + 1) / 2 = 70.
    EXPECT_EQ(channel(flat[0], 1, 0, 0), (channel(row, 2, 0, 0) + channel(row, 3, 0, 0) + 1) / 2);
}

/// The most that a channel differs by, over the whole of both.
int difference(const Image& one, const Image& other) {
    // Pictures of unlike size start at 255, the largest difference there can be, so they never
    // pass as alike.
    int most = one.pixels.size() == other.pixels.size() ? 0 : 255;
    for (std::size_t index = 0; index < std::min(one.pixels.size(), other.pixels.size()); ++index)
        most = std::max(most, std::abs(one.pixels[index] - other.pixels[index]));
    return most;
}

struct Shrinking : testing::Test, Easel {
    /// The page holds 1.25 pixels to a unit: below 0.75 it wants mipmaps, and below 0.61 those alone do.
    Image quarters_at(double scale, Easel& easel) {
        return easel.paint([&] {
            easel.painter.sprite(spr_quarters, {100, 100}, {.scale = {scale, scale}});
        });
    }
    Image quarters_at(double scale) { return quarters_at(scale, *this); }
};

TEST_F(Shrinking, APictureFirstDrawnAtItsSizeGetsItsMipmapsWhenItShrinks) {
    paint([&] { painter.sprite(spr_quarters, {100, 100}); });
    const std::size_t plain = graphics.texture_bytes();
    const Image image = paint([&] {
        painter.sprite(spr_quarters, {100, 100}, {.scale = {0.1, 0.1}});
        // The same frame also needs the sprite large, so mipmaps have to come in addition to the
        // full size. The spots lie 40 pixels either side of its centre, in the red and white
        // quarters.
        painter.sprite(spr_quarters, {300, 150}, {.scale = {4, 4}});
    });
    EXPECT_GT(graphics.texture_bytes(), plain);
    EXPECT_TRUE(shows(image, {{260, 110, colours::red}, {340, 190, colours::white}}));
}

TEST_F(Shrinking, APictureDrawnOnlyFarSmallerHoldsOnlyItsMipmapsAndLooksTheSame) {
    Easel whole;
    // At 0.7 the picture needs its own size as well as mipmaps, which makes this easel the
    // reference for both memory and looks.
    quarters_at(0.7, whole);
    const std::size_t whole_bytes = whole.graphics.texture_bytes();
    // From 0.43 to 0.61 a halved picture gives up the half level by which sprites are sharpened.
    for (const double scale : {0.3, 0.4, 0.7}) {
        // A new easel for each scale, so that nothing loaded for an earlier one is still held.
        Easel first_small;
        EXPECT_LE(difference(quarters_at(scale, first_small), quarters_at(scale, whole)), 1) << scale;
        if (scale < 0.6) {
            // Halvings add up to 1/4 + 1/16 and so on, about a third of the picture, against four
            // thirds with it. The ratio is near 4, so 3 leaves some room.
            EXPECT_GT(whole_bytes, 3 * first_small.graphics.texture_bytes()) << scale;
        }
    }
}

TEST_F(Shrinking, APictureLongDrawnFarSmallerLetsItsOwnSizeGo) {
    quarters_at(0.7);
    const std::size_t whole = graphics.texture_bytes();
    // Taken while the full size has only just stopped being needed, to compare with the look after
    // it has gone.
    const Image before = quarters_at(0.3);
    for (int frame = 0; frame < seconds(1); ++frame)
        quarters_at(0.3);
    EXPECT_LT(3 * graphics.texture_bytes(), whole);
    EXPECT_LE(difference(quarters_at(0.3), before), 1);
}

TEST_F(Shrinking, APictureTurningAtJustHalfItsPageSizeStaysHalved) {
    // The page holds 1.25 pixels to a unit, so 0.625 is just half its size. Turned, the sides come out a
    // hair longer or shorter: a wheel spinning at half size was read at full size as it turned, and
    // halved again once it had stopped for a while.
    Easel still;
    still.paint([&] { still.painter.sprite(spr_quarters, {100, 100}, {.scale = {0.625, 0.625}}); });
    Easel turning;
    for (int angle = 0; angle < 360; angle += 3)
        turning.paint([&] {
            turning.painter.sprite(spr_quarters, {100, 100},
                                   {.scale = {0.625, 0.625}, .angle = double(angle)});
        });
    // Equal bytes mean that none of the 120 angles left anything more loaded than the upright
    // sprite needs.
    EXPECT_EQ(turning.graphics.texture_bytes(), still.graphics.texture_bytes());
}

TEST_F(Shrinking, AHalvedPictureDrawnLargeAgainIsAsSharpAsEver) {
    quarters_at(0.3);
    Easel fresh;
    // Any trace of the halved copy in the enlarged sprite would differ from an easel that never
    // drew it small.
    EXPECT_EQ(difference(quarters_at(4), quarters_at(4, fresh)), 0);
}

TEST_F(Shrinking, APictureDrawnLargeIntoACanvasKeepsItsSizeWhileTheCanvasWaits) {
    const auto show_canvas = [](Easel& easel, bool also_small) {
        Canvas canvas(easel.graphics, {200, 200});
        const auto small = [&] {
            if (also_small)
                easel.painter.sprite(spr_quarters, {300, 250}, {.scale = {0.3, 0.3}});
        };
        easel.paint([&] {
            // Has to come before the canvas is entered, as from there to the end of the lambda all
            // drawing goes into it.
            small();
            const auto inside = easel.painter.into(canvas);
            easel.painter.sprite(spr_quarters, {100, 100}, {.scale = {4, 4}});
        });
        // Longer than the second after which the test above finds the full size gone, with the
        // canvas not yet shown.
        for (int frame = 0; frame < seconds(1.5); ++frame)
            easel.paint(small);
        // The small sprite is left out of this last frame, so both easels show the canvas alone
        // and can be compared exactly.
        return easel.paint([&] { easel.painter.canvas(canvas, {}); });
    };
    Easel plain;
    EXPECT_EQ(difference(show_canvas(*this, true), show_canvas(plain, false)), 0);
}

} // namespace
