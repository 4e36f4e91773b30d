// A row of the parents' settings.
#pragma once

#include "frame/touch/receiver.h"
#include "frame/touch/tap_watch.h"
#include "text/rendering.h"

/// In the order of the button's frames.
enum class Setting { sound, music, language, roadmap, difficulty, other_games };

class obj_parental_btn_new final : public mtObj {
public:
    obj_parental_btn_new(const Birth& birth, Setting type);

    // The caption's text key (textBtn) follows from type.
    const Setting type;

    /// It is a switch that is off, and is drawn grey.
    bool is_deseture() const;
    /// Sound and music, which show a switch.
    bool is_switch() const;

private:
    void on_step() override;
    void on_touch_down() override;
    void on_global_touch_up() override;
    void on_draw(Painter& painter) override;

    void act();
    void toggle(bool& is_on, saved::Flag key);

    Caption text;
    TapWatch tap;
    double drawn_scale = 1;
    double knob = 0; ///< 0 at the switch's off end, 1 at its on end
};
