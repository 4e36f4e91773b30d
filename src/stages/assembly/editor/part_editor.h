// The part-layout editor, on the desktop only: one vehicle's parts over a faint picture of the vehicle,
// to be moved, layered, grouped and given weld and screw points, with the places of its water drops. The
// save writes the whole one-level table back as its source text, which the game then reads.
#pragma once

#include "frame/drawing/backdrop.h"
#include "frame/touch/pulse_button.h"
#include "platform/graphics/canvas.h"
#include "vehicles/layout_table.h"

/// The set-up of `rm_edit`.
void set_up_part_editor(Game& game);

class obj_assCar;
class obj_partAss;

class obj_edit_main final : public Actor {
public:
    using Actor::Actor;

    LayoutTable car;
    int sel_car = 0;
    double carx = 0;
    double cary = 0;
    int item = 0;
    Handle<obj_partAss> el;
    bool create = false; ///< lay the record out in the next frame
    bool welding = false;
    bool screwDriver = false;
    bool group_drawing = false;

    /// Lays out another vehicle's record as it was loaded or last saved.
    void show_vehicle(int index);
    /// Rebuilds the record on screen and writes the table. False when the file could not be written; the
    /// one written before then stands, whole.
    bool save();

private:
    void on_create() override;
    void on_step() override;
    void on_key_down(Key key) override;
    void on_key_up(Key key) override;
    void on_draw(Painter& painter) override;

    void lay_out();
    void activate(int index);
    obj_assCar& reference() const;

    Handle<obj_assCar> assCar;
};

/// The vehicle faintly over its parts, to place them by.
class obj_assCar final : public Actor {
public:
    using Actor::Actor;

    bool ready = true;

    void show(Vehicle vehicle);

private:
    void on_key_up(Key key) override;
    void on_draw(Painter& painter) override;

    /// The vehicle drawn whole, so that it fades as one picture and its parts do not show through each other.
    std::optional<Canvas> whole;
};

class obj_partAss final : public mtObj {
public:
    using mtObj::mtObj;

    int group = 0;
    std::vector<Vec2> weld;
    std::vector<Vec2> screwD;
    int nmb = 0;
    bool ready = false;
    bool active = false;
    bool drag = false;
    bool main = true;
    bool border = false;

private:
    void on_touch_down() override;
    void on_global_touch_up() override;
    void on_step() override;
    void on_draw(Painter& painter) override;
    void on_draw_overlay(Painter& painter) override;
};

/// Where a water drop and a sparkle come on the clean vehicle. The mouse's right button moves it.
class obj_water_drop_ed final : public Actor {
public:
    using Actor::Actor;

    bool drag = false;

private:
    void on_create() override;
    void on_key_down(Key key) override;
    void on_key_up(Key key) override;
    void on_step() override;
};

class obj_edit_bg final : public Backdrop {
public:
    explicit obj_edit_bg(const Birth& birth);
};

/// A seam to show; nothing makes one yet.
class obj_weldPath final : public Actor {
public:
    using Actor::Actor;

    bool select = false;

private:
    void on_draw(Painter& painter) override;
};

/// The editor's buttons, which are gone on a phone. Each shows its caption and, under it, its flag.
class EditorButton : public obj_btn {
public:
    using obj_btn::obj_btn;

    bool flag = false;

protected:
    void on_create() override;
    void on_draw(Painter& painter) override;

    virtual std::string caption() const = 0;
    obj_edit_main* editor() const { return world().first<obj_edit_main>(); }
};

class obj_btn_edit_shablon final : public EditorButton {
    using EditorButton::EditorButton;
    void on_tap() override;
    std::string caption() const override;
};

class obj_btn_edit_draw_drop final : public EditorButton {
    using EditorButton::EditorButton;
    void on_tap() override;
    std::string caption() const override;
};

/// Its face is a water drop.
class obj_btn_edit_drop final : public EditorButton {
    using EditorButton::EditorButton;
    void on_draw(Painter& painter) override;
    void on_tap() override;
    std::string caption() const override { return {}; }
};

class obj_btn_edit_draw_border final : public EditorButton {
    using EditorButton::EditorButton;
    void on_tap() override;
    std::string caption() const override;
};

class obj_btn_edit_draw_main final : public EditorButton {
public:
    explicit obj_btn_edit_draw_main(const Birth& birth) : EditorButton(birth) { flag = true; }

private:
    void on_tap() override;
    std::string caption() const override;
};

/// A touch shows the vehicle before, the mouse's right button the one after.
class obj_btn_edit_car final : public EditorButton {
    using EditorButton::EditorButton;
    void on_touch_down() override;
    void on_key_down(Key key) override;
    std::string caption() const override;
};

class obj_btn_edit_restart final : public EditorButton {
    using EditorButton::EditorButton;
    void on_tap() override;
    std::string caption() const override { return "restat"; }
};

class obj_btn_edit_save final : public EditorButton {
    using EditorButton::EditorButton;
    void on_tap() override;
    std::string caption() const override { return "Save"; }
};

class obj_btn_edit_draw_group final : public EditorButton {
    using EditorButton::EditorButton;
    void on_tap() override;
    std::string caption() const override;
};
