// The boxes, the story's progress bar and the waiting truck at the end of the story.
#pragma once

#include "frame/actor.h"
#include "frame/help/progress_bar.h"

class obj_truck_platform_static_angle;

/// A box waiting on a slanted block; the truck collects it by driving close.
class obj_truck_box final : public Actor {
public:
    using Actor::Actor;

    Handle<obj_truck_platform_static_angle> platform_id;
    bool collision = false;
    double start_angle = 0;

    /// Flies onto the bed: counts, fills the bar, and may call an advertising break.
    void pick_up();

private:
    void on_create() override;
    void on_scene_end() override { remove(); }
};

/// The story's bar, which fills with every box. An amount that comes while it eases starts a new ease
/// from the value reached; what was left of the old one is dropped.
class obj_progressBar_truck_game final : public Actor {
public:
    explicit obj_progressBar_truck_game(const Birth& birth);

    double progress = 0;
    double progressAdd = 0;

    /// Where the bar and its tab cover the course, in the scene's units.
    Rect covered() const;

private:
    void on_step() override;
    void on_key_down(Key key) override;
    void on_draw(Painter&) override {}
    void on_draw_overlay(Painter& painter) override;
    void on_scene_end() override { remove(); }

    BarFill filling;
};

/// The truck that waits on the third block of the final stretch and takes the boxes over.
class obj_truck_final_platforms final : public Actor {
public:
    using Actor::Actor;

    Vec2 point_1;
    Vec2 point_2;
    bool moved_car = false;

    /// The speed that brings the player's truck to a stop 400 px short of it.
    static double speed_towards(double own_x, double truck_x);

private:
    void on_create() override;
    void on_early_step() override;
    void on_draw(Painter& painter) override;
    void on_scene_end() override { remove(); }
};
