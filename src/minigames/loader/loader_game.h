// The loader's job: the child pulls the loader's platform down and lets go, and the box on it flies onto
// the goal vehicle that waits below. A truck, a pickup and a walking tractor come in turn.
#pragma once

#include "frame/actor.h"
#include "frame/run/difficulty.h"
#include "platform/physics/body.h"

#include <array>
#include <string>

class obj_loaderCar;

/// The set-up of `rm_loader`.
void set_up_loader(Game& game);

/// The hall as authored, taller than a wide display's picture, so that a wide display shows the road beyond
/// the parked goal vehicle's front and below its wheels.
inline constexpr Vec2 loader_scene_size{1024, 620};

/// The loader's physics world: 32 units a metre and a gravity of 10, so that the powers of each goal
/// vehicle's landing window drop the box onto its bed.
inline constexpr PhysicsSettings loader_physics{.pixels_per_metre = 32, .gravity = {0, 10}, .sub_steps = 2};

/// The top of the little table that the stack of five stands on beside the loader, which is ground.
inline constexpr Rect stack_table_top = Rect::between({402, 305}, {498, 317});

/// The goal vehicles, by `loaded_car_num`.
inline constexpr int goal_car_count = 3;

/// [x1, y1, x2, y2], bounds included.
using CheckRectangle = std::array<double, 4>;
/// The counting rectangle: a box counts for the goal vehicle while its body's centre lies in it.
inline constexpr CheckRectangle rectangle_for_check{550, 173, 880, 439};

bool in_rectangle(const CheckRectangle& rect, Vec2 point);
/// The thrown boxes whose body's centre lies in the rectangle.
int count_boxes_in_rectangle(const World& world, const CheckRectangle& rect);

/// The box target of each goal vehicle, and a fourth entry for the frames after the last story vehicle.
std::array<int, 4> final_count_boxes(Difficulty difficulty, bool endless);
/// What each departing goal vehicle adds to the progress: the targets, but 9 for the endless hard pickup.
std::array<int, 3> step_val(Difficulty difficulty, bool endless);

/// One row of the goal vehicles' table.
struct GoalCarRow {
    Vec2 start;
    Sprite sprite;
    Vec2 scale;
    double stop_offset;
};
const GoalCarRow& goal_car_row(int index);

/// Brings the goal vehicles, counts the boxes on them, and sends each off once its target has been held.
class obj_loaderMain final : public Actor {
public:
    explicit obj_loaderMain(const Birth& birth);

    static constexpr double boxScale = 0.8;
    /// The praise rectangle: a thrown box that first enters it makes the foreman praise. A box between x 550
    /// and 570 counts, but earns no praise.
    static constexpr CheckRectangle rectangle_for_check{570, 173, 880, 439};
    static constexpr int hold_steps = 50;

    std::array<int, 4> final_count_boxes_{};
    bool start_fin = false;
    int fin_counter = 0;

    int target() const;

private:
    void on_step() override;
    void on_draw(Painter& painter) override;
    void on_key_down(Key key) override;
    void on_scene_end() override { remove(); }
};

/// A truck, pickup or walking tractor that drives in, waits for its boxes, and takes them away.
class obj_goalCar final : public Actor {
public:
    using Actor::Actor;

    static constexpr double drive_in_speed = 10;
    static constexpr double leave_speed = 20;
    static constexpr int idle_after = 20;

    int index = 0;
    bool start = true;
    double x_speed = drive_in_speed;
    double x_for_stop = 870;
    bool start_finish = false;
    int st_count = idle_after;
    bool finish = false;
    bool finish_bol = true;

    bool permitted_finish() const;
    /// The loader's departure of the current vehicle: the next one comes.
    void change_vehicle();
    /// It is hit on the driver's head.
    void punch();
    void start_engine_and_idle();
    void stop_moving_sound();

private:
    void on_create() override;
    void on_step() override;
    void on_key_down(Key key) override;
    void on_animation_end() override;
    void on_destroy() override;
    void on_scene_end() override;
    void on_draw(Painter& painter) override;

    void drive_in();
    void leave();
    void start_moving_sound();
    Sound moving_sound() const;

    /// While its animation stands still, the picture's own life: it breathes and blinks.
    void live_while_still();

    SoundInstance start_snd;
    SoundInstance move_snd;
    bool start_snd_played = false;
    Frames still_for = 0;
};

/// Keeps the progress bar and the running total of boxes.
class obj_progress_checker final : public Actor {
public:
    explicit obj_progress_checker(const Birth& birth);

    std::array<int, 3> step_val_{};
    int max_boxes = 0;
    int count_all_boxes = 0;
    int all_boxes = 0;

private:
    void on_step() override;
    void on_draw(Painter&) override {}
    void on_scene_end() override { remove(); }
};

/// A fixed shape that boxes meet, on the layer of one goal vehicle or on the layer that is always there.
class obj_loader_static : public Actor {
public:
    using Actor::Actor;

    static constexpr std::string_view always = "Instances_menu";

    std::string layer{always};
    Body body{*this};

    /// Switched on and shown only while its layer is the current goal vehicle's or the one always there.
    void set_active(bool on);
    bool on_layer_of(int goal) const;

protected:
    void on_draw(Painter&) override {}
    void on_scene_end() override { remove(); }
};

/// The load bed of a goal vehicle.
class obj_loader_goalStatic final : public obj_loader_static {
public:
    using obj_loader_static::obj_loader_static;
};

/// The ground, the dock and the road: a box that touches it breaks. It draws its outline behind the backdrop.
class obj_loader_groundStatic final : public obj_loader_static {
public:
    using obj_loader_static::obj_loader_static;

private:
    void on_draw(Painter& painter) override;
};

/// The walking tractor's driver's head.
class obj_loader_moto_headStatic final : public obj_loader_static {
public:
    using obj_loader_static::obj_loader_static;

private:
    void on_draw(Painter& painter) override;
};

/// The layer name of a goal vehicle's colliders.
std::string car_layer(int goal);
/// Makes the colliders of all goal vehicles and of the ground.
void place_loader_colliders(Game& game);
/// Switches every collider to `loaded_car_num`.
void change_collision_borders(Game& game);

/// The end of the loader's story: the menu then opens its playground screen.
void loader_story_end(Game& game);
/// The developers' shortened story end.
void loader_story_end_short(Game& game);
