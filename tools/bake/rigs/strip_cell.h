#pragma once

#include "pictures/picture.h"
#include "platform/math/colour.h"
#include "platform/skeleton/pose.h"

/// Drawing one pose of a preview strip.
namespace bake::rigs {

/// Sprites in pixels, by name.
using Paintings = std::map<std::string, pictures::Picture::Frame, std::less<>>;

struct CellStyle {
    Rect view;
    double scale = 1;
    std::optional<int> skin;
    pictures::Pixel background;
    std::vector<std::string> bones; ///< Patterns of the names of those to show, with the box and the origin.
    std::vector<Vec2> points;
};

inline constexpr double cell_gap = 4;

/// In whole pixels.
Vec2 cell_size(const CellStyle& style);

std::optional<Rect> drawn_bounds(const SkeletonData& data, const rigging::Pose& pose,
                                 const Paintings& paintings, std::optional<int> skin);

pictures::Image draw_cell(const SkeletonData& data, const rigging::Pose& pose, const Paintings& paintings,
                          const CellStyle& style, const std::string& label);

} // namespace bake::rigs
