// A body's place, speeds and mass, and what pushes it.
#include "platform/physics/simulation.h"

namespace {

// For forces and impulses, which are not lengths in the scene and so don't go through `metres`.
constexpr auto plain = Physics::Simulation::plain;

} // namespace

// Only writes to the entity, unlike `teleport`, which moves the body too. Without a body it
// changes nothing, as both getters then read the entity.
void Body::place_owner() const {
    owner().position = position();
    owner().angle = -rotation();
}

Vec2 Body::position() const {
    return body ? simulation->to_scene(body->GetPosition()) : owner().position;
}

// The entity's angle runs the other way: an angle of 30 is a rotation of -30.
double Body::rotation() const {
    return body ? to_degrees(body->GetAngle()) : -owner().angle;
}

void Body::teleport(Vec2 position) {
    owner().position = position;
    if (!body)
        return;
    body->SetTransform(simulation->to_world(position), body->GetAngle());
    // The library doesn't wake a body that is placed anew; asleep, it would hang where it was put.
    body->SetAwake(true);
}

void Body::set_rotation(double rotation) {
    owner().angle = -rotation;
    if (!body)
        return;
    body->SetTransform(body->GetPosition(), float(to_radians(rotation)));
    body->SetAwake(true);
}

Vec2 Body::velocity() const {
    // The solver counts per second. At a rate of 60 and 20 pixels per metre, 3 m/s is 60 units per
    // second, or 1 per frame.
    return body ? simulation->units(body->GetLinearVelocity()) / simulation->rate : Vec2{};
}

void Body::set_velocity(Vec2 velocity) {
    if (body)
        body->SetLinearVelocity(simulation->metres(velocity * simulation->rate));
}

double Body::spin() const {
    return body ? to_degrees(body->GetAngularVelocity()) / simulation->rate : 0;
}

void Body::set_spin(double spin) {
    if (body)
        body->SetAngularVelocity(float(to_radians(spin * simulation->rate)));
}

double Body::mass() const {
    return body ? body->GetMass() : 0;
}

void Body::set_mass(double mass, Vec2 centre) {
    if (!body)
        return;
    // The library states inertia about the body's origin.
    const float about_centre = body->GetInertia() - body->GetMass() * body->GetLocalCenter().LengthSquared();
    // The old inertia about the centre is carried to the new centre. With 2 kg at 0.5 m and an
    // inertia of 1.5 about the origin, 1 is left about the centre; 4 kg at 1 m then need 1 + 4 * 1
    // = 5. Left at 0, the body doesn't turn under torque.
    b2MassData data{float(mass), simulation->metres(centre), 0};
    if (about_centre > 0)
        data.I = about_centre + data.mass * data.center.LengthSquared();
    body->SetMassData(&data);
}

void Body::set_damping(double linear, double angular) {
    if (!body)
        return;
    body->SetLinearDamping(float(linear));
    body->SetAngularDamping(float(angular));
}

// A change stops the spin and makes the library work out the mass from the fixtures again, so
// `set_mass` has to come later.
void Body::set_fixed_rotation(bool fixed) {
    if (body)
        body->SetFixedRotation(fixed);
}

void Body::set_sleeping_allowed(bool allowed) {
    if (body)
        body->SetSleepingAllowed(allowed);
}

void Body::set_bullet(bool bullet) {
    if (body)
        body->SetBullet(bullet);
}

void Body::make_kinematic() {
    if (body)
        body->SetType(b2_kinematicBody);
}

void Body::apply_force(Vec2 force, Vec2 point) {
    if (body)
        body->ApplyForce(plain(force), simulation->to_world(point), true);
}

// `-rotation()` is the entity's angle, so force and point turn with it. The point counts from the
// body's origin, not from its centre of mass.
void Body::apply_local_force(Vec2 force, Vec2 point) {
    apply_force(rotated(force, -rotation()), position() + rotated(point, -rotation()));
}

void Body::apply_impulse(Vec2 impulse, Vec2 point) {
    if (body)
        body->ApplyLinearImpulse(plain(impulse), simulation->to_world(point), true);
}
