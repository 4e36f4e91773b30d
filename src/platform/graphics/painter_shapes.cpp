// The painter's plain shapes. Their edges fade out over one pixel, which makes them smooth.
#include "platform/graphics/painter.h"

#include "platform/graphics/renderer.h"

namespace {

/// A point of a convex shape's edge, and the move that takes the edge one unit outwards there.
struct EdgePoint {
    Vec2 position;
    Vec2 outwards;
};
using Edge = std::vector<EdgePoint>;

/// Enough straight pieces to stay within about a tenth of a pixel of the curve.
int steps_per_quarter(double radius_in_pixels) {
    return int(std::clamp(std::ceil(1.7 * std::sqrt(radius_in_pixels)), 2.0, 48.0));
}

/// A box whose corners are quarters of an ellipse with these radii, which are above 0.
Edge rounded_edge(const Rect& box, Vec2 radii, double pixels_per_unit) {
    const int steps = steps_per_quarter(std::max(radii.x, radii.y) * pixels_per_unit);
    const Vec2 reach = box.size() / 2 - radii;
    Edge edge;
    double start = 0;
    for (const Vec2 side : {Vec2{1, -1}, Vec2{-1, -1}, Vec2{-1, 1}, Vec2{1, 1}}) {
        for (int step = 0; step <= steps; ++step) {
            const Vec2 heading = polar(1, start + 90.0 * step / steps);
            const Vec2 normal = scaled(heading, {radii.y, radii.x});
            edge.push_back(
                {box.centre() + scaled(reach, side) + scaled(heading, radii), normal / length(normal)});
        }
        start += 90;
    }
    return edge;
}

/// A box with sharp corners, whose width lies along the unit vector `along`.
Edge square_edge(Vec2 centre, Vec2 size, Vec2 along) {
    const Axes axes{centre, along, {-along.y, along.x}};
    Edge edge;
    for (const Vec2 side : {Vec2{1, -1}, Vec2{-1, -1}, Vec2{-1, 1}, Vec2{1, 1}})
        edge.push_back({axes.apply(scaled(size / 2, side)), axes.turn(side)});
    return edge;
}

/// The edge moved outwards, in one colour.
struct Ring {
    double offset;
    Ink ink;

    Corner at(const EdgePoint& point) const {
        return corner_at(point.position + point.outwards * offset, {}, ink);
    }
};

void draw_band(Renderer& renderer, const Edge& edge, const Ring& inner, const Ring& outer) {
    const EdgePoint* previous = &edge.back();
    for (const EdgePoint& point : edge) {
        renderer.draw({inner.at(*previous), outer.at(*previous), inner.at(point), outer.at(point)});
        previous = &point;
    }
}

void draw_inside(Renderer& renderer, const Edge& edge, const Ring& ring) {
    for (std::size_t low = 0, high = edge.size() - 1; low + 1 < high; ++low, --high)
        renderer.draw(
            {ring.at(edge[low]), ring.at(edge[high]), ring.at(edge[low + 1]), ring.at(edge[high - 1])});
}

/// `thickness` is that of the shape where it is thinnest.
void draw_shape(Renderer& renderer, const Edge& edge, double thickness, const Pen& pen) {
    const double pixel = 1 / renderer.pixels_per_unit();
    const bool hollow = pen.outline > 0 && pen.outline + pixel < thickness;
    const double width = hollow ? pen.outline : thickness + pen.outline;
    // What is thinner than a pixel is drawn fainter instead.
    const Ink ink = renderer.ink(pen.colour, std::min(pen.alpha, 1.0) * std::min(width / pixel, 1.0));
    const Ink nothing = renderer.ink(pen.colour, 0);
    const Ring solid{pen.outline / 2 - std::min(pixel, width) / 2, ink};
    draw_band(renderer, edge, solid, {solid.offset + pixel, nothing});
    if (!hollow)
        return draw_inside(renderer, edge, solid);
    draw_band(renderer, edge, {-solid.offset, ink}, solid);
    draw_band(renderer, edge, {-solid.offset - pixel, nothing}, {-solid.offset, ink});
}

Rect upright(const Rect& area) {
    return Rect::between(area.corner(), {area.right, area.bottom});
}

double thickness_of(const Rect& box) {
    return std::min(box.width(), box.height());
}

void draw_rounded(Renderer& renderer, const Rect& box, Vec2 radii, const Pen& pen) {
    if (renderer.fills_pixels() && thickness_of(box) > 0 &&
        box.grown(pen.outline + 1).overlaps(renderer.view()))
        draw_shape(renderer, rounded_edge(box, radii, renderer.pixels_per_unit()), thickness_of(box), pen);
}

} // namespace

void Painter::rectangle(const Rect& area, const Pen& pen) {
    if (!fills_pixels() || pen.alpha <= 0)
        return;
    const Rect box = upright(area);
    if (pen.outline > 0)
        return draw_shape(renderer, square_edge(box.centre(), box.size(), {1, 0}), thickness_of(box), pen);
    // Hard edges, so that boxes side by side show no seam.
    const Ink ink = renderer.ink(pen.colour, pen.alpha);
    renderer.draw({corner_at({box.left, box.top}, {}, ink), corner_at({box.right, box.top}, {}, ink),
                   corner_at({box.left, box.bottom}, {}, ink), corner_at({box.right, box.bottom}, {}, ink)});
}

void Painter::rounded_rectangle(const Rect& area, double radius, const Pen& pen) {
    const Rect box = upright(area);
    if (radius > 0)
        draw_rounded(renderer, box, uniform(std::min(radius, thickness_of(box) / 2)), pen);
    else
        rectangle(box, pen);
}

void Painter::ellipse(const Rect& area, const Pen& pen) {
    const Rect box = upright(area);
    draw_rounded(renderer, box, box.size() / 2, pen);
}

void Painter::circle(Vec2 centre, double radius, const Pen& pen) {
    if (radius > 0)
        ellipse(Rect::around(centre, uniform(2 * radius)), pen);
}

void Painter::line(Vec2 from, Vec2 to, double width, const Pen& pen) {
    const double reach = distance(from, to);
    if (fills_pixels() && reach > 0 && width > 0)
        draw_shape(renderer, square_edge(mix(from, to, 0.5), {reach, width}, (to - from) / reach),
                   std::min(reach, width), pen);
}
