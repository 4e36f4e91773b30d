#include "minigames/mulcher/spotlight.h"

#include "platform/graphics/painter.h"

#include <algorithm>
#include <cmath>
#include <numbers>
#include <vector>

namespace {

constexpr Colour warm_light = rgb(0xfff0c8);
constexpr double pool_alpha = 0.26;
constexpr double soft_edge = 58; ///< how far past the lit thing the pool fades out
constexpr int corner_steps = 12;
// The light's crisp rim, just outside the lit thing: it frames what is lit, the way a spotlight does.
constexpr Colour rim_light = rgb(0xfff6dc);
constexpr double rim_gap = 8, rim_width = 5, rim_alpha = 0.85;

/// Walks round a rectangle with rounded corners, the corner arcs' centres `inset` in from `box`, at
/// `reach` from those centres.
std::vector<Vec2> rounded_outline(const Rect& box, double inset, double reach) {
    const Vec2 centres[] = {{box.right - inset, box.bottom - inset},
                            {box.left + inset, box.bottom - inset},
                            {box.left + inset, box.top + inset},
                            {box.right - inset, box.top + inset}};
    std::vector<Vec2> outline;
    for (int corner = 0; corner < 4; ++corner)
        for (int step = 0; step <= corner_steps; ++step) {
            const double turn = std::numbers::pi / 2 * (corner + double(step) / corner_steps);
            outline.push_back(centres[corner] + Vec2{std::cos(turn), std::sin(turn)} * reach);
        }
    return outline;
}

Vec2 kept_in(Vec2 point, const Rect& room) {
    return {std::clamp(point.x, room.left, room.right), std::clamp(point.y, room.top, room.bottom)};
}

} // namespace

void draw_spotlight(Painter& painter, const Rect& room, const Rect& lit, double strength) {
    if (!(strength > 0))
        return;
    const auto light = painter.blend(Blend::additive);
    const double alpha = pool_alpha * strength;
    const double radius = std::min(lit.width(), lit.height()) / 2;
    const std::vector<Vec2> inner = rounded_outline(lit, radius, radius);
    const std::vector<Vec2> outer = rounded_outline(lit, radius, radius + soft_edge);

    // Filled under the lit thing, then fading outward to nothing before the edge of the room.
    std::vector<Vertex> fill, edge;
    for (std::size_t i = 0; i <= inner.size(); ++i) {
        const std::size_t at = i % inner.size();
        fill.push_back({.position = kept_in(lit.centre(), room), .colour = warm_light, .alpha = alpha});
        fill.push_back({.position = kept_in(inner[at], room), .colour = warm_light, .alpha = alpha});
        edge.push_back({.position = kept_in(inner[at], room), .colour = warm_light, .alpha = alpha});
        edge.push_back({.position = kept_in(outer[at], room), .colour = warm_light, .alpha = 0});
    }
    painter.strip(fill);
    painter.strip(edge);
}

void draw_spotlight_rim(Painter& painter, const Rect& room, const Rect& lit, double strength, double corner) {
    if (!(strength > 0))
        return;
    const double half = std::min(lit.width(), lit.height()) / 2;
    const double radius = corner < 0 ? half : std::min(corner, half);
    const std::vector<Vec2> rim = rounded_outline(lit, radius, radius + rim_gap);
    for (std::size_t i = 0; i < rim.size(); ++i) {
        const Vec2 from = kept_in(rim[i], room), to = kept_in(rim[(i + 1) % rim.size()], room);
        painter.line(from, to, rim_width, {rim_light, rim_alpha * strength});
        painter.circle(to, rim_width / 2, {rim_light, rim_alpha * strength});
    }
}
