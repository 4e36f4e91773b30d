// "Press again to exit": a second back key says goodbye and ends the game, a tap or five seconds close it.
#pragma once

#include "frame/touch/receiver.h"

#include <functional>

/// It is drawn on the overlay, where it was made. Opening it closes the grown-up gate.
class obj_menu_dialog final : public mtObj {
public:
    using mtObj::mtObj;

    std::function<void()> on_closed;

private:
    void on_create() override;
    void on_destroy() override;
    void on_scene_end() override { remove(); }
    void on_key_up(Key key) override;
    void on_late_step() override;
    void on_global_touch_down() override;
    void on_global_touch_up() override;
    void on_draw(Painter&) override {}
    void on_draw_overlay(Painter& painter) override;

    Frames counter = seconds(5);
    std::optional<Vec2> press_point;
    SoundInstance voice;
    bool quit = false;
    OwnedSprite sprite_text;
};
