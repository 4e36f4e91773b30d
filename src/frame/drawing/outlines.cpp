#include "frame/drawing/outlines.h"

#include "platform/world/entity.h"

namespace {

constexpr Vec2 corners[] = {{1, 1}, {1, -1}, {-1, 1}, {-1, -1}};
constexpr Vec2 sides[] = {{-1, 0}, {1, 0}, {0, 1}, {0, -1}};

} // namespace

void draw_outline(Painter& painter, const Entity& entity, double width) {
    for (const std::span<const Vec2> neighbours : {std::span(corners), std::span(sides)})
        for (const Vec2 step : neighbours)
            painter.sprite(entity.sprite(), entity.position + step * width,
                           {.scale = entity.scale, .paint = shd_colf});
    painter.sprite(entity.sprite(), entity.position, {.scale = entity.scale});
}

void draw_sprite_contoured(Painter& painter, Sprite sprite, Vec2 at, const Look& look, Colour contour) {
    Look rim = look;
    rim.tint = contour;
    for (const Vec2 step : corners)
        painter.sprite(sprite, at + step, rim);
    painter.sprite(sprite, at, look);
}
