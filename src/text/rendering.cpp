/*
 * Makes texts ready to draw. `text_method_draw` settles the language and the text, and returns the
 * bare string where the language is drawn as strings. Other texts go through `render_to_fit`,
 * which calls `_text_to_sprite` for each size it tries and measures the result by its hit box.
 */
#include "text/rendering.h"

#include "frame/actor.h"
#include "frame/helpers.h"
#include "platform/graphics/graphics.h"
#include "text/languages.h"
#include "text/tables.h"

OwnedSprite _text_to_sprite(Game& game, std::string_view text, int size, int style, double max_width) {
    const bool plain = style == plain_style;
    return game.graphics().text_sprite(text, {.size = double(size),
                                              .bold = !plain,
                                              .horizontal = plain ? Align::start : Align::centre,
                                              .wrap_width = std::max(max_width, 0.0)});
}

double text_render_get_height(const Game& game, Sprite sprite) {
    return game.sprites().hit_box(sprite).height();
}

double text_render_get_width(const Game& game, Sprite sprite) {
    return game.sprites().hit_box(sprite).width();
}

Caption render_to_fit(Game& game, std::string_view text, int size, int style, double max_width,
                      double max_height) {
    // Each pass renders anew and drops the sprite that was too high. With a limit of 45, heights
    // of 50 at size 28 and 44 at size 27 give size 27. At size 1 the sprite is taken however high
    // it is.
    for (;; --size) {
        OwnedSprite sprite = _text_to_sprite(game, text, size, style, max_width);
        if (max_height <= 0 || size <= 1 || at_most(text_render_get_height(game, sprite), max_height))
            return {std::string(text), std::move(sprite), size};
    }
}

Caption text_method_draw(Game& game, std::string_view key, const TextRequest& request) {
    const std::string_view lang = request.lang.empty() ? game.state().local : request.lang;
    std::string text = request.self_set_text;
    if (text.empty()) {
        text = get_text(game, key, lang);
        // A text from `self_set_text` is not transformed.
        if (request.transform)
            text = request.transform(std::move(text));
    }
    if (is_among(lang, support_draw_text))
        return {.text = std::move(text)};
    // A limit of 0 makes the first render final.
    return render_to_fit(game, text, request.size, request.style,
                         request.max_width.value_or(game.world().scene_size().x),
                         request.no_shrink ? 0 : request.max_height);
}
