// A figure on the older menu's carousel, with its padlock while it is closed.
#pragma once

#include "frame/touch/receiver.h"

class obj_menu_ctrl;

/// Under the play button of the older menu and its carousel the destroyer carries its jib a little lower,
/// the roller crouches under its awning and the crane lowers its boom, so that their heads and roofs stay
/// clear of the button; other vehicles are left as they are.
void keep_jib_under_play(Actor& vehicle);

/// A closed vehicle is drawn in a clean, light grey, only touched by the cool light of early morning:
/// asleep until its turn comes.
inline constexpr Colour waiting_tint = rgb(0xeef2ff);
/// The padlock `spr_menu_lock` of a closed vehicle, hung from its shackle's top at `place`.
void draw_waiting_padlock(Painter& painter, Vec2 place, double scale, double angle, double alpha);

class obj_menu_slk final : public mtObj {
public:
    obj_menu_slk(const Birth& birth, obj_menu_ctrl& menu, int select);

    const int select; ///< its road index
    const Scene rms;
    const bool car;
    bool locked = false;
    bool to_unlock = false; ///< its padlock falls when the carousel stops on it
    bool lock_wiggle = false;
    bool lock_fall = false;
    bool simpleGoto = false; ///< it opens after a short pause
    bool open_due = false;   ///< its pause is over, and it opens once no curtain runs

    /// Wiggles a padlock, moves over to the entry, or starts it; `by_play` for the play button.
    void lock_check(bool by_play);
    /// Where the padlock starts its fall: the entry's bottom, less the padlock's height.
    void start_fall();
    /// The fixed start of the carousel's current move.
    double start_x = 0;
    void play_everywhere(std::string_view animation);

private:
    static constexpr double resting_lock_scale = 0.5;
    static constexpr double lock_lift = 60; ///< from the figure's bottom, per unit of the padlock's scale

    void on_create() override;
    void on_step() override;
    void on_touch_up() override;
    void on_draw(Painter& painter) override;

    void start(bool by_play);
    void step_wiggle();
    void step_fall();
    void open_when_clear();
    double lock_y() const;

    Handle<obj_menu_ctrl> menu;
    double img_sc = resting_lock_scale;
    double img_an = 0;
    double img_an_2 = 0;
    double img_pos_x = 0;
    double img_pos_y = 0;
    double img_start_pos_y = 0;
    double curv_pos_2 = 0;
    double curv_pos_3 = 0;
};
