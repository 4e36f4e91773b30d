// The arrow on the map's playground screen that leads back to the supermarket.
#pragma once

#include "frame/touch/push_button.h"

class obj_new_menu_btn_back_to_supermarket final : public obj_button {
public:
    using obj_button::obj_button;

private:
    void on_create() override;
    void on_tap() override;

    OwnedSprite picture;
};
