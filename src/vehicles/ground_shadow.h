// The soft shadow that a standing vehicle casts.
#pragma once

class Entity;
class Painter;

/// Draws it under the vehicle's box, unless the skeleton has a shadow of its own and is `shown`.
void draw_ground_shadow(Painter& painter, const Entity& vehicle, bool shown = true);
