// A developer's tool for reading circles off a scene's picture.
#pragma once

#include "frame/touch/receiver.h"

/// A drag with Shift held spans a circle from its centre, and prints the radius.
class obj_radius_tester final : public mtObj {
public:
    using mtObj::mtObj;

private:
    void on_create() override;
    void on_step() override;
    void on_global_touch_down() override;
    void on_global_touch_up() override { pressed = false; }
    void on_draw_end(Painter& painter) override;

    std::optional<Vec2> centre;
    double radius = 1;
    bool pressed = false;
};
