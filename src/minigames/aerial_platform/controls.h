// What the child plays with: two pedals that drive, two arrows that lift the basket, and the bar of
// goals done.
#pragma once

#include "frame/help/progress_bar.h"
#include "frame/touch/receiver.h"
#include "platform/audio/audio.h"

class obj_airPlatform;
class obj_mainAirPlatform;
class obj_worker;

/// Acts every frame for as long as its finger stays on it; a finger that slides off lets it go.
// The older controls obj_platformACC and obj_platformLift were made by no code, so they are not here.
class obj_GUIbtn : public mtObj {
public:
    using mtObj::mtObj;

    bool push = false;
    /// This control's touch stopped the help, whether or not the control still holds it.
    bool stopped_help = false;

protected:
    void on_touch_down() override;
    void on_global_touch_up() override;

    /// The finger is still on what it presses; otherwise the control lets go.
    bool keep_held(const Rect& area);

    obj_airPlatform* platform() const;
    obj_worker* worker() const;
    obj_mainAirPlatform* street() const;
};

class obj_pedal : public obj_GUIbtn {
public:
    obj_pedal(const Birth& birth, Sprite picture, double direction);

    double scale_drawn = 1;

protected:
    void on_step() override;
    void on_draw(Painter& painter) override;

    /// What the finger may press, from the pedals' shared point.
    Rect area() const;

private:
    double direction; ///< +1 forward, −1 back
};

class obj_btn_accInc final : public obj_pedal {
public:
    explicit obj_btn_accInc(const Birth& birth);
};

/// Drawn in front, with the pedals' hinge over both.
class obj_btn_accDec final : public obj_pedal {
public:
    explicit obj_btn_accDec(const Birth& birth);

private:
    void on_draw(Painter& painter) override;
};

class obj_lift_arrow : public obj_GUIbtn {
public:
    obj_lift_arrow(const Birth& birth, Sprite picture, double step);

private:
    void on_destroy() override;
    void on_step() override;
    void on_draw(Painter& painter) override;

    double step; ///< of the worker's yy
    SoundInstance lift_snd;
    bool lift_sounded = false; ///< during this hold
};

class obj_Up final : public obj_lift_arrow {
public:
    explicit obj_Up(const Birth& birth);
};

class obj_Down final : public obj_lift_arrow {
public:
    explicit obj_Down(const Birth& birth);
};

/// Fills from the bottom, one share for each goal of the story. It is drawn on the overlay.
class obj_platform_progressBar final : public Actor {
public:
    explicit obj_platform_progressBar(const Birth& birth);

    double progress = 0;
    double progressAdd = 0;

private:
    void on_step() override;
    void on_draw(Painter&) override {}
    void on_draw_overlay(Painter& painter) override;

    BarFill filling;
};
