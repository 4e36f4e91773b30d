// The bar at the left edge of a job, which fills from the bottom as the work gets done.
#pragma once

#include "frame/actor.h"
#include "frame/motion/slide.h"

/// Draws a bar of `spr_progressBar` at the bar's place and scale on the overlay, filled from the bottom to
/// `progress`: its back, the fill, and its front.
void draw_progress_bar(Painter& painter, const Actor& bar, double progress);
/// The same bar at `at` on the overlay, drawn at `scale` with its insets.
void draw_progress_bar(Painter& painter, const Game& game, Vec2 at, double scale, double progress);

/// A bar's fill eased in an amount at a time. `take` in the bar's step: an amount waiting in `progressAdd`
/// is taken (and cleared) and eased in from the value shown, cut so that it ends at 1 at most, crossing
/// `curve` by 0.05 a step, so in 20 steps; at the end the fill is exactly the value plus the amount. A later
/// amount starts a new ease from the value then shown, and what was left of the old one is dropped.
class BarFill {
public:
    /// With `keep_place`, a new amount carries on along the curve from where the running one was, and so
    /// arrives sooner; without, it starts the curve again.
    explicit BarFill(const Curve& curve, bool keep_place = false)
        : curve(curve.channels.front()), keep_place(keep_place) {}

    void take(double& progress, double& progressAdd);
    bool running() const { return go; }

private:
    CurveChannel curve;
    bool keep_place;
    double progressStart = 0;
    double pradd = 0;
    bool go = false;
    double curv_pos = 0;
};

/// It is drawn on the overlay.
class obj_progressBar final : public Actor {
public:
    explicit obj_progressBar(const Birth& birth);

    double progress = 0;    ///< the fill shown, 0 to 1
    double progressAdd = 0; ///< an amount put here is eased in from the next step on
    /// The overlay point that its place is measured from: the overlay's corner, or, in a scene that draws
    /// beyond a narrower picture, the corner of the display's drawn screen.
    Vec2 measured_from;

private:
    void on_step() override;
    void on_draw(Painter&) override {}
    void on_draw_overlay(Painter& painter) override;

    Slide easing;
};
