/*
 * Makes the solver's joints and steers them through `Joint`, which owns at most one. Each maker
 * returns an empty `Joint` unless both bodies exist; otherwise it fills a library definition and
 * passes it to the private constructor. Taking over a joint and giving one up both go through
 * `adopt`, so that it has one owner at a time. Later calls look at the joint's type first, and do
 * nothing on an empty `Joint` or one of the wrong kind.
 */
#include "platform/physics/joint.h"

#include "platform/physics/simulation.h"

#include <utility>

namespace {

// The cast itself checks nothing, so `type` has to be the one that belongs to `Kind`.
template <class Kind>
Kind* as(b2Joint* joint, b2JointType type) {
    return joint && joint->GetType() == type ? static_cast<Kind*>(joint) : nullptr;
}

/// Wheel and revolute joints have the same motor, but no common base for it.
template <class Action>
void with_motor(b2Joint* joint, Action action) {
    if (auto* wheel = as<b2WheelJoint>(joint, e_wheelJoint))
        action(*wheel);
    else if (auto* revolute = as<b2RevoluteJoint>(joint, e_revoluteJoint))
        action(*revolute);
}

// Needs the definition's bodies, so it comes after `Initialize`. Stiffness follows from their
// masses at that moment: two of 2 kg act as 1 kg, which at 1 Hz takes about 39.5 N/m. A later
// change of mass doesn't alter it.
template <class Definition>
void set_spring(Definition& definition, Spring spring) {
    b2LinearStiffness(definition.stiffness, definition.damping, float(spring.frequency),
                      float(spring.damping_ratio), definition.bodyA, definition.bodyB);
}

} // namespace

Joint::Joint(Body& body, const b2JointDef& definition) {
    adopt(body.simulation->world.CreateJoint(&definition));
}

Joint& Joint::operator=(Joint&& other) noexcept {
    // The other is emptied first, so its destructor won't destroy the joint. Moved onto itself, a
    // `Joint` finds nothing to destroy and takes its own joint back.
    adopt(std::exchange(other.joint, nullptr));
    return *this;
}

Joint::~Joint() {
    adopt(nullptr);
}

void Joint::adopt(b2Joint* adopted) {
    if (joint)
        joint->GetBodyA()->GetWorld()->DestroyJoint(joint);
    joint = adopted;
    // Written anew at each move, since the owner's address changes.
    if (joint)
        joint->GetUserData().pointer = reinterpret_cast<std::uintptr_t>(this);
}

Joint Joint::wheel(Body& hull, Body& wheel, Vec2 anchor, Vec2 axis, Spring spring, Motor motor) {
    if (!hull.body || !wheel.body)
        return {};
    b2WheelJointDef definition;
    definition.Initialize(hull.body, wheel.body, hull.simulation->to_world(anchor),
                          Physics::Simulation::plain(axis));
    set_spring(definition, spring);
    // Without a spring nothing would hold the wheel along the axis. The definition's limits are
    // both 0 by default, so switching them on pins it to the anchor.
    definition.enableLimit = spring.frequency == 0;
    Joint made(hull, definition);
    made.set_motor(motor);
    return made;
}

Joint Joint::revolute(Body& first, Body& second, Vec2 anchor, std::optional<AngleLimits> limits,
                      Motor motor) {
    if (!first.body || !second.body)
        return {};
    b2RevoluteJointDef definition;
    definition.Initialize(first.body, second.body, first.simulation->to_world(anchor));
    Joint made(first, definition);
    made.set_limits(limits);
    made.set_motor(motor);
    return made;
}

Joint Joint::distance(Body& first, Body& second, Vec2 first_anchor, Vec2 second_anchor, Spring spring) {
    if (!first.body || !second.body)
        return {};
    b2DistanceJointDef definition;
    definition.Initialize(first.body, second.body, first.simulation->to_world(first_anchor),
                          first.simulation->to_world(second_anchor));
    // `Initialize` sets both limits to the present length, which makes a rigid rod. For a spring
    // they are opened wide, or it could not give.
    if (spring.frequency > 0) {
        set_spring(definition, spring);
        definition.minLength = 0;
        definition.maxLength = b2_maxFloat;
    }
    return {first, definition};
}

Joint Joint::rope(Body& first, Body& second, Vec2 first_anchor, Vec2 second_anchor, double longest) {
    if (!first.body || !second.body)
        return {};
    b2DistanceJointDef definition;
    definition.Initialize(first.body, second.body, first.simulation->to_world(first_anchor),
                          first.simulation->to_world(second_anchor));
    // With no stiffness, only the limits hold.
    definition.stiffness = 0;
    definition.minLength = 0;
    // Kept above 0, so that the upper limit stays greater than the lower; `set_longest` knows a
    // rope by that.
    definition.maxLength = std::max(first.simulation->metres(longest), b2_linearSlop);
    return {first, definition};
}

// An empty joint, or one without a motor, reads as a motor that is off.
Motor Joint::motor() const {
    Motor motor;
    with_motor(joint, [&](const auto& driven) {
        motor = {driven.IsMotorEnabled(), driven.GetMotorSpeed(), driven.GetMaxMotorTorque()};
    });
    return motor;
}

void Joint::set_motor(const Motor& motor) {
    switch_motor(motor.on);
    set_motor_speed(motor.speed);
    with_motor(joint, [&](auto& driven) { driven.SetMaxMotorTorque(float(motor.max_torque)); });
}

void Joint::switch_motor(bool on) {
    with_motor(joint, [on](auto& driven) { driven.EnableMotor(on); });
}

void Joint::set_motor_speed(double speed) {
    with_motor(joint, [speed](auto& driven) { driven.SetMotorSpeed(float(speed)); });
}

double Joint::angle() const {
    const auto* revolute = as<b2RevoluteJoint>(joint, e_revoluteJoint);
    return revolute ? to_degrees(revolute->GetJointAngle()) : 0;
}

void Joint::set_limits(std::optional<AngleLimits> limits) {
    auto* revolute = as<b2RevoluteJoint>(joint, e_revoluteJoint);
    if (!revolute)
        return;
    // Without limits the joint turns freely again, whatever was set before.
    revolute->EnableLimit(limits.has_value());
    if (limits) {
        // The library insists on lower before upper, so 30 and -30 become -30 to 30.
        const auto [lower, upper] = std::minmax(limits->lower, limits->upper);
        revolute->SetLimits(float(to_radians(lower)), float(to_radians(upper)));
    }
}

void Joint::set_longest(double longest) {
    auto* rope = as<b2DistanceJoint>(joint, e_distanceJoint);
    // A rod keeps one length, and a spring has no limit of its own.
    if (!rope || rope->GetStiffness() > 0 || rope->GetMinLength() >= rope->GetMaxLength())
        return;
    // A `Joint` keeps no simulation of its own, so the scale comes from its first body.
    rope->SetMaxLength(
        std::max(Physics::Simulation::body_of(rope->GetBodyA()).simulation->metres(longest), b2_linearSlop));
}
