#pragma once

#include "pictures/design.h"
#include "pictures/image.h"

namespace bake::pictures {

/// A sprite in pixels. Boxes and points are in scene units from its origin.
struct Picture {
    struct Frame {
        Image image; ///< Trimmed; without pixels if the frame is empty.
        Box area;
    };

    std::string name;
    Box box, hit;
    std::vector<Frame> frames;
    Markers markers;
};

/// Paints at `pixels_per_unit` times the design's detail, or less if no side may pass `longest_side`.
Picture paint(const Design& design, double pixels_per_unit, int longest_side);

/// Cuts the clear border from an image that covers `area`, but for what smooth sampling needs.
Picture::Frame trimmed(const Image& image, const Box& area);

/// The lengths of the runs of clear and covered cells, by turns, on the picture's grid of units.
std::vector<int> exact_shape(const Picture& picture);

} // namespace bake::pictures
