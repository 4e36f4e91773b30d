/*
 * Draws a yellow copy of a sprite that swells and fades along a looping curve, keeping its place
 * between calls.
 */
#include "frame/help/blink.h"

#include "frame/drawing/outlines.h"

#include "assets/frame/hints.h"

namespace {

// The pulse runs along crv_blink, which takes the place of curv_structBl and its channel curv_chanelBl.
constexpr double curve_speedBl = 0.025;
constexpr double full_growth = 0.05;
constexpr double resting_alpha = 0.6;
constexpr double fade_per_growth = 10;

} // namespace

void Blink::scr_draw_blinck(Painter& painter, Sprite sprite, double strength, Vec2 at, double angle,
                            double base_scale) {
    if (!active_blink) {
        // The next pulse then starts at the curve's beginning.
        curv_posBl = 0;
        return;
    }
    curv_posBl += curve_speedBl;
    if (at_least(curv_posBl, 1))
        curv_posBl -= 1;

    // At strength 1 with the curve at 1, growth is 0.05, so scale 1.02 becomes 1.07 and alpha
    // drops from 0.6 to 0.1.
    const double growth = crv_blink(curv_posBl) * full_growth * strength;
    painter.sprite(sprite, at,
                   {.scale = uniform(base_scale + growth),
                    .angle = angle,
                    .tint = colours::yellow,
                    .alpha = resting_alpha - growth * fade_per_growth,
                    .paint = shd_colf});
}
