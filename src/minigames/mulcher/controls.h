// The two pedals and the magnet's button.
#pragma once

#include "frame/touch/receiver.h"

class obj_mulcher_UI : public mtObj {
public:
    obj_mulcher_UI(const Birth& birth, Sprite picture, Wood colour);

    bool lock_btn = true;       ///< the machine is not ready
    bool lock_with_help = true; ///< the tutorial is about another control
    bool pressed = false;       ///< touched, whether or not it is locked
    const double start_depth = depth;

    /// The planks that it is for.
    Wood colour() const { return wood; }

protected:
    void on_touch_down() override;
    void on_global_touch_up() override { drag = false; }

    bool kept_by_tutorial() const { return lock_with_help && !state().help_show_mulcher; }
    /// Follows the finger and sinks under it. Answers whether the control is being worked.
    bool follow_finger(bool key_held = false);

private:
    Wood wood;
    Rect start_bboxes; ///< at full size, so that shrinking does not pull it from under the finger
    Vec2 bboxes_place; ///< the resting place that `start_bboxes` was taken at; a resized window moves both
    bool drag = false;
};

void lock_controls(World& world, bool locked);

class Pedal : public obj_mulcher_UI {
public:
    using obj_mulcher_UI::obj_mulcher_UI;

private:
    void on_step() override;
};

class obj_mulcher_left_btn final : public Pedal {
public:
    explicit obj_mulcher_left_btn(const Birth& birth);
};

class obj_mulcher_right_btn final : public Pedal {
public:
    explicit obj_mulcher_right_btn(const Birth& birth);
};

/// Has no picture, and so takes no touches, until the magnet's level.
class obj_mulcher_magnet_btn final : public obj_mulcher_UI {
public:
    explicit obj_mulcher_magnet_btn(const Birth& birth);

    bool show_btn = false;

private:
    void on_create() override;
    void on_step() override;
    void on_touch_down() override;
    void on_draw(Painter& painter) override;
};
