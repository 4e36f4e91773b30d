// The rack at the left edge, which brings the repair's tools.
#pragma once

#include "frame/actor.h"
#include "frame/motion/edge_slide.h"

class obj_mulcher_menu_selector final : public Actor {
public:
    /// How far it reaches into the view from the left edge, once it is in.
    static constexpr double width = 190;

    explicit obj_mulcher_menu_selector(const Birth& birth);

    /// Makes the tools, which ride in with it.
    void show_up();
    void hide();

    /// Where a tool waits that has `tools_ahead` before it: the first in the middle, the rest out of sight.
    Vec2 waiting_place(int tools_ahead) const;

private:
    void on_step() override;
    void on_draw(Painter& painter) override;

    EdgeSlide panel;
};
