// A body's making and unmaking, its shapes, and what they meet. Its motion is in body_motion.cpp.
#include "platform/log.h"
#include "platform/physics/simulation.h"
#include "platform/runtime.h"
#include "platform/world/world.h"

#include <box2d/b2_distance.h>

namespace {

/// Shapes at rest are kept a little apart by the solver; this gap, in metres, still counts as touching.
constexpr float resting_gap = 4 * b2_linearSlop;

Polygon corners_of(const Rect& box) {
    return {{box.left, box.top}, {box.right, box.top}, {box.right, box.bottom}, {box.left, box.bottom}};
}

/// The library asserts on polygons that have no area to speak of.
bool has_area(const std::vector<b2Vec2>& corners) {
    // Twice the area of a triangle at the first corner, in square metres. Each pair is tried both
    // ways round, so the winding doesn't matter: legs of 0.05 and 0.04 at a right angle give 0.002
    // and pass, 0.02 and 0.04 give 0.0008 and don't. Corners in one line give 0.
    constexpr float least_doubled_area = 0.001f;
    for (const b2Vec2& second : corners)
        for (const b2Vec2& third : corners)
            if (b2Cross(second - corners[0], third - corners[0]) > least_doubled_area)
                return true;
    return false;
}

// Tries `moved` as if shifted by `offset`, in metres; only a copy of its transform changes. Ground
// counts from below as well, since a distance knows no sides.
bool shapes_touch(const b2Body& moved, b2Vec2 offset, const b2Fixture& other) {
    b2DistanceInput input;
    input.transformA = moved.GetTransform();
    input.transformA.p += offset;
    input.transformB = other.GetBody()->GetTransform();
    input.useRadii = true;
    // Circles, polygons and single edges have one child each, at index 0.
    input.proxyB.Set(other.GetShape(), 0);
    for (const b2Fixture* own = moved.GetFixtureList(); own; own = own->GetNext()) {
        input.proxyA.Set(own->GetShape(), 0);
        // Has to start empty for each pair, or the library would take it for the result of an
        // earlier call.
        b2SimplexCache cache{};
        b2DistanceOutput output;
        b2Distance(&output, &cache, &input);
        if (output.distance < resting_gap)
            return true;
    }
    return false;
}

// A coarse box to search in. It starts from the body's origin and so may be larger than the
// shapes; `shapes_touch` decides.
b2AABB reach_of(const b2Body& body, b2Vec2 offset) {
    b2AABB reach{body.GetPosition(), body.GetPosition()};
    for (const b2Fixture* fixture = body.GetFixtureList(); fixture; fixture = fixture->GetNext()) {
        b2AABB box;
        fixture->GetShape()->ComputeAABB(&box, body.GetTransform(), 0);
        reach.Combine(box);
    }
    return {reach.lowerBound + offset, reach.upperBound + offset};
}

} // namespace

// The library body holds this object's address, so it must not outlive the object.
Body::~Body() {
    clear();
}

void Body::add(const Fixture& fixture) {
    if (owner().removed())
        return;
    Physics& physics = owner().world().physics();
    if (!physics.simulation)
        physics.start({});
    simulation = physics.simulation.get();

    b2CircleShape circle;
    b2PolygonShape polygon;
    b2EdgeShape edge;
    // Points at one of the three shapes above, or stays null when the shape is refused.
    // `CreateFixture` clones the shape, so they may end with this call.
    b2FixtureDef definition;
    if (const Circle* round = std::get_if<Circle>(&fixture.shape)) {
        circle.m_radius = simulation->metres(round->radius);
        circle.m_p = simulation->metres(round->centre);
        definition.shape = round->radius > 0 ? &circle : nullptr;
    } else if (const Surface* surface = std::get_if<Surface>(&fixture.shape)) {
        const auto [from, to, before] = *surface;
        // The points go in order of travel, with a neighbour at either end to smooth the seams.
        // The one after is taken to lie straight ahead: for a stretch from (0, 0) to (10, 0) it is
        // (20, 0).
        edge.SetOneSided(simulation->metres(before), simulation->metres(from), simulation->metres(to),
                         simulation->metres(to + (to - from)));
        definition.shape = from != to ? &edge : nullptr;
    } else {
        const Rect* box = std::get_if<Rect>(&fixture.shape);
        std::vector<b2Vec2> corners;
        for (const Vec2 corner : box ? corners_of(*box) : std::get<Polygon>(fixture.shape))
            corners.push_back(simulation->metres(corner));
        if (corners.size() <= b2_maxPolygonVertices && has_area(corners)) {
            polygon.Set(corners.data(), int(corners.size()));
            definition.shape = &polygon;
        }
    }
    // Comes before the body is made, so that a refused first shape leaves no body without
    // fixtures.
    if (!definition.shape) {
        owner().runtime().log().debug("a fixture without area was left out");
        return;
    }

    if (!body) {
        b2BodyDef placed;
        placed.position = simulation->to_world(owner().position);
        placed.angle = float(to_radians(-owner().angle));
        placed.enabled = switched_on && owner().active();
        placed.userData.pointer = reinterpret_cast<std::uintptr_t>(this);
        body = simulation->world.CreateBody(&placed);
    }
    // A new body is static until a fixture with density makes it dynamic. A later one of density 0
    // doesn't undo that, and a kinematic body stays kinematic.
    if (fixture.density > 0 && body->GetType() == b2_staticBody)
        body->SetType(b2_dynamicBody);
    definition.density = float(fixture.density);
    definition.friction = float(fixture.friction);
    definition.restitution = float(fixture.restitution);
    definition.filter.groupIndex = std::int16_t(fixture.group);
    definition.isSensor = fixture.sensor;
    body->CreateFixture(&definition);
}

