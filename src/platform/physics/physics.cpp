/*
 * Runs a Box2D world from `start` to `stop` and tells bodies what they touched. `Physics` forwards
 * to a `Simulation` while there is one; without it a step does nothing and only the frame rate is
 * remembered. A step runs the solver's sub-steps, noting touching pairs after each, then places
 * the owners, and only then calls the handlers. The pairs wait in `touches`, where `forget` blanks
 * those of a body that leaves.
 */
#include "platform/physics/physics.h"

#include "platform/physics/joint.h"
#include "platform/physics/simulation.h"

Physics::Physics() = default;
Physics::~Physics() = default;

void Physics::start(const PhysicsSettings& settings) {
    simulation = std::make_unique<Simulation>(settings);
    simulation->rate = rate;
}

void Physics::stop() {
    simulation.reset();
}

void Physics::set_sub_steps(int sub_steps) {
    // Raised to at least 1 here, for `step` divides by it.
    if (simulation)
        simulation->settings.sub_steps = std::max(1, sub_steps);
}

void Physics::set_frame_rate(Frames frame_rate) {
    rate = frame_rate;
    if (simulation)
        simulation->rate = rate;
}

void Physics::centre_on(Vec2 point) {
    if (!simulation)
        return;
    const b2Vec2 shift = simulation->to_world(point);
    simulation->world.ShiftOrigin(shift);
    // `ShiftOrigin` moves the bodies back by as much as the origin goes forward, so `to_scene`
    // gives the same points. At 50 pixels a metre, centring on x 1000 takes a body from 22 m to 2
    // m, and 1000 + 2 * 50 is still 1100.
    simulation->origin += simulation->units(shift);
}

int Physics::body_count() const {
    return simulation ? simulation->world.GetBodyCount() : 0;
}

void Physics::step() {
    if (simulation)
        simulation->step();
}

Physics::Simulation::Simulation(const PhysicsSettings& settings)
    : settings(settings), world(plain(settings.gravity)) {
    // Forces last through all sub-steps of a frame; `step` clears them afterwards.
    world.SetAutoClearForces(false);
    world.SetContactFilter(this);
    world.SetDestructionListener(this);
}

Physics::Simulation::~Simulation() {
    // `clear` has to take the body out of the world, or the head of the list would stay the same
    // and the loop would not end.
    while (b2Body* body = world.GetBodyList())
        body_of(body).clear();
}

bool Physics::Simulation::ShouldCollide(b2Fixture* a, b2Fixture* b) {
    const int group = a->GetFilterData().groupIndex;
    // A shared group other than 0 decides alone: positive collides, negative does not. Otherwise a
    // link from either body is enough.
    if (group != 0 && group == b->GetFilterData().groupIndex)
        return group > 0;
    const Body& first = body_of(a->GetBody());
    const Body& second = body_of(b->GetBody());
    return first.is_linked_to(second) || second.is_linked_to(first);
}

void Physics::Simulation::SayGoodbye(b2Joint* joint) {
    // Box2D calls this when it frees a joint along with its body; the owner must not keep the dead
    // pointer.
    reinterpret_cast<Joint*>(joint->GetUserData().pointer)->joint = nullptr;
}

void Physics::Simulation::step() {
    const float duration = 1.0f / float(rate * settings.sub_steps);
    for (int sub_step = 0; sub_step < settings.sub_steps; ++sub_step) {
        world.Step(duration, settings.iterations, settings.iterations);
        // Noted after each sub-step, so that a touch gone by the frame's end is still told.
        note_touches();
    }
    world.ClearForces();

    for (b2Body* body = world.GetBodyList(); body; body = body->GetNext())
        if (body->IsEnabled() && body->GetType() != b2_staticBody)
            body_of(body).place_owner();

    for (const Touch& touch : touches) {
        tell(touch.a, touch.b, touch.contact);
        tell(touch.b, touch.a, touch.contact);
    }
    touches.clear();
}

void Physics::Simulation::note_touches() {
    const auto listens = [](const Body& body, const Body& other) {
        return std::ranges::any_of(
            body.links, [&](const Body::Link& link) { return link.handler && link.test(other.owner()); });
    };
    for (b2Contact* contact = world.GetContactList(); contact; contact = contact->GetNext()) {
        if (!contact->IsTouching())
            continue;
        Body* a = &body_of(contact->GetFixtureA()->GetBody());
        Body* b = &body_of(contact->GetFixtureB()->GetBody());
        const auto same_pair = [a, b](const Touch& touch) {
            return (touch.a == a && touch.b == b) || (touch.a == b && touch.b == a);
        };
        // A pair is noted once a frame, with the contact found first, however many fixtures or
        // sub-steps touch.
        if ((!listens(*a, *b) && !listens(*b, *a)) || std::ranges::any_of(touches, same_pair))
            continue;

        // A sensor's contact has no points.
        Contact told{mix(a->position(), b->position(), 0.5), {}};
        if (const int count = contact->GetManifold()->pointCount; count > 0) {
            b2WorldManifold manifold;
            contact->GetWorldManifold(&manifold);
            for (int index = 0; index < count; ++index)
                told.points.push_back(to_scene(manifold.points[index]));
            told.point = told.points.front();
        }
        touches.push_back({a, b, std::move(told)});
    }
}

// The pointers are those of `touches`, which a handler's removals empty through `forget`.
void Physics::Simulation::tell(Body* const& body, Body* const& other, const Contact& contact) {
    for (std::size_t index = 0; body && other && index < body->links.size(); ++index) {
        // A copy, for the handler may change the list that holds the link.
        const Body::Link link = body->links[index];
        if (link.handler && body->owner().active() && body->enabled() && other->enabled() &&
            link.test(other->owner()))
            link.handler(other->owner(), contact);
    }
}

void Physics::Simulation::forget(const Body& body) {
    // Blanked and not erased, for `step` may be in the middle of the list.
    for (Touch& touch : touches)
        if (touch.a == &body || touch.b == &body)
            touch.a = touch.b = nullptr;
}
