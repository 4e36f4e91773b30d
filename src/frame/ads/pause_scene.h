// The pause before some interstitials: a window with a button that lets the waiting curtain go on.
#pragma once

#include "frame/touch/receiver.h"
#include "text/rendering.h"

/// The set-up of `rm_transition`.
void set_up_pause_scene(Game& game);

class obj_premium_inter_btn final : public mtObj {
public:
    using mtObj::mtObj;

    /// Acts once, a frame later.
    void go_on();

private:
    void on_create() override;
    void on_step() override;
    void on_touch_down() override;
    void on_global_touch_up() override;
    void on_draw(Painter&) override {}
    void on_draw_overlay(Painter& painter) override;

    void release_curtain();

    Caption text;
    double size_text = 23;
    double separation = 17;
    double press_scale = 1;
    std::optional<Vec2> press_point; ///< from the camera's corner (`press_x`, `press_y`)
    bool lock_btn_prem = false;
    Timer releasing{*this, &obj_premium_inter_btn::release_curtain};
};

/// A tap outside it does what its button does.
class obj_premium_inter_panel final : public mtObj {
public:
    using mtObj::mtObj;

private:
    void on_create() override;
    void on_destroy() override { button.remove(); }
    void on_step() override;
    void on_global_touch_down() override;
    void on_global_touch_up() override;
    void on_draw(Painter&) override {}
    void on_draw_overlay(Painter& painter) override;

    Handle<obj_premium_inter_btn> button;
    std::optional<Vec2> press_point; ///< from the camera's corner (`press_x`, `press_y`)
    /// The workers in the window breathe and wave, and its antenna sways.
    Frames idle_frame = 0;
};
