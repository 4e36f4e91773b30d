// What part of the scene the display shows.
#pragma once

#include "platform/math/geometry.h"

/// The edges of the view that a control is placed from, across and down; a middle keeps to neither.
struct Edges {
    enum class Across { left, middle, right } across = Across::right;
    enum class Down { top, middle, bottom } down = Down::top;
};

struct Camera {
    Vec2 corner;
    Vec2 size{1024, 575};
    /// The extent of the overlay's coordinates, which cover the same pixels as the view.
    Vec2 overlay_size{1024, 575};
    /// Set by a fit that lays the scene out on the display's own shape. Should the display take another shape
    /// while the scene plays, as a window does when resized, the scene goes on being drawn past the view's
    /// edges at the view's scale, so that the whole display shows it.
    bool drawn_past_view = false;

    Rect view() const { return Rect::at(corner, size); }

    /// The pixels that show the view: centred, as many as keep its shape.
    Rect viewport(Vec2 display) const {
        return Rect::around(display / 2, size * std::min(display.x / size.x, display.y / size.y));
    }
    /// True where the display has taken another shape than the view's since the fit, and the scene is drawn
    /// past the view. Within half a pixel the view fills the display already.
    bool shows_past_view(Vec2 display) const {
        const Rect pixels = viewport(display);
        return drawn_past_view && (pixels.width() < display.x - 0.5 || pixels.height() < display.y - 0.5);
    }
    /// The part of the scene that the display shows: the view, or all that the display's pixels cover at its
    /// scale where the scene is drawn past it.
    Rect shown(Vec2 display) const {
        if (!shows_past_view(display))
            return view();
        const Rect pixels = viewport(display);
        const double units = size.x / pixels.width();
        return Rect::at(corner - pixels.corner() * units, display * units);
    }
    /// How far those edges of what the display shows stand from the view's: nothing while the view fills
    /// the display.
    Vec2 shift_of(Edges edges, Vec2 display) const {
        const Rect seen = shown(display);
        const Rect laid_out = view();
        Vec2 shift;
        if (edges.across == Edges::Across::left)
            shift.x = seen.left - laid_out.left;
        else if (edges.across == Edges::Across::right)
            shift.x = seen.right - laid_out.right;
        if (edges.down == Edges::Down::top)
            shift.y = seen.top - laid_out.top;
        else if (edges.down == Edges::Down::bottom)
            shift.y = seen.bottom - laid_out.bottom;
        return shift;
    }
    /// The pixels that `shown` is drawn on.
    Rect shown_pixels(Vec2 display) const {
        return shows_past_view(display) ? Rect::at({}, display) : viewport(display);
    }
    Vec2 to_display(Vec2 point, Vec2 display) const {
        const Rect pixels = viewport(display);
        return pixels.corner() + (point - corner) * (pixels.width() / size.x);
    }
    Vec2 to_scene(Vec2 pixel, Vec2 display) const {
        const Rect pixels = viewport(display);
        return corner + (pixel - pixels.corner()) * (size.x / pixels.width());
    }
    /// What the display shows in the overlay's coordinates: the overlay, or more past its edges where the
    /// scene is drawn past the view, so that a control kept to the shown area's edges is drawn there.
    Rect overlay_shown(Vec2 display) const {
        if (!shows_past_view(display))
            return Rect::at({}, overlay_size);
        const Rect seen = shown(display);
        return Rect::between(to_overlay(seen.corner()), to_overlay({seen.right, seen.bottom}));
    }
    Vec2 to_overlay(Vec2 point) const {
        return scaled(point - corner, {overlay_size.x / size.x, overlay_size.y / size.y});
    }
};
