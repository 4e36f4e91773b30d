// The smaller copies of a picture that are read where it is drawn much smaller than its pixels. They are
// made as the picture arrives, so that the GPU never has to stop and make them itself.
#pragma once

#include "platform/graphics/image.h"
#include "platform/graphics/page_file.h"

/// Each level is half the size of the one above it, down to a pixel, and each of its pixels is the mean of
/// the four that it covers. An odd last row or column is left out, as the levels' sizes say.
class Mipmaps {
public:
    /// `levels` below the picture itself.
    Mipmaps(int width, int height, int levels);

    /// Bands come from the top, in order.
    void take(const Band& band);
    /// 1 is half the picture. Whole once the last band is taken.
    const Image& level(int index);
    int levels() const { return int(smaller.size()); }

private:
    int width;
    int height;
    std::vector<Image> smaller;
    std::vector<std::uint8_t> held_row; ///< an even row, waiting for the odd one below it
    bool finished = false;
};

/// The size of a level: `side` halved `level` times, and never less than a pixel.
int level_side(int side, int level);
