// A button that pulses when it is touched, and acts when the pulse ends, ten frames later.
#pragma once

#include "frame/touch/receiver.h"

/// Only one button of a type pulses at a time. Neither blockers nor curtains stop it.
class obj_btn : public mtObj {
public:
    using mtObj::mtObj;

    std::string title;

    bool pulsing() const { return p != 0; }

protected:
    /// The button's action.
    virtual void on_tap() {}

    void on_step() override;
    void on_touch_down() override;
    void on_draw(Painter& painter) override;

    void draw_caption(Painter& painter, std::string_view caption, Colour colour) const;

private:
    double p = 0;
    double p_start_sc = 1;
};
