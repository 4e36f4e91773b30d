// What part of the scene the display shows.
#pragma once

#include "platform/math/geometry.h"

struct Camera {
    Vec2 corner;
    Vec2 size{1024, 575};
    /// The extent of the overlay's coordinates, which cover the same pixels as the view.
    Vec2 overlay_size{1024, 575};

    Rect view() const { return Rect::at(corner, size); }

    /// The pixels that show the view: centred, as many as keep its shape.
    Rect viewport(Vec2 display) const {
        return Rect::around(display / 2, size * std::min(display.x / size.x, display.y / size.y));
    }
    Vec2 to_display(Vec2 point, Vec2 display) const {
        const Rect pixels = viewport(display);
        return pixels.corner() + (point - corner) * (pixels.width() / size.x);
    }
    Vec2 to_scene(Vec2 pixel, Vec2 display) const {
        const Rect pixels = viewport(display);
        return corner + (pixel - pixels.corner()) * (size.x / pixels.width());
    }
    Vec2 to_overlay(Vec2 point) const {
        return scaled(point - corner, {overlay_size.x / size.x, overlay_size.y / size.y});
    }
};
