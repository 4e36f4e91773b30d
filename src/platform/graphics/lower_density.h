// The normal pages are not stored: each is made from the high-density page as that is read.
#pragma once

#include "platform/graphics/page_file.h"

#include <cstdint>
#include <vector>

/// Five pixels take the place of eight, across and down, as 1.25 pixels to a unit take the place of 2.
/// Each is the mean of what it overlaps, in eighths. The last rows and columns that make no whole eight
/// are left out; a page's sides are whole eights. Like the picture, the smaller one is never whole in
/// memory: its rows are handed over as they are made.
class LowerDensity {
public:
    explicit LowerDensity(BandTaker take);

    /// Bands of the larger picture come from the top, in order. What they complete is handed over at once.
    void take(const Band& band);

private:
    void make_rows();

    BandTaker give;
    int width = 0;
    std::vector<std::uint8_t> cell; ///< the rows of the larger picture that make the next five
    std::vector<std::uint8_t> made; ///< made and not yet handed over
    int top = 0;                    ///< of those rows
};

/// The side of the smaller picture.
int at_lower_density(int side);

/// Reads a page's high-density file and hands the page over at the normal density. False when the file
/// is malformed.
bool decode_page_at_lower_density(std::string_view file, const BandTaker& take);
