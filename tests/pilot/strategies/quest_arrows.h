// How the model child draws a quest's arrow, the same in every quest on the shared arrow.
#pragma once

#include "platform/math/geometry.h"

class Child;
class ChoiceArrow;

/// From the source to the target, the finger going on past the target since the head stays short of it;
/// on the lowest level every other choice is made by two taps. While a tap has chosen the source, a tap
/// on the target.
void draw_quest_arrow(Child& child, const ChoiceArrow& arrow, Vec2 from, Vec2 to);
