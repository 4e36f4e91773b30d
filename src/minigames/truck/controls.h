// The two pedals and the retry button of the warehouse course.
#pragma once

#include "frame/run/difficulty.h"
#include "frame/touch/receiver.h"

/// A pedal: pressed while a finger is held over it, or its arrow key on the desktop.
class obj_truck_btn : public mtObj {
public:
    using mtObj::mtObj;

    double drawn_scale = 1;
    double normal_scale = 1;
    double touch_scale = 0.95;
    bool key_check = false;
    bool is_left = false;
    bool lock_btn = false;

    /// A touch is held on it, or its key; and it is not locked.
    bool pressed() const { return (mt_over || key_check) && !lock_btn; }

protected:
    void on_create() override;
    void on_step() override;
    void on_draw(Painter& painter) override;
    /// Takes the look and the size of the level, which the truck also places it for in every frame.
    virtual void dress();

    Difficulty dressed_for{};
};

/// The brake: it drives the front wheel backwards and takes speed off. On the lowest level it is not
/// drawn, but still takes touches.
class obj_truck_left_btn final : public obj_truck_btn {
public:
    using obj_truck_btn::obj_truck_btn;

private:
    void on_create() override;
    void on_step() override;
    void on_draw(Painter& painter) override;
};

/// The accelerator: it drives the back and centre wheels and gives speed from a standstill.
class obj_truck_right_btn final : public obj_truck_btn {
public:
    using obj_truck_btn::obj_truck_btn;
    bool start_move_truck = false;

private:
    void on_create() override;
    void on_step() override;
    void dress() override;
};

/// Pops up when the truck has stood still for a while; a tap sets it back on its wheels.
class obj_btn_truck_retry final : public mtObj {
public:
    using mtObj::mtObj;

    enum class State { nothing, showing, hiding };
    State state = State::nothing;
    double move_pos = 0;
    static constexpr double curv_speed = 0.1;

private:
    void on_create() override;
    void on_step() override;
    void on_touch_up() override;
    void on_key_down(Key key) override;
};
