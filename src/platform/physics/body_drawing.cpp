// A body's shapes as the solver sees them.
#include "platform/graphics/painter.h"
#include "platform/physics/simulation.h"

// Without a body the fixture list is null and the loop never runs, so the lambdas below may use
// `simulation` and `body` unchecked.
void Body::draw_shapes(Painter& painter) const {
    constexpr double width = 2;
    const Colour colour = enabled() ? colours::red : colours::grey;
    const auto placed = [this](b2Vec2 local) { return simulation->to_scene(body->GetWorldPoint(local)); };
    const auto side = [&](b2Vec2 from, b2Vec2 to) {
        painter.line(placed(from), placed(to), width, {colour});
    };

    for (const b2Fixture* fixture = body ? body->GetFixtureList() : nullptr; fixture;
         fixture = fixture->GetNext()) {
        if (fixture->GetType() == b2Shape::e_circle) {
            const auto& circle = *static_cast<const b2CircleShape*>(fixture->GetShape());
            // The centre goes through the body's transform, but the radius is only a length and
            // needs just the scale.
            painter.circle(placed(circle.m_p), circle.m_radius * simulation->settings.pixels_per_metre,
                           {.colour = colour, .outline = width});
        } else if (fixture->GetType() == b2Shape::e_edge) {
            const auto& edge = *static_cast<const b2EdgeShape*>(fixture->GetShape());
            side(edge.m_vertex1, edge.m_vertex2);
        } else {
            // The cast relies on `Body::add`, which makes circles, edges and polygons and no other
            // shape.
            const auto& polygon = *static_cast<const b2PolygonShape*>(fixture->GetShape());
            // The remainder closes the outline: with 4 corners, the last side runs from corner 3
            // back to corner 0.
            for (int corner = 0; corner < polygon.m_count; ++corner)
                side(polygon.m_vertices[corner], polygon.m_vertices[(corner + 1) % polygon.m_count]);
        }
    }
}
