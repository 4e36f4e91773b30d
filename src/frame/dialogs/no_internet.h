// The popup that answers a tap on something that needs the network while there is none.
#pragma once

#include "frame/touch/receiver.h"

class obj_no_internet final : public mtObj {
public:
    using mtObj::mtObj;

private:
    void on_create() override;
    void on_destroy() override;
    void on_scene_end() override { remove(); }
    void on_step() override;
    void on_global_touch_down() override;
    void on_draw(Painter&) override {}
    void on_draw_end(Painter& painter) override;

    Frames timer = seconds(2);
    OwnedSprite sprite_text;
};

/// Answers whether the device is online, and opens the popup when it is not and none is open.
bool require_network(Game& game, double popup_depth = -100);
