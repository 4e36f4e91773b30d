/*
 * Holds a blank texture at least one unit wide and high, even for a size of zero or less, and
 * makes sprites that cover the whole of it.
 */
#include "platform/graphics/canvas.h"

#include "platform/graphics/graphics.h"
#include "platform/graphics/sprite_table.h"
#include "platform/graphics/texture.h"

Canvas::Canvas(Graphics& graphics, Vec2 size)
    : sprites(graphics.sprites()),
      texture(blank_canvas_texture({std::max(size.x, 1.0), std::max(size.y, 1.0)})) {}

Canvas::~Canvas() = default;

Vec2 Canvas::size() const {
    return texture->size;
}

OwnedSprite Canvas::to_sprite(std::string_view name, Vec2 origin) const {
    return OwnedSprite(sprites.table.add(name, SpriteData::of(whole_canvas(texture), origin)), &sprites);
}
