/*
 * Shows a text either as a ready-made sprite or as a string drawn live, and opens a page when a
 * clickable one is tapped. set_text() prepares the text and stretches an invisible box sprite to
 * its size, which gives the label its bounds. A press is then followed from touch down to release,
 * while on_step() eases the size towards its pressed or resting value.
 */
#include "text/label.h"

#include "assets/frame/audio.h"
#include "assets/text.h"
#include "frame/analytics/events.h"
#include "frame/audio/sounds.h"
#include "frame/debug_output.h"
#include "frame/touch/blocker.h"
#include "platform/extensions/extensions.h"
#include "platform/input/input.h"

namespace {

constexpr double pressed_scale = 0.95;
constexpr double press_easing = 0.4;
constexpr double tap_reach = 60;
constexpr double big_box_margin = 20;
constexpr Vec2 trial_window{960, 640};

/// How much of the text lies before its anchor.
constexpr double share_before(Align align) {
    return align == Align::start ? 0 : align == Align::centre ? 0.5 : 1;
}

} // namespace

void obj_text_only::set_text(int size, int style, double max_width) {
    text = text_method_draw(game(), string_name,
                            {.size = size,
                             .style = style,
                             .max_height = need_height,
                             .max_width = max_width,
                             .self_set_text = self_set_text});
    // Comes after the text is set, because the box is measured from it.
    set_up();
}

void obj_text_only::set_up() {
    // A sprite text needs a box only if it can be clicked; a string gets one unless that is turned
    // off.
    if (text.sprite ? !is_clickable : not_create_bbox)
        return;
    Sprites& sprites = game().sprites();
    const Vec2 covered = drawn_size();
    // Its own box sprite, with the origin of its anchoring: one of the nine `list_offsets_sprites`.
    const Vec2 unit = sprites.size(spr_text_bbox);
    // Copied because the origin set next belongs to this label's alignment and would otherwise
    // shift the box of other labels.
    sprite_draw_text_bbox = sprites.copy(spr_text_bbox);
    sprites.set_origin(sprite_draw_text_bbox, scaled(unit, {share_before(halign), share_before(valign)}));
    set_sprite(sprite_draw_text_bbox);
    // Stretches the box to the text: a box 10 wide around a text of 200 with the margin of 20 gets
    // a scale of 22. The margin is the total for both sides.
    scale = scaled(covered + uniform(big_bbox ? big_box_margin : 0), {1 / unit.x, 1 / unit.y});
}

Vec2 obj_text_only::drawn_size() const {
    return text.sprite ? game().sprites().hit_box(text.sprite).size()
                       : text_block_size(game(), text.text, spec(text_scale()));
}

void obj_text_only::on_step() {
    // Covers 0.4 of the remaining way in each step: from 1 to 0.98, then 0.968, and on towards
    // 0.95. Sliding off the label eases it back although the press lasts.
    scale_btn = mix(scale_btn, pressed && mt_over ? pressed_scale : 1, press_easing);
    if (game().input().key(Key::keypad_1).held) {
        game().device().resize_window(trial_window);
        world().go_to(world().scene());
    }
}

void obj_text_only::on_touch_down() {
    const auto is_pressed = [](const obj_text_only& label) { return label.pressed; };
    // Refuses the press while another label is pressed, so only one can be followed at a time.
    if (!is_clickable || !visible || world().exists<obj_block>() || world().first<obj_text_only>(is_pressed))
        return;
    pressed = true;
    // Kept relative to the view, so that a view scrolling under a still finger does not count as
    // movement.
    press_point = touch() - view().corner();
    snd_play(game(), snd_system_click_button);
}

void obj_text_only::on_global_touch_up() {
    if (pressed && is_below(distance(press_point, touch() - view().corner()), tap_reach))
        follow_link();
    // Cleared even when the finger strayed too far, since a label left pressed would block all the
    // others.
    pressed = false;
}

void obj_text_only::follow_link() {
    const auto open = [this](std::string_view address, std::string_view word) {
        game().device().open_page(address);
        send_event(game(), "new_mnt", {"press", word, world().scene()});
    };
    // The text's name chooses the link; with another name a tap opens nothing.
    if (string_name == "terms")
        open(game().extensions().terms_address(), "terms_of_use");
    else if (string_name == "privacy")
        open(state().privacy_link, "privacy_policy");
}

void obj_text_only::on_draw(Painter& painter) {
    if (painter.fills_pixels())
        text.sprite ? draw_rendered(painter) : draw_string(painter);
    if (game().input().shift()) {
        painter.rectangle(box(), {colours::black, 0.3, 1});
        painter.circle(position, 10, {colours::black, 0.3});
        sd(game(), scale_btn);
    }
}

double obj_text_only::text_scale() const {
    const double height = text_size(game(), text.text).y;
    // A text 40 high that needs 30 is scaled by 0.75. An empty text may have no height, and then 1
    // avoids dividing by zero.
    return need_height > 0 && height > 0 ? need_height / height : 1;
}

// Leaves the vertical alignment at its default, because draw_string() raises the text itself.
TextSpec obj_text_only::spec(double at_scale) const {
    return {.scale = at_scale,
            .wrap_width = need_width,
            .outline_px = outline_width,
            .colour = color_text,
            .outline_colour = color_text_outline,
            .angle = angle,
            .line_sep = separation,
            .soft_shadow = light_shadow ? std::optional(light_shadow_color) : std::nullopt,
            .halign = halign};
}

void obj_text_only::draw_string(Painter& painter) const {
    double fitted = text_scale();
    // Can only shrink the text: 300 wide with 240 allowed gives at most 0.8, and a narrower one
    // keeps its scale.
    if (control_width_need)
        fitted = std::min(fitted, *control_width_need / text_size(game(), text.text).x);
    const double rise = valign == Align::start ? 0 : text_block_size(game(), text.text, spec(fitted)).y / 2;
    draw_text_spec(game(), painter, position - Vec2{0, rise}, text.text, spec(fitted * scale_btn));
}

void obj_text_only::draw_rendered(Painter& painter) const {
    const double width = text_render_get_width(game(), text.sprite);
    const bool too_wide = control_width_need && width * scale_btn > *control_width_need;
    const double fitted = too_wide ? *control_width_need / (width * scale_btn) : scale_btn;
    // Moves the sprite by half its width to suit the alignment: for a width of 400, by 200 at the
    // start, 0 at the centre and -200 at the end.
    draw_outline_t(painter, text.sprite, position + Vec2{width * (0.5 - share_before(halign)), 0},
                   {.scale = uniform(fitted), .angle = angle, .tint = color_text},
                   {.outline_px = double(outline_width),
                    .colour = color_text_outline,
                    .light_shadow = spec(fitted).soft_shadow});
}
