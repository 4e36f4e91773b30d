// The screen on which a parent picks the difficulty.
#pragma once

#include "frame/touch/push_button.h"
#include "text/rendering.h"

/// The set-up of `rm_change_lvl_difficulty`.
void set_up_difficulty_screen(Game& game);

/// Bears a tick while its level is in force. Choosing another level returns to the settings.
class obj_complexity_btn_change final : public obj_button {
public:
    obj_complexity_btn_change(const Birth& birth, Difficulty lvl_difficulty, std::string self_set_text);

    const Difficulty lvl_difficulty;

private:
    void on_tap() override;
    void on_draw(Painter& painter) override;

    Caption text;
};
