// The button that lets a parent or a child pass over the dress-up level.
#pragma once

#include "frame/touch/receiver.h"

class obj_dress_up_controller;

/// It grows in from nothing. Its position is the middle of its right edge.
class obj_dress_up_next_btn final : public mtObj {
public:
    obj_dress_up_next_btn(const Birth& birth, obj_dress_up_controller& level);

private:
    void on_step() override;
    void on_touch_down() override;
    void on_global_touch_up() override;
    void on_draw(Painter& painter) override;

    Handle<obj_dress_up_controller> level;
    OwnedSprite sprite_text;
    double draw_text_x = 0;
    double caption_scale = 1;
    double drawn_scale = 0;
    bool md = false; ///< it took the finger that it holds
};
