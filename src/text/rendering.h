// Texts made into white sprites, to be drawn tinted. Render when a text changes, and not in every frame.
#pragma once

#include "platform/graphics/sprites.h"

#include <functional>
#include <optional>
#include <string>

class Game;

/// The renderer's styles. Both but the plain one are bold, with centred lines.
enum TextRendering { plain_style = 0, caption_style = 4, notice_style = 6 };

/// Its origin is the centre of what is drawn. Lines wrap at a `max_width` above 0.
OwnedSprite _text_to_sprite(Game& game, std::string_view text, int size, int style = plain_style,
                            double max_width = 0);

/// The measures of what is drawn in a text sprite.
double text_render_get_height(const Game& game, Sprite sprite);
double text_render_get_width(const Game& game, Sprite sprite);

/// A text that is ready to be drawn: a sprite where there is one, and else the string.
struct Caption {
    std::string text;
    OwnedSprite sprite;
    int size = 0; ///< at which the sprite was rendered: the final size that `return_size` asked for
};

struct TextRequest {
    int size = 30;
    int style = caption_style;
    double max_height = -1;          ///< none at 0 or less
    std::optional<double> max_width; ///< by default the scene's width
    std::function<std::string(std::string)> transform;
    bool no_shrink = false;
    std::string_view lang;     ///< by default the current one
    std::string self_set_text; ///< unless it is empty, it stands in for the key's text
};

/// Looks `key` up. In a language of `support_draw_text` (the `draw_langs`) the result is that string, with
/// its "#"s, and in any other a sprite, shrunk to the height.
Caption text_method_draw(Game& game, std::string_view key, const TextRequest& request = {});

/// Renders in any language, a point smaller each time until it is low enough or the size is 1.
Caption render_to_fit(Game& game, std::string_view text, int size, int style, double max_width,
                      double max_height);
