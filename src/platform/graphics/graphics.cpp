/*
 * Hands each call on to the part of one private state that does the work: the renderer for frames,
 * scenes and pixels, the typesetter for text, and the sprite table for what text is turned into.
 */
#include "platform/graphics/graphics.h"

#include "platform/graphics/renderer.h"
#include "platform/graphics/sprite_table.h"
#include "platform/graphics/text/typesetter.h"

struct Graphics::State {
    State(const Package& package, const Log& log, Output output, Vec2 display)
        : renderer(log, output, display), table(package, log), typesetter(package),
          painter(renderer, table, typesetter, log) {}

    // Members are built in this order and destroyed in reverse, so the table has to stand before
    // the sprites, and the painter after the renderer, table and typesetter that it is given.
    Renderer renderer;
    SpriteTable table;
    Sprites sprites{table};
    Typesetter typesetter;
    Painter painter;
};

Graphics::Graphics(const Package& package, const Log& log, Output output, Vec2 display)
    : state(std::make_unique<State>(package, log, output, display)) {}

// Defined here, where State is complete, as the unique_ptr needs that to delete it.
Graphics::~Graphics() = default;

Sprites& Graphics::sprites() {
    return state->sprites;
}

Painter& Graphics::painter() {
    return state->painter;
}

Vec2 Graphics::measure_text(std::string_view text, const TextStyle& style) {
    return state->typesetter.lay_out(text, style).size;
}

OwnedSprite Graphics::text_sprite(std::string_view text, const TextStyle& style) {
    const Cutout picture = state->typesetter.picture_of(text, style);
    // Half the size puts the origin at the centre: a picture of 40 by 12 gets (20, 6).
    return OwnedSprite(state->table.add("text", SpriteData::of(picture, picture.size / 2)), &state->sprites);
}

void Graphics::begin_frame(Vec2 display, bool fill_pixels) {
    state->renderer.begin_frame(display, fill_pixels);
}

void Graphics::set_view(const Rect& view, const Rect& viewport) {
    state->renderer.set_view(view, viewport);
}

void Graphics::end_frame() {
    state->renderer.end_frame();
}

void Graphics::end_scene() {
    state->renderer.end_scene();
}

Image Graphics::read_pixels() {
    return state->renderer.read_pixels();
}

int Graphics::draw_calls() const {
    return state->renderer.draw_calls();
}

std::size_t Graphics::texture_bytes() const {
    return state->renderer.texture_bytes();
}
