/*
 * Paints a design's frames into trimmed images, and reduces a picture to a grid of clear and
 * covered cells. Painting takes two parallel passes: the frames share one canvas, so that they
 * stay in register, and it is known only once the first pass has measured them.
 */
#include "pictures/picture.h"

#include "core/parallel.h"
#include "pictures/derive.h"
#include "pictures/render.h"

#include <fmt/core.h>

#include <algorithm>
#include <cmath>

namespace bake::pictures {
namespace {

bool covers(const Picture::Frame& frame, Point point) {
    // Above the kit's soft shadows.
    constexpr int least_alpha = 85;
    // An empty frame has no width, so u is not a usable number and the tests fail. The half-open
    // range keeps the pixel index inside the image.
    const double u = (point.x - frame.area.x) / frame.area.width,
                 v = (point.y - frame.area.y) / frame.area.height;
    return u >= 0 && u < 1 && v >= 0 && v < 1 &&
           frame.image.at(int(u * frame.image.width), int(v * frame.image.height)).alpha >= least_alpha;
}

} // namespace

// The try around the whole body puts the design's name and place on a runtime_error that leaves
// it.
Picture paint(const Design& design, double pixels_per_unit, int longest_side) try {
    const std::size_t count = design.frames.size();
    double density = pixels_per_unit * design.detail;
    std::vector<pugi::xml_document> drawings(count);
    std::vector<Box> bounds(count);
    // A task writes only to its own index, so the tasks need no lock.
    in_parallel(count, [&](std::size_t i) {
        drawings[i].load_string(design.frames[i].svg.c_str());
        // This density is still without the cap for the longest side, which needs the bounds
        // measured next.
        apply_derivations(drawings[i].first_child(), density);
        bounds[i] = design.box ? *design.box : tight_bounds(drawings[i].first_child());
    });

    Picture picture{.name = design.name, .box = bounds[0], .markers = design.markers};
    if (!design.box)
        for (const Box& box : bounds)
            picture.box = picture.box.joined(box);
    if (picture.box.empty())
        throw std::runtime_error("the picture is empty");
    picture.hit = design.hit.value_or(picture.box);
    // A given box may be a tile's, whose edges must stay hard. Elsewhere a clear border keeps them
    // smooth when the sprite turns.
    const Box canvas = design.box ? picture.box : picture.box.grown(1);
    // Lowers the density until the longer side fits: 300 units with 600 pixels allowed give at
    // most 2.
    density = std::min(density, longest_side / std::max(canvas.width, canvas.height));

    picture.frames.resize(count);
    in_parallel(count, [&](std::size_t i) {
        picture.frames[i] = trimmed(render(drawings[i].first_child(), canvas, density), canvas);
        if (picture.frames[i].area.empty() && !design.frames[i].may_be_empty)
            throw std::runtime_error(count == 1
                                         ? "the picture is empty"
                                         : fmt::format("frame {} is empty, and not frame=\"empty\"", i));
    });
    return picture;
} catch (const std::runtime_error& error) {
    throw Error(design.place, fmt::format("{}: {}", design.name, error.what()));
}

Picture::Frame trimmed(const Image& image, const Box& area) {
    constexpr double clear_margin = 2;
    const Box ink = image.ink();
    if (ink.empty())
        return {{}, {area.x, area.y, 0, 0}};
    const Box wide = ink.grown(clear_margin);
    // The margin may reach past the image, so it is cut back to the edges.
    const double left = std::max(wide.x, 0.0), top = std::max(wide.y, 0.0);
    const Box kept{left, top, std::min<double>(wide.right(), image.width) - left,
                   std::min<double>(wide.bottom(), image.height) - top};
    // The axes are converted apart, because rendering rounds width and height to whole pixels
    // separately.
    const double across = area.width / image.width, down = area.height / image.height;
    return {image.cropped(kept),
            {area.x + left * across, area.y + top * down, kept.width * across, kept.height * down}};
}

std::vector<int> exact_shape(const Picture& picture) {
    // Runs at even indices are clear, so a picture whose first cell is covered starts with 0. A
    // run goes on over the end of a row.
    std::vector<int> runs{0};
    for (int y = 0; y < picture.box.height; ++y)
        for (int x = 0; x < picture.box.width; ++x) {
            const Point centre{picture.box.x + x + 0.5, picture.box.y + y + 0.5};
            const bool covered =
                std::ranges::any_of(picture.frames, [&](const auto& frame) { return covers(frame, centre); });
            // An even count means that the last run is a covered one, and a cell of the other kind
            // opens a new run. Clear, covered, covered, clear gives 1 2 1.
            if (covered != (runs.size() % 2 == 0))
                runs.push_back(0);
            ++runs.back();
        }
    return runs;
}

} // namespace bake::pictures
