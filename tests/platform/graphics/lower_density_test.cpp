#include "platform/graphics/bands.h"
#include "platform/graphics/lower_density.h"

#include <gtest/gtest.h>

#include <algorithm>

namespace {

/// The smaller picture, put together from the rows that it was handed over in.
Image from_bands(const Image& image, std::initializer_list<int> band_rows) {
    Image made;
    LowerDensity lower([&](const Band& rows) {
        if (made.pixels.empty())
            made = Image::blank(rows.width, rows.picture_height);
        ASSERT_EQ(rows.width, made.width);
        ASSERT_LE(std::size_t(rows.top) * made.width * 4 + rows.pixels.size(), made.pixels.size());
        std::ranges::copy(rows.pixels, made.pixels.begin() + std::ptrdiff_t(rows.top) * made.width * 4);
    });
    hand_over(image, band_rows, lower);
    return made;
}

TEST(LowerDensity, FivePixelsAreTheMeansOfTheEightTheyOverlapWhateverTheBands) {
    // Two eights across and down, and what makes no whole eight is left out.
    const Image picture = counting(19, 21);
    const Image whole = from_bands(picture, {21});
    ASSERT_EQ(whole.width, 10);
    ASSERT_EQ(whole.height, 10);
    // The second of five takes two eighths of the second pixel, five of the third and one of the fourth.
    const auto channel = [&](int x, int y) { return int(picture.pixels[(std::size_t(y) * 19 + x) * 4]); };
    const double weights[] = {2, 5, 1};
    double sum = 0;
    for (int down = 0; down < 3; ++down)
        for (int across = 0; across < 3; ++across)
            sum += weights[down] * weights[across] * channel(8 + 1 + across, 1 + down);
    EXPECT_NEAR(whole.pixels[(std::size_t(1) * 10 + 6) * 4], sum / 64, 1);

    for (const auto bands : {std::initializer_list<int>{1, 2, 3, 4, 5, 6}, {7, 9, 5}, {8, 8, 5}})
        EXPECT_EQ(from_bands(picture, bands).pixels, whole.pixels);
}

TEST(LowerDensity, AFlatColourStaysTheSameAndAPictureUnderEightGivesNothing) {
    Image flat = Image::blank(16, 8);
    std::ranges::fill(flat.pixels, std::uint8_t(200));
    const Image made = from_bands(flat, {8});
    EXPECT_EQ(made.width * made.height, 25 * 2);
    EXPECT_TRUE(std::ranges::all_of(made.pixels, [](std::uint8_t value) { return value == 200; }));
    EXPECT_TRUE(from_bands(counting(7, 7), {7}).pixels.empty());
}

} // namespace
