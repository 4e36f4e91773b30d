// A thing in the side menu, which the child drags to where it is needed.
#pragma once

#include "frame/audio/solo_sound.h"
#include "frame/touch/homing_drag.h"
#include "frame/touch/receiver.h"

class Blink;

/// In the menu's order, from the top.
enum class Chore { card, wash, freshener };

class obj_GSActionItem final : public mtObj {
public:
    obj_GSActionItem(const Birth& birth, Chore nmb);

    const Chore nmb;

    /// Where it is to be taken.
    Vec2 goal() const;
    /// The sliding menu carries it.
    void ride_at(double x);
    void glide_home();

private:
    void on_create() override;
    void on_destroy() override;
    void on_touch_down() override;
    void on_global_touch_up() override;
    void on_step() override;
    void on_draw(Painter& painter) override;

    Blink& goal_highlight() const;
    bool on_goal() const;
    void use();
    void refuse();

    double pos; ///< the y of its place in the menu
    double resting_depth;
    double shown_scale;
    Frames lifetime = 55; ///< for the freshener's face, out of step with the pump's
    HomingDrag drag;
    SoloSound wrong_snd;
};
