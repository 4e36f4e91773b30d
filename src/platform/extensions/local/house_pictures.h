// What the house advertisements look like. All measures are display pixels.
#pragma once

#include "platform/math/geometry.h"

class Painter;

void draw_house_banner(Painter& painter, const Rect& area);
void draw_house_card(Painter& painter, Vec2 display);
/// Where a touch closes the card.
Rect house_card_close_box(Vec2 display);
