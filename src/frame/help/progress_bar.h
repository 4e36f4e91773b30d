// The bar at the left edge of a job, which fills from the bottom as the work gets done.
#pragma once

#include "frame/actor.h"
#include "frame/motion/slide.h"

/// Draws a bar of `spr_progressBar` at the bar's place on the overlay, filled from the bottom to `progress`:
/// its back, the fill, and its front.
void draw_progress_bar(Painter& painter, const Actor& bar, double progress);
/// The same bar at `at` on the overlay, drawn at `scale` with its insets.
void draw_progress_bar(Painter& painter, const Game& game, Vec2 at, double scale, double progress);

/// It is drawn on the overlay.
class obj_progressBar final : public Actor {
public:
    explicit obj_progressBar(const Birth& birth);

    double progress = 0;    ///< the fill shown, 0 to 1
    double progressAdd = 0; ///< an amount put here is eased in from the next step on

private:
    void on_step() override;
    void on_draw(Painter&) override {}
    void on_draw_overlay(Painter& painter) override;

    Slide easing;
};
