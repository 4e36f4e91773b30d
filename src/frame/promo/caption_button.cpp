/*
 * Renders the caption to a sprite once, at creation, and draws it over the button at the button's
 * scale. A tap writes a line of debug output.
 */
#include "frame/promo/caption_button.h"

#include "assets/frame/promo.h"
#include "frame/debug_output.h"
#include "platform/graphics/painter.h"
#include "text/rendering.h"

namespace {

constexpr int caption_size = 25;
constexpr double caption_width = 0.8; // of the button's
constexpr double caption_height = 40;
constexpr Colour caption_tint{198, 101, 4};

} // namespace

void obj_btn_another_game::on_create() {
    set_sprite(spr_btn_another_game);
    need_internet = true;
    caption = render_to_fit(game(), "Another games", caption_size, notice_style, size().x * caption_width,
                            caption_height)
                  .sprite;
}

void obj_btn_another_game::on_tap() {
    sd(game(), "типа перешли по ссылке");
}

void obj_btn_another_game::on_draw(Painter& painter) {
    draw_self(painter);
    // The four untinted copies, shifted diagonally by one unit, form an outline, so they must be
    // drawn before the tinted caption.
    for (const Vec2 offset : {Vec2{1, -1}, Vec2{1, 1}, Vec2{-1, -1}, Vec2{-1, 1}})
        painter.sprite(caption, position + offset, {.scale = scale});
    painter.sprite(caption, position, {.scale = scale, .tint = caption_tint});
}
