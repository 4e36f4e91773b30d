// The older in-scene home button, and the buttons that once stood on the exit dialog.
#pragma once

#include "frame/touch/push_button.h"

/// Opens the exit dialog, but not in the drive.
class obj_btn_home final : public obj_button {
public:
    using obj_button::obj_button;

private:
    void on_create() override;
    void on_tap() override;
    void on_key_down(Key key) override;
};

/// Closes the dialog.
class obj_menu_dialog_quit : public obj_button {
public:
    using obj_button::obj_button;

protected:
    void on_create() override;
    void on_tap() override;
    void on_draw_overlay(Painter& painter) override;
};

/// Closes the dialog and goes to the menu.
class obj_menu_dialog_home final : public obj_menu_dialog_quit {
public:
    using obj_menu_dialog_quit::obj_menu_dialog_quit;

private:
    void on_tap() override;
};

/// Closes the dialog and so returns to the game.
class obj_menu_dialog_return final : public obj_button {
public:
    using obj_button::obj_button;

private:
    void on_create() override;
    void on_tap() override;
    void on_draw(Painter&) override {}
    void on_draw_overlay(Painter& painter) override;
};
