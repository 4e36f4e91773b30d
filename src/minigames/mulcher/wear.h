// How worn the saw is, and how many are left.
#pragma once

#include "frame/actor.h"
#include "frame/motion/slide.h"

/// The bar and the saws are this small in the top panel, where the banner sends them.
// top_panel_scale is scale_prog; the bar works out its own stretch (need_bar_scale, need_scale_progress).
inline constexpr double top_panel_scale = 0.78;

/// Turns each frame of slow grinding into wear.
class obj_mulcher_saw_wear final : public Actor {
public:
    using Actor::Actor;

    bool destruction = false;

private:
    void on_late_step() override;
};

/// Runs from a whole saw to a broken one. When it is full, the machine breaks down.
class obj_mulcher_progressbar final : public Actor {
public:
    explicit obj_mulcher_progressbar(const Birth& birth);

    double wear = 0;        ///< 0 to 1
    double progressAdd = 0; ///< is eased in from the next step on

private:
    void on_create() override;
    void on_step() override;
    void on_draw(Painter& painter) override;
    void on_key_down(Key key) override;

    Slide easing;
    double bar_length = 0;
};

/// The repairs that are left, on the hard level.
class obj_mulcher_saw_lives final : public Actor {
public:
    using Actor::Actor;

    static constexpr int full = 3;
    // Each whole saw is drawn with spr_mulcher_icon_saw, saw_spr.
    int num = full;

private:
    void on_draw(Painter& painter) override;
};
