// The film of water on a rinsed vehicle, less what has been wiped off.
#pragma once

#include "platform/graphics/canvas.h"

class Entity;
class Painter;

class WetLook {
public:
    static constexpr double wipe_radius = 40;

    /// `area` is the part of the scene that may get wet.
    WetLook(Graphics& graphics, const Rect& area) : area(area), mask_surf(graphics, area.size()) {}

    void wipe(Painter& painter, Vec2 from, Vec2 to);
    /// Draws the entity's sprite as it looks under running water.
    void draw(Painter& painter, const Entity& shape);

private:
    Rect area;
    Canvas mask_surf;
    // The shader's samplers and time (u_distort_tex, u_mask, u_time) are bound by name as it draws.
    double time = 0;
};
