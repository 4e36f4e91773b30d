// Tools that a developer drops into a scene, to read circles and rectangles off its picture.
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

    struct Circle {
        Vec2 centre;
        double radius = 1;
    };

    std::optional<Circle> curent_val; ///< empty until the first measurement
    bool pressed = false;
};

/// Each drag spans a rectangle and prints them all; Z takes the last one back.
class obj_mapper final : public mtObj {
public:
    using mtObj::mtObj;

private:
    void on_create() override { mt_global = true; }
    void on_key_down(Key key) override;
    void on_global_touch_down() override { prew_coord = touch(); }
    void on_global_touch_up() override;
    void on_draw(Painter& painter) override;

    void print() const;

    std::vector<std::pair<Vec2, Vec2>> arr;
    std::optional<Vec2> prew_coord;
};
