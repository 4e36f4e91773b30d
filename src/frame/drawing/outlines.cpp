/*
 * Makes rims and shadows by drawing shifted, recoloured copies of a sprite first and the sprite
 * itself last, so that it covers all but their edges.
 */
#include "frame/drawing/outlines.h"

#include "platform/graphics/sprites.h"
#include "platform/world/entity.h"

namespace {

constexpr Vec2 corners[] = {{1, 1}, {1, -1}, {-1, 1}, {-1, -1}};
constexpr Vec2 sides[] = {{-1, 0}, {1, 0}, {0, 1}, {0, -1}};

} // namespace

void draw_outline(Painter& painter, const Entity& entity, double width) {
    // Eight flat copies go round the sprite. With a width of 4 the side copies lie 4 away and the
    // corner copies about 5.7, since a corner step moves along both axes.
    for (const std::span<const Vec2> neighbours : {std::span(corners), std::span(sides)})
        for (const Vec2 step : neighbours)
            painter.sprite(entity.sprite(), entity.position + step * width,
                           {.scale = entity.scale, .paint = shd_colf});
    painter.sprite(entity.sprite(), entity.position, {.scale = entity.scale});
}

void draw_sprite_shadow(Painter& painter, Sprite sprite, Vec2 at, const Look& look, double shadow_alpha) {
    constexpr struct { double offset, alpha; } layers[] = {{3, 0.2}, {2, 0.5}, {1, 0.8}};

    Look shadow = look;
    shadow.tint = colours::grey;
    for (const auto& layer : layers) {
        // With a look alpha of 1 and a shadow_alpha of 0.5 the layers get 0.1, 0.25 and 0.4, from
        // the farthest to the nearest.
        shadow.alpha = look.alpha * layer.alpha * shadow_alpha;
        painter.sprite(sprite, at + uniform(layer.offset), shadow);
    }
    painter.sprite(sprite, at, look);
}

void draw_sprite_contoured(Painter& painter, Sprite sprite, Vec2 at, const Look& look,
                           Colour contour_colour) {
    Look rim = look;
    rim.tint = contour_colour;
    for (const Vec2 step : corners)
        painter.sprite(sprite, at + step, rim);
    painter.sprite(sprite, at, look);
}

void draw_sprite_borders(Painter& painter, const Sprites& sprites, Sprite sprite, Vec2 at) {
    // Taking the origin off `at` gives the picture's top-left corner.
    painter.rectangle(Rect::at(at - sprites.origin(sprite), sprites.size(sprite)), {.outline = 1});
    painter.circle(at, 5, {});
}

void draw_mask(Painter& painter, const Entity& entity, Colour colour) {
    painter.rectangle(entity.box(), {colour, 0.4});
}
