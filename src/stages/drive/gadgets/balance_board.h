// The seesaw that, once its button is taken, throws the vehicle into a somersault.
#pragma once

#include "platform/physics/joint.h"
#include "stages/drive/gadgets/pick_up.h"

class obj_sup_panel final : public OnTheRoad<Actor> {
public:
    /// Its foot reaches down to `ground`.
    obj_sup_panel(const Birth& birth, double ground);

    Body body{*this};
};

class obj_rot_panel final : public OnTheRoad<TrackPiece> {
public:
    obj_rot_panel(const Birth& birth, obj_sup_panel& pivot);

    static constexpr double max_angle = 20;
    /// No vehicle may come at an armed board faster than this, or it would be past before the throw.
    static constexpr double fastest_approach = 25;

    Joint self_joint;
    bool button_pushed = false; ///< it waits for the vehicle

    void launch();
    /// Between launches: its motor keeps the near end on the road.
    void hold_down(bool on);
    bool spans(double x) const { return std::abs(x - position.x) < size().x / 2; }

private:
    void on_drive(obj_car& car) override;

    void swing(obj_car& car);
    void push(obj_car& car);

    bool enable_jump = false; ///< a launch runs
    bool held_down = false;
    bool car_pushed = false;
    bool has_sounded = false;
    Frames pushed_counter = 0;
};

class obj_btn_panel_push final : public PickUp {
public:
    obj_btn_panel_push(const Birth& birth, obj_rot_panel& board);

private:
    void on_drive(obj_car& car) override;
    void on_taken(obj_car& car, By how) override;

    Handle<obj_rot_panel> panel_id;
};

/// `site` is across at the axle, and as high as the piece of road under the board's near end.
obj_rot_panel& create_board(World& world, Vec2 site, double ground_under_axle);
