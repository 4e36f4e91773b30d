// A text in the scene, which may be a link to the terms of use or to the privacy policy.
#pragma once

#include "frame/touch/receiver.h"
#include "text/drawing.h"
#include "text/rendering.h"

/// Its creator sets the fields and then calls `set_text`, or sets `text` too and calls `set_up`.
class obj_text_only final : public mtObj {
public:
    using mtObj::mtObj;

    std::string string_name; ///< the text's key; the links are "terms" and "privacy"
    std::string self_set_text;
    Caption text;
    double need_height = -1; ///< of the whole text as written, unwrapped; without one, the font's own
    double need_width = 16000;
    double separation = 100;
    Align halign = Align::centre;
    Align valign = Align::centre;
    Colour color_text = caption_colour;
    Colour color_text_outline = colours::white;
    int outline_width = 0;
    bool light_shadow = false;
    Colour light_shadow_color{237, 160, 31};
    bool is_clickable = false;
    bool big_bbox = false;
    bool not_create_bbox = false;
    std::optional<double> control_width_need; ///< it is never drawn wider; set, it is `control_width`

    /// Makes `text` from `string_name` or `self_set_text`, at most `need_height` high, and sets it up.
    void set_text(int size, int style = caption_style, double max_width = 400);
    /// Builds the touch box.
    void set_up();
    /// Of the text as it is drawn, unpressed.
    Vec2 drawn_size() const;

private:
    void on_step() override;
    void on_touch_down() override;
    void on_global_touch_up() override;
    void on_draw(Painter& painter) override;

    double text_scale() const;
    TextSpec spec(double at_scale) const;
    void draw_string(Painter& painter) const;
    void draw_rendered(Painter& painter) const;
    void follow_link();

    OwnedSprite sprite_draw_text_bbox;
    double scale_btn = 1;
    bool pressed = false;
    Vec2 press_point; ///< from the camera's corner (`prewx`, `prewy`)
};
