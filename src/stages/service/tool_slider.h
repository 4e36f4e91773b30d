// The shelf at the left edge of the view, which slides in and out with the tools that rest on it.
#pragma once

#include "frame/actor.h"
#include "frame/motion/edge_slide.h"

#include <functional>

class obj_servMenu final : public Actor {
public:
    /// Make it where it stands when it is out of view.
    explicit obj_servMenu(const Birth& birth);

    /// A slider that is on its way out gets there first.
    void slide_in();
    void slide_out();
    /// Slides out, lets `load` put the next tools on it unseen, and comes back.
    void fetch(std::function<void()> load = {});

    bool moving() const { return panel.moving(); }
    bool stands_in() const { return panel.stands_in(position.x); }

private:
    void on_step() override;

    EdgeSlide panel;
    bool move_back = false;
    // when_out is what mulchCont asked for: come back with the next tools once out of view.
    std::function<void()> when_out;
};

/// The garage always has one.
inline obj_servMenu& tool_slider(const World& world) {
    return *world.first<obj_servMenu>();
}
