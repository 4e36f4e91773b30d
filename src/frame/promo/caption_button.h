// The push button captioned "Another games".
#pragma once

#include "frame/touch/push_button.h"

class obj_btn_another_game final : public obj_button {
public:
    using obj_button::obj_button;

private:
    void on_create() override;
    void on_tap() override;
    void on_draw(Painter& painter) override;

    OwnedSprite caption;
};
