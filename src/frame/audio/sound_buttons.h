// The older parents' room's sound switch.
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
