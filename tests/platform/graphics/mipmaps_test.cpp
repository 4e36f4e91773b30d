#include "platform/graphics/easel.h"
#include "platform/graphics/mipmaps.h"

namespace {

/// Each pixel's channels count up from its place, so that every mean differs.
Image counting(int width, int height) {
    Image image = Image::blank(width, height);
    for (std::size_t index = 0; index < image.pixels.size(); ++index)
        image.pixels[index] = std::uint8_t(index * 7 % 251);
    return image;
}

std::uint8_t channel(const Image& image, int x, int y, int which) {
    return image.pixels[(std::size_t(y) * image.width + x) * 4 + which];
}

Mipmaps from_bands(const Image& image, std::initializer_list<int> band_rows) {
    Mipmaps mipmaps(image.width, image.height, 2);
    int top = 0;
    for (const int rows : band_rows) {
        const std::size_t start = std::size_t(top) * image.width * 4;
        mipmaps.take({image.width, image.height, top,
                      std::span(image.pixels).subspan(start, std::size_t(rows) * image.width * 4)});
        top += rows;
    }
    return mipmaps;
}

TEST(Mipmaps, EachPixelIsTheMeanOfTheFourAboveItWhateverTheBands) {
    const Image picture = counting(9, 7);
    Mipmaps whole = from_bands(picture, {7});
    EXPECT_EQ(whole.level(1).width, 4);
    EXPECT_EQ(whole.level(1).height, 3);
    EXPECT_EQ(whole.level(2).width, 2);
    EXPECT_EQ(whole.level(2).height, 1);
    for (int y = 0; y < 3; ++y)
        for (int x = 0; x < 4; ++x)
            for (int which = 0; which < 4; ++which) {
                const int sum =
                    channel(picture, 2 * x, 2 * y, which) + channel(picture, 2 * x + 1, 2 * y, which) +
                    channel(picture, 2 * x, 2 * y + 1, which) + channel(picture, 2 * x + 1, 2 * y + 1, which);
                ASSERT_EQ(channel(whole.level(1), x, y, which), (sum + 2) / 4) << x << " " << y;
            }

    for (const auto bands : {std::initializer_list<int>{1, 1, 1, 1, 1, 1, 1}, {3, 4}, {2, 2, 3}}) {
        Mipmaps banded = from_bands(picture, bands);
        EXPECT_EQ(banded.level(1).pixels, whole.level(1).pixels);
        EXPECT_EQ(banded.level(2).pixels, whole.level(2).pixels);
    }
}

TEST(Mipmaps, AThinPictureKeepsAPixelAcross) {
    const Image line = counting(1, 5);
    Mipmaps mipmaps = from_bands(line, {5});
    ASSERT_EQ(mipmaps.level(2).width, 1);
    ASSERT_EQ(mipmaps.level(2).height, 1);
    const Image row = counting(6, 1);
    Mipmaps flat = from_bands(row, {1});
    EXPECT_EQ(flat.level(1).width, 3);
    EXPECT_EQ(channel(flat.level(1), 1, 0, 0), (channel(row, 2, 0, 0) + channel(row, 3, 0, 0) + 1) / 2);
}

struct Shrinking : testing::Test, Easel {};

TEST_F(Shrinking, APictureFirstDrawnAtItsSizeGetsItsMipmapsWhenItShrinks) {
    paint([&] { painter.sprite(spr_quarters, {100, 100}); });
    const std::size_t plain = graphics.texture_bytes();
    const Image image = paint([&] {
        painter.sprite(spr_quarters, {100, 100}, {.scale = {0.1, 0.1}});
        painter.sprite(spr_quarters, {300, 150}, {.scale = {4, 4}});
    });
    EXPECT_GT(graphics.texture_bytes(), plain);
    EXPECT_TRUE(shows(image, {{260, 110, colours::red}, {340, 190, colours::white}}));
}

} // namespace
