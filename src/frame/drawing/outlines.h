// Outlines, contours and shadows made of shifted copies of a sprite, and two aids for developers.
#pragma once

#include "platform/graphics/painter.h"

class Entity;
class Sprites;

inline constexpr Paint shd_colf = Paint::flat;
inline constexpr Paint shd_desaturate = Paint::grey;

/// The entity's first frame, unturned, inside a white line `width` wide.
void draw_outline(Painter& painter, const Entity& entity, double width);
void draw_sprite_shadow(Painter& painter, Sprite sprite, Vec2 at, const Look& look, double shadow_alpha = 1);
void draw_sprite_contoured(Painter& painter, Sprite sprite, Vec2 at, const Look& look, Colour contour_colour);

/// The sprite's frame and its origin.
void draw_sprite_borders(Painter& painter, const Sprites& sprites, Sprite sprite, Vec2 at);
/// The entity's box.
void draw_mask(Painter& painter, const Entity& entity, Colour colour = colours::green);
