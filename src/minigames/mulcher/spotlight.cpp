#include "minigames/mulcher/spotlight.h"

#include "platform/graphics/painter.h"

#include <cmath>
#include <numbers>
#include <vector>

namespace {

constexpr Colour warm_light = rgb(0xfff0c8);
constexpr Colour rim_light = rgb(0xffe08a);
constexpr double pool_alpha = 0.3;
constexpr double rim_alpha = 0.4;
constexpr double beam_alpha = 0.16;
constexpr double pool_spread = 1.45; ///< of the lit thing's half size, where the pool has faded
constexpr double rim_width = 9;
constexpr double beam_top_share = 0.6; ///< of its width at the foot, at the top of the view
constexpr double beam_soft_share = 0.22;
constexpr double beam_fading = 0.5; ///< at the top of the view
constexpr double beam_foot = 0.9;   ///< of the lit thing's half width, so that it ends behind it
constexpr int pool_steps = 40;

Vec2 on_ellipse(Vec2 centre, Vec2 radii, int step) {
    const double turn = 2 * std::numbers::pi * step / pool_steps;
    return {centre.x + radii.x * std::cos(turn), centre.y + radii.y * std::sin(turn)};
}

/// A ring between two ellipses about one centre, each edge with its own alpha.
void ring(Painter& painter, Vec2 centre, Vec2 inner, double inner_alpha, Vec2 outer, double outer_alpha,
          Colour colour) {
    std::vector<Vertex> strip;
    for (int step = 0; step <= pool_steps; ++step) {
        strip.push_back(
            {.position = on_ellipse(centre, inner, step), .colour = colour, .alpha = inner_alpha});
        strip.push_back(
            {.position = on_ellipse(centre, outer, step), .colour = colour, .alpha = outer_alpha});
    }
    painter.strip(strip);
}

} // namespace

void draw_spotlight(Painter& painter, const Rect& view, const Rect& lit, double strength) {
    if (!(strength > 0))
        return;
    const auto light = painter.blend(Blend::additive);
    const Vec2 centre = lit.centre();
    const Vec2 half = lit.size() / 2;
    const Vec2 pool = half * pool_spread;

    // The beam, brightest where it meets the pool, soft at both sides, and half as bright at the top.
    const double top_half = half.x * beam_top_share;
    const double beam = beam_alpha * strength;
    const double across[] = {-1, -1 + beam_soft_share, 1 - beam_soft_share, 1};
    const double alphas[] = {0, beam, beam, 0};
    std::vector<Vertex> strip;
    for (std::size_t i = 0; i < std::size(across); ++i) {
        strip.push_back({.position = {centre.x + across[i] * top_half, view.top},
                         .colour = warm_light,
                         .alpha = alphas[i] * beam_fading});
        strip.push_back({.position = {centre.x + across[i] * half.x * beam_foot, centre.y},
                         .colour = warm_light,
                         .alpha = alphas[i]});
    }
    painter.strip(strip);

    // The pool, filled under the lit thing and fading outward, with a brighter rim where the light ends.
    ring(painter, centre, {0, 0}, pool_alpha * strength, half, pool_alpha * strength, warm_light);
    ring(painter, centre, half, pool_alpha * strength, pool, 0, warm_light);
    const Vec2 rim = (half + pool) / 2;
    ring(painter, centre, rim - Vec2{rim_width, rim_width}, 0, rim, rim_alpha * strength, rim_light);
    ring(painter, centre, rim, rim_alpha * strength, rim + Vec2{rim_width, rim_width}, 0, rim_light);
}
