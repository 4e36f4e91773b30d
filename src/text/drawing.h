// Drawing strings and text sprites with an outline and a soft shadow.
#pragma once

#include "platform/graphics/painter.h"

#include <optional>

class Game;

/// The brown of captions on buttons and panels.
inline constexpr Colour caption_colour{146, 78, 30};

/// Lengths are as on the screen, whatever the scale.
struct TextSpec {
    double scale = 1;
    std::optional<double> wrap_width;
    int outline_px = 0;
    Colour colour;
    Colour outline_colour;
    double angle = 0;
    double line_sep = 22;
    std::optional<Colour> soft_shadow;
    Align halign = Align::start;
    Align valign = Align::start;
    double alpha = 1;
};

/// In the main font.
void draw_text_spec(Game& game, Painter& painter, Vec2 at, std::string_view text, const TextSpec& spec = {});
/// The size of the block that `draw_text_spec` would draw, without its outline.
Vec2 text_block_size(Game& game, std::string_view text, const TextSpec& spec);
/// The size of a string in the main font, unscaled and unwrapped.
Vec2 text_size(Game& game, std::string_view text);

struct SpriteOutline {
    double outline_px = 0;
    Colour colour;
    double alpha = 1;
    std::optional<Colour> light_shadow;
};

void draw_outline_t(Painter& painter, Sprite sprite, Vec2 at, const Look& look, const SpriteOutline& outline);
