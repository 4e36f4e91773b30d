// The endless drive's gauge, which stars fill from level to level.
#pragma once

#include "frame/actor.h"
#include "frame/motion/slide.h"
#include "platform/graphics/sprites.h"

class obj_pr_race final : public Actor {
public:
    explicit obj_pr_race(const Birth& birth);

    int current_lvl;
    double filled;           ///< the share of the level that is shown
    OwnedSprite sprite_text; ///< "LEVEL 3"

    double star_count() const;
    Vec2 big_star() const { return position + Vec2{-165, -23}; }
    void add_star();

private:
    void on_step() override;
    void on_draw(Painter&) override {}
    void on_draw_overlay(Painter& painter) override;

    void level_up();
    void render_text();
    void save();

    double progressAdd = 0;
    Slide filling;
    // pulse is set while the big star pulses: star_impulse.
    std::optional<double> pulse; ///< where on its curve the big star is
};
