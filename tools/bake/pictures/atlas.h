#pragma once

#include "pictures/image.h"

#include <span>

namespace bake::pictures {

/// Images packed on pages, each inside a border that repeats its edge pixels.
struct Atlas {
    static constexpr int page_side = 4096;
    /// Pages and places are multiples of this, so that they are whole pixels at the lower density too.
    static constexpr int cell = 8;
    static constexpr int longest_image_side = page_side - 2 * cell;

    /// A page is loaded whole, so where images are many, the largest are better off with one each.
    enum class Large { apart, shared };

    struct Spot {
        std::size_t page = 0;
        Box uv;
    };

    std::vector<Image> pages;
    std::vector<Spot> spots; ///< For each image, in order. Equal images share one.

    Atlas(std::span<const Image* const> images, Large large);
};

/// A page at 1.25 pixels per unit, from the one at 2.
Image at_lower_density(const Image& page);

} // namespace bake::pictures
