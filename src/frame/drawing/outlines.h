// Outlines and contours made of shifted copies of a sprite.
#pragma once

#include "platform/graphics/painter.h"

class Entity;

inline constexpr Paint shd_colf = Paint::flat;
inline constexpr Paint shd_desaturate = Paint::grey;

/// The entity's first frame, unturned, inside a white line `width` wide.
void draw_outline(Painter& painter, const Entity& entity, double width);
void draw_sprite_contoured(Painter& painter, Sprite sprite, Vec2 at, const Look& look, Colour contour);
