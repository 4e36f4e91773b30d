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

    // panel slides between out of view and width into it (curv_channel, need_pos); is_hide is its being out.
    // show_up makes the tools (create_items) in the order of RepairTool (items_selector).
    EdgeSlide panel;
};
