// The boom lift that the child drives along the street, with its worker in the basket.
#pragma once

#include "frame/actor.h"
#include "platform/audio/audio.h"

class obj_bridge;
class obj_goalAP;
class obj_worker;

/// Its speed dies away by itself; the pedals and the worker push it. The worker's place is the master
/// of the basket: the boom is drawn to reach it. It carries the camera, and the scenery with it.
class obj_airPlatform final : public Actor {
public:
    explicit obj_airPlatform(const Birth& birth);

    static constexpr double drawn_scale = 0.5;
    /// Its rig stands on a line 74 below its origin, and the street's wheels' line is 48 below it.
    static constexpr Vec2 rig_from_origin{0, -26};

    double curSpeed = 0;
    bool auto_on = false;       ///< a take-over runs: the worker drives
    bool auto_drive_up = false; ///< it drives itself to the next goal, as on the low level
    Handle<obj_goalAP> id_near; ///< the goal that it drives itself to
    double yy = 0;              ///< how far a bridge lifts it
    double moveShift = 0;       ///< the boom's bounce while it drives
    double camera_pos_y = 0;
    Handle<obj_worker> worker;
    Handle<obj_bridge> bridge;
    bool start_monitor_delete = false;

    /// Where the boom turns, from the vehicle's origin: as it stands with no tilt until it is turned.
    double crX = -125.2;
    double crY = -99.6;
    /// Turns the pivot's offset with the vehicle's tilt.
    void turn_pivot();
    /// The boom's pivot in the scene.
    Vec2 pivot() const;
    /// The basket as drawn, in the scene: where it hangs from the boom's tip, its box, and the top of its
    /// solid front, below its rails.
    Vec2 basket_position() const;
    Rect basket_box() const;
    double basket_front_top() const;
    /// The basket's rail, which stands behind the worker: he draws it, so that his face stays in sight
    /// over the basket's front as he crouches to work.
    void draw_basket_rail(Painter& painter) const;
    /// The boom, the worker and the basket drawn once more, over the near edge of a bridge that the boom
    /// reaches down over.
    void draw_reach_again(Painter& painter) const;

private:
    void on_create() override;
    void on_destroy() override;
    void on_scene_end() override { remove(); }
    void on_early_step() override;
    void on_step() override;
    void on_late_step() override;
    void on_draw(Painter& painter) override;

    void drive_itself();
    void decay();
    void sound_by_speed();
    void lay_street_ahead();
    void reach_for_worker();
    void follow_with_camera();
    void ride_over_bridge();
    void draw_basket_shadow(Painter& painter, Vec2 basket) const;
    void draw_boom(Painter& painter) const;
    void draw_basket(Painter& painter) const;

    double decay_rate() const;

    double dir = 0;
    double xshift = 0, yshift = 0;   ///< of the outer boom section
    double xshift2 = 0, yshift2 = 0; ///< the basket, from the pivot
    SoundInstance move_snd, back_snd, engine_snd;
};

/// The goal nearest ahead of the platform that is still to do and worth helping with, or none.
obj_goalAP* next_goal_ahead(const World& world, double from_x, const obj_goalAP* leaving_out = nullptr);
