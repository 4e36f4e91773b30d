/*
 * Draws strings and sprites in layers: outline copies first, then the shadow, then the thing
 * itself on top. Measuring uses the same style as drawing, so a layout built on measured sizes
 * fits what appears.
 */
#include "text/drawing.h"

#include "frame/game.h"
#include "platform/graphics/graphics.h"
#include "text/languages.h"

namespace {

constexpr Vec2 around[]{{-1, -1}, {0, -1}, {1, -1}, {1, 0}, {1, 1}, {0, 1}, {-1, 1}, {-1, 0}};
constexpr Vec2 shadow_offset{0, 3};
constexpr double text_shadow_alpha = 0.8;
constexpr double unscaled_wrap_width = 1440;

TextStyle style_of(const Game& game, const TextSpec& spec) {
    TextStyle style = main_font(game);
    style.horizontal = spec.halign;
    style.vertical = spec.valign;
    // The style is set before scaling, so screen lengths are divided by the scale: a width of 600
    // at scale 0.5 wraps at 1200. Callers must rule out a scale of zero first.
    style.wrap_width = spec.wrap_width ? *spec.wrap_width / spec.scale : unscaled_wrap_width;
    style.line_spacing = spec.line_sep / spec.scale;
    return style;
}

} // namespace

void draw_text_spec(Game& game, Painter& painter, Vec2 at, std::string_view text, const TextSpec& spec) {
    if (!painter.fills_pixels() || spec.scale <= 0)
        return;
    const TextStyle style = style_of(game, spec);
    const auto draw = [&](Vec2 offset, Colour colour, double alpha) {
        painter.text(text, at + offset, style,
                     {.scale = uniform(spec.scale), .angle = spec.angle, .tint = colour, .alpha = alpha});
    };
    // Each pixel of width adds a ring of eight copies, so a width of 3 draws 24 and leaves no gaps
    // between text and rim.
    for (int reach = 1; reach <= spec.outline_px; ++reach)
        for (const Vec2 side : around)
            draw(side * reach, spec.outline_colour, spec.alpha);
    // Coming after the outline, the shadow covers part of it but stays behind the text.
    if (spec.soft_shadow)
        draw(shadow_offset, *spec.soft_shadow, text_shadow_alpha);
    draw({}, spec.colour, spec.alpha);
}

Vec2 text_block_size(Game& game, std::string_view text, const TextSpec& spec) {
    return spec.scale > 0 ? game.graphics().measure_text(text, style_of(game, spec)) * spec.scale : Vec2{};
}

Vec2 text_size(Game& game, std::string_view text) {
    return game.graphics().measure_text(text, main_font(game));
}

void draw_outline_t(Painter& painter, Sprite sprite, Vec2 at, const Look& look,
                    const SpriteOutline& outline) {
    // A single ring at the full distance, unlike the filled outline of strings.
    if (outline.outline_px != 0) {
        const Look ring{look.frame, look.scale, look.angle, outline.colour, outline.alpha, Paint::flat};
        for (const Vec2 side : around)
            painter.sprite(sprite, at + side * outline.outline_px, ring);
    }
    if (outline.light_shadow) {
        // Copies the whole look, so the shadow keeps the sprite's frame, scale and angle and
        // differs in tint.
        Look shadow = look;
        shadow.tint = *outline.light_shadow;
        painter.sprite(sprite, at + shadow_offset, shadow);
    }
    // Plain tinted drawing, which is what `shd_change_color` shows at the light factor every caller gives.
    painter.sprite(sprite, at, look);
}
