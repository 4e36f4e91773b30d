// A button that pulses when it is touched, and acts when the pulse ends, ten frames later.
#pragma once

#include "frame/touch/receiver.h"
#include "platform/graphics/text_style.h"

/// Only one button of a type pulses at a time. Neither blockers nor curtains stop it.
class obj_btn : public mtObj {
public:
    using mtObj::mtObj;

    std::string title;
    /// The captions' font.
    static constexpr TextStyle fnt_default{
        .size = 18, .horizontal = Align::centre, .vertical = Align::centre};

    bool pulsing() const { return p != 0; }

protected:
    /// The button's action.
    virtual void on_tap() {}

    void on_step() override;
    void on_touch_down() override;
    void on_draw(Painter& painter) override;

    void draw_caption(Painter& painter, std::string_view caption, Colour colour,
                      const TextStyle& font = fnt_default) const;

private:
    double p = 0;
    double p_start_sc = 1;
    double p_stop_sc = 1; ///< the scale at the bottom of the pulse
};
