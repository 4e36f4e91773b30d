// The older parents' room's sound switch, and the developers' test of the loudspeaker.
#pragma once

#include "frame/touch/push_button.h"

class obj_btn_sound final : public obj_button {
public:
    using obj_button::obj_button;

private:
    void on_create() override;
    void on_tap() override;

    void show_switch();
};

/// Plays its test sound whatever the switches say.
class menu_snd final : public mtObj {
public:
    using mtObj::mtObj;

private:
    void on_create() override;
    void on_touch_down() override { touched = true; }
    void on_step() override;

    bool touched = false;
};
