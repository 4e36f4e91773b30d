/*
 * Draws a solid pale rectangle a little larger than the banner, with a soft edge fading outwards
 * from it. The banner's place comes from banner_rect in scene units and is converted to the
 * overlay's.
 */
#include "frame/ads/banner_frame.h"

#include "frame/actor.h"
#include "frame/ads/banner.h"
#include "platform/graphics/painter.h"

namespace {

constexpr Colour frame_colour{233, 255, 166};
constexpr double outer_alpha = 0.2;
// As shares of the banner's width.
constexpr double hard_edge = 1.0 / 320;
constexpr double soft_edge = 5.0 / 320;

} // namespace

void draw_banner_frame(const Game& game, Painter& painter) {
    const std::optional<Rect> covered = banner_rect(game);
    if (!covered)
        return;
    const Camera& camera = game.world().camera;
    const Rect banner = Rect::between(camera.to_overlay(covered->corner()),
                                      camera.to_overlay({covered->right, covered->bottom}));
    const Rect solid = banner.grown(banner.width() * hard_edge);
    const double soft = banner.width() * soft_edge;

    // Clockwise; each corner has two outer points, which cut it off.
    constexpr Vec2 outward[]{{-1, -0.5}, {-0.5, -1}, {0.5, -1}, {1, -0.5}, {1, 0.5},
                             {0.5, 1},   {-0.5, 1},  {-1, 0.5}, {-1, -0.5}};
    std::vector<Vertex> ring;
    // The strip alternates a solid corner with a fainter point outside it. For a banner 320 wide
    // the soft edge is 5, so the first pair is the top-left corner and a point 5 to its left and
    // 2.5 above. The ninth direction repeats the first and closes the ring.
    for (const Vec2 way : outward) {
        const Vec2 corner{way.x < 0 ? solid.left : solid.right, way.y < 0 ? solid.top : solid.bottom};
        ring.push_back({.position = corner, .colour = frame_colour});
        ring.push_back({.position = corner + way * soft, .colour = frame_colour, .alpha = outer_alpha});
    }
    painter.rectangle(solid, {frame_colour});
    painter.strip(ring);
}
