// The smaller copies of a picture that are read where it is drawn much smaller than its pixels. They are
// made as the picture arrives, so that the GPU never has to stop and make them itself.
#pragma once

#include "platform/graphics/page_file.h"

#include <vector>

/// Each level is half the size of the one above it, down to a pixel, and each of its pixels is the mean of
/// the four that it covers. An odd last row or column is left out, as the levels' sizes say. Like the
/// picture, no level is ever whole in memory: its rows are handed over as they are made.
class Mipmaps {
public:
    /// Gets the rows of the level below the picture that the number says: 1 is half the picture.
    using LevelTaker = std::function<void(int level, const Band& rows)>;

    Mipmaps(int width, int height, int levels, LevelTaker take);

    /// Bands come from the top, in order. What they complete of each level is handed over at once.
    void take(const Band& band);
    int levels() const { return int(made.size()); }

private:
    struct Level {
        int width;
        int height;
        std::vector<std::uint8_t> held_row; ///< an even row of the level above, waiting for the one below
        std::vector<std::uint8_t> rows;     ///< made and not yet handed over
        int top = 0;                        ///< of those rows
    };

    /// A row of the level above `level`.
    void add_row(std::size_t level, int y, const std::uint8_t* row);
    int width_above(std::size_t level) const;
    int height_above(std::size_t level) const;

    int width;
    int height;
    std::vector<Level> made;
    LevelTaker give;
};

/// The size of a level: `side` halved `level` times, and never less than a pixel.
int level_side(int side, int level);
