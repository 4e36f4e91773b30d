// The garage: the child picks one of five vehicles, sees how far it has come in the endless drive, and
// drives off with it.
#pragma once

#include "frame/drawing/loaded_sprites.h"
#include "frame/touch/pulse_button.h"
#include "frame/touch/push_button.h"

class obj_controller_garage;

/// The set-up of `rm_garage`.
void set_up_garage(Game& game);

/// How many of the ten stars the vehicle on stage has earned: its level, 1 to 10.
int calculation_complited(const World& world);

/// Builds the garage, moves the arrow and brings the hints.
class obj_controller_garage final : public Actor {
public:
    using Actor::Actor;

    static constexpr int machine_count = 5;
    static constexpr double machines_raised = 135; ///< the stage line, above the scene's bottom
    static constexpr double machines_scale = 0.5;
    static constexpr double btn_machine_raised = 63;
    static constexpr double btn_machine_scale = 0.5;
    static constexpr double star_panel_scale = 0.5;
    static constexpr double arrow_scale = 0.4;
    static constexpr Frames help_timer = seconds(8);

    double garage_w = 0;
    double garage_h = 0;
    int machines_use_now = 0;
    double arrow_x = 0;
    double cur_arrow_x = 0;
    Frames help_counter = help_timer / 2;

    /// Where the vehicle on stage rests.
    double stage_x() const { return garage_w / 2 - 100; }
    double stage_line() const { return garage_h - machines_raised; }

private:
    void on_create() override;
    void on_step() override;
    void on_draw(Painter& painter) override;
    /// A display wider than the scene shows the tray running on beside it, over the backdrop's sides.
    void on_draw_beside_view(Painter& painter, const Rect& beside) override;
};

/// The garage's picture, and the tray of the buttons over it.
class obj_bg_garage final : public Actor {
public:
    using Actor::Actor;

    /// The tray that the buttons stand on, while the picture is there.
    void draw_tray(Painter& painter) const;

private:
    void on_create() override;
    void on_draw(Painter& painter) override;
    void on_scene_end() override;

    OwnedSprite picture;
};

/// Starts the endless drive with the vehicle on stage.
class obj_garagePlay final : public obj_button {
public:
    using obj_button::obj_button;

private:
    void on_create() override;
    void on_tap() override;
};

/// A vehicle on the stage, at rest, driving in from the left or out to the right.
class obj_machine_garage final : public mtObj {
public:
    obj_machine_garage(const Birth& birth, Sprite rig);

    bool go_right = false;
    double start_x = 0;
    double tar_x = 0;
    double curv_pos = 0;
    static constexpr double curve_speed = 1.0 / seconds(1);
    bool one_click = true;

    /// Drives from where it stands to `x`.
    void drive_to(double x);

private:
    void on_create() override;
    void on_step() override;
    void on_touch_down() override;
    void on_scene_end() override;
    /// Driving in from the left and out to the right, it is seen whole in the bands of a wide display.
    void on_draw_beside_view(Painter& painter, const Rect&) override { draw_self(painter); }

    void stand_on_stage();

    SoundInstance move_snd;
};

/// A card of the row: it brings its vehicle onto the stage.
class obj_machine_btn_garage final : public obj_btn {
public:
    using obj_btn::obj_btn;

    int machine_number = 0;
    bool machine_open = false;
    double progress = 0; ///< 0 to 1 over the levels 1 to 10 of the endless drive

private:
    void on_create() override;
    void on_touch_down() override;
    void on_tap() override;
    void on_draw(Painter& painter) override;

    void make_bar();

    Timer bar_timer{*this, &obj_machine_btn_garage::make_bar};
};

/// The bar under a card, with the small star at its left end.
class obg_progress_garage final : public Actor {
public:
    using Actor::Actor;

    static constexpr double bar_scale = 0.3;
    static constexpr double star_scale = 0.4;

    double progress = 0;
    bool machine_open = false;

private:
    void on_create() override;
    void on_draw(Painter& painter) override;
};

/// The plate at the top, which shows the level of the vehicle on stage as ten stars.
class obj_star_panel_garage final : public Actor {
public:
    using Actor::Actor;

    /// Lays the ten stars out again for the vehicle on stage.
    void rebuild_stars();

private:
    void on_create() override;
};

class obj_top_star_garage final : public Actor {
public:
    using Actor::Actor;

    bool complited = true;

private:
    void on_create() override;
    void on_draw(Painter& painter) override;
};