// The links and the switch are kept, so a later `add` makes a new body that meets the same others.
void Body::clear() {
    if (!body)
        return;
    simulation->forget(*this);
    simulation->world.DestroyBody(body);
    body = nullptr;
}

void Body::set_enabled(bool enabled) {
    // Kept even when there is no body yet, because `add` reads it when it makes one.
    switched_on = enabled;
    on_owner_changed();
}

void Body::on_owner_changed() {
    if (owner().removed())
        clear();
    else if (body)
        body->SetEnabled(switched_on && owner().active());
}

void Body::add_link(Link link) {
    links.push_back(std::move(link));
    // The library keeps its verdict on pairs it already knows; this has them judged again with the
    // new link.
    for (b2Fixture* fixture = body ? body->GetFixtureList() : nullptr; fixture; fixture = fixture->GetNext())
        fixture->Refilter();
}

// Asks in one direction only: the other body's links to this one are not looked at.
bool Body::is_linked_to(const Body& other) const {
    return std::ranges::any_of(links, [&](const Link& link) { return link.test(other.owner()); });
}

bool Body::overlaps(const Body& other, Vec2 offset) const {
    if (!body || !other.body)
        return false;
    // Goes by the fixtures themselves, so bodies that are switched off are compared too.
    for (const b2Fixture* fixture = other.body->GetFixtureList(); fixture; fixture = fixture->GetNext())
        if (shapes_touch(*body, simulation->metres(offset), *fixture))
            return true;
    return false;
}

bool Body::overlaps(const Rect& area) const {
    if (!body || area.width() <= 0 || area.height() <= 0)
        return false;
    std::vector<b2Vec2> corners;
    for (const Vec2 corner : corners_of(area))
        corners.push_back(simulation->to_world(corner));
    b2PolygonShape box;
    box.Set(corners.data(), int(corners.size()));
    b2DistanceInput input;
    input.transformA = body->GetTransform();
    // The corners are in world coordinates already.
    input.transformB.SetIdentity();
    input.useRadii = true;
    input.proxyB.Set(&box, 0);
    for (const b2Fixture* own = body->GetFixtureList(); own; own = own->GetNext()) {
        input.proxyA.Set(own->GetShape(), 0);
        b2SimplexCache cache{};
        b2DistanceOutput output;
        b2Distance(&output, &cache, &input);
        // No resting gap is granted here. The library reports overlapping shapes as 0 apart, not
        // as a negative distance.
        if (output.distance <= 0)
            return true;
    }
    return false;
}

Entity* Body::find_overlap(Vec2 offset, TypeTest test) const {
    struct Search : b2QueryCallback {
        // A local struct can't use the variables of the function around it, so the test is handed
        // in.
        std::function<bool(b2Fixture&)> accepts;
        Entity* found = nullptr;

        bool ReportFixture(b2Fixture* fixture) override {
            if (accepts(*fixture))
                found = &Physics::Simulation::body_of(fixture->GetBody()).owner();
            // False ends the query: the result is the first match in the tree's order, not the
            // nearest.
            return !found;
        }
    } search;

    if (!body)
        return nullptr;
    const b2Vec2 shift = simulation->metres(offset);
    search.accepts = [&](b2Fixture& other) {
        // The body's own fixtures lie in the searched box and must be passed over. The type test
        // comes before the costlier distance.
        return other.GetBody() != body && test(Physics::Simulation::body_of(other.GetBody()).owner()) &&
               shapes_touch(*body, shift, other);
    };
    // Bodies that are switched off have no place in the library's tree, so they are not found.
    simulation->world.QueryAABB(&search, reach_of(*body, shift));
    return search.found;
}
