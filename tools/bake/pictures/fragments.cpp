/*
 * Breaks the first frame of a picture into jagged pieces. The solid pixels are sampled, centres
 * are spread over the samples, and a pixel goes to the piece whose centre is nearest. Samples and
 * pixels are displaced by the same zigzag before distances are taken, so straight cell borders
 * come out crooked in the picture. Nothing here is random, which keeps the pieces the same from
 * run to run.
 */
#include "pictures/fragments.h"

#include <fmt/core.h>

#include <algorithm>
#include <cmath>

namespace bake::pictures {
namespace {

// In scene units; it is multiplied by the pixel density before a depth is taken from it.
constexpr double edge_width = 2.2;
constexpr double edge_darkness = 0.42;

double squared_distance(Point a, Point b) {
    return (a.x - b.x) * (a.x - b.x) + (a.y - b.y) * (a.y - b.y);
}

/// A line through scattered heights between -1 and 1, with a corner at each whole number.
double zigzag(double at) {
    // The sign alternates with the corner's parity and the size is hashed to between 0.2 and 1, so
    // the line crosses zero between neighbouring corners and never runs flat.
    const auto height = [](double corner) {
        std::uint32_t bits = std::uint32_t(int(corner)) * 0x9e3779b1u;
        bits = (bits ^ bits >> 15) * 0x85ebca6bu;
        return (int(corner) % 2 ? 1 : -1) * (0.2 + 0.8 * (bits >> 16) / 65535.0);
    };
    const double corner = std::floor(at);
    return std::lerp(height(corner), height(corner + 1), at - corner);
}

/// Straight cuts between points that are displaced like this come out jagged.
Point crumpled(int x, int y, double tooth) {
    constexpr double depth = 0.24;
    // The offset of 1000 takes y from another stretch of the zigzag, so that the two axes do not
    // shift in step.
    return {x + depth * tooth * zigzag((y + 0.3 * x) / tooth),
            y + depth * tooth * zigzag((x - 0.3 * y) / tooth + 1000)};
}

std::size_t nearest(const std::vector<Point>& centres, Point point) {
    return std::ranges::min_element(centres, {},
                                    [&](Point centre) { return squared_distance(centre, point); }) -
           centres.begin();
}

/// Centres that share the points out roughly evenly, from the top down.
std::vector<Point> spread_centres(const std::vector<Point>& points, std::size_t count) {
    std::vector<Point> centres{points[points.size() / 3]};
    while (centres.size() < count)
        centres.push_back(std::ranges::max(
            points, {}, [&](Point p) { return squared_distance(centres[nearest(centres, p)], p); }));
    constexpr int rounds = 4;
    for (int round = 0; round < rounds; ++round) {
        // The old centre counts as one member, so a cell that owns no points keeps its centre
        // instead of dividing by zero.
        std::vector<Point> sums = centres;
        std::vector<int> members(count, 1);
        for (const Point point : points) {
            const std::size_t owner = nearest(centres, point);
            sums[owner] = {sums[owner].x + point.x, sums[owner].y + point.y};
            ++members[owner];
        }
        for (std::size_t i = 0; i < count; ++i)
            centres[i] = {sums[i].x / members[i], sums[i].y / members[i]};
    }
    std::ranges::stable_sort(centres, {}, &Point::y);
    return centres;
}

/// How far inside a centre's cell a point lies; below zero outside it.
double depth_in_cell(const std::vector<Point>& centres, const Point& own, Point point, double least) {
    // Measures to the line halfway between two centres: with them at 0 and 10, a point at 3 gives
    // (49 - 9) / 20 = 2. The nearest such line decides.
    double depth = HUGE_VAL;
    for (const Point& other : centres) {
        // Told apart by address, so `own` must be an element of `centres` and not a copy.
        if (&other != &own)
            depth = std::min(depth, (squared_distance(other, point) - squared_distance(own, point)) /
                                        (2 * std::sqrt(squared_distance(other, own))));
        // Further centres can only lower the depth, so the exact value no longer matters.
        if (depth < least)
            break;
    }
    return depth;
}

} // namespace

std::vector<Fragment> cut_into_fragments(const Picture& whole, const Design& design) {
    if (design.pieces == 0)
        return {};
    const auto& [image, area] = whole.frames.front();
    const double density = image.width / area.width;
    // A quarter of a piece's typical side: 200 by 200 pixels in 16 pieces give sqrt(2500) / 4 =
    // 12.5, and then a stride of 2.
    const double tooth = std::sqrt(double(image.pixels.size()) / design.pieces) / 4;
    const int stride = std::max(1, int(tooth / 5));
    std::vector<Point> samples;
    for (int y = 0; y < image.height; y += stride)
        for (int x = 0; x < image.width; x += stride)
            if (image.at(x, y).alpha >= 128)
                samples.push_back(crumpled(x, y, tooth));
    const Error too_small{
        design.place, fmt::format("{}: too little is solid to make {} pieces", design.name, design.pieces)};
    if (std::ssize(samples) < design.pieces)
        throw too_small;
    const std::vector<Point> centres = spread_centres(samples, design.pieces);

    std::vector<Point> positions;
    for (int y = 0; y < image.height; ++y)
        for (int x = 0; x < image.width; ++x)
            positions.push_back(crumpled(x, y, tooth));

    std::vector<Fragment> fragments;
    for (const Point& centre : centres) {
        // Neighbours overlap by this many pixels, so that nothing shows through while they lie together.
        constexpr double overlap = 1;
        Image chunk{image.width, image.height};
        for (std::size_t i = 0; i < positions.size(); ++i) {
            const double depth =
                image.pixels[i].alpha ? depth_in_cell(centres, centre, positions[i], -overlap) : -overlap;
            if (depth <= -overlap)
                continue;
            // Opacity climbs from 0 at one pixel outside the cell to full at its border.
            const Pixel lit = image.pixels[i].faded(std::min(depth + overlap, 1.0));
            chunk.pixels[i] =
                lit.faded(1 - edge_darkness * std::clamp(edge_width * density - depth, 0.0, 1.0));
            // Fading for the dark rim scaled alpha as well; the rim is to be darker but no more
            // transparent.
            chunk.pixels[i].alpha = lit.alpha;
        }
        Picture::Frame frame = trimmed(chunk, area);
        if (frame.area.empty())
            throw too_small;
        const Point offset{frame.area.x + frame.area.width / 2, frame.area.y + frame.area.height / 2};
        const Box box{-frame.area.width / 2, -frame.area.height / 2, frame.area.width, frame.area.height};
        const std::string name = fmt::format("{}_piece_{}", whole.name, fragments.size());
        fragments.push_back({{name, box, box, {{std::move(frame.image), box}}}, offset});
    }
    return fragments;
}

} // namespace bake::pictures
