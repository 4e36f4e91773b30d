// A joint between two bodies, which lasts as long as this object and both of them.
#pragma once

#include "platform/physics/body.h"

class b2Joint;
struct b2JointDef;

/// Turns the second body against the first, clockwise at a positive speed.
struct Motor {
    bool on = false;
    double speed = 0; ///< radians per second
    double max_torque = 0;
};

struct Spring {
    double frequency = 0; ///< in hertz; 0 is rigid
    double damping_ratio = 0;
};

/// Of the second body's rotation against the first, from how they stand when joined.
struct AngleLimits {
    double lower = 0;
    double upper = 0;
};

/// Anchors are points of the scene. Joined bodies do not meet each other. A joint with a body that
/// does not exist is empty, and ignores what it is told.
class Joint {
public:
    Joint() = default;
    Joint(Joint&& other) noexcept { *this = std::move(other); }
    Joint& operator=(Joint&& other) noexcept;
    ~Joint();

    /// The wheel turns freely about `anchor`, and rides a spring along `axis`.
    static Joint wheel(Body& hull, Body& wheel, Vec2 anchor, Vec2 axis, Spring spring, Motor motor);
    static Joint revolute(Body& first, Body& second, Vec2 anchor, std::optional<AngleLimits> limits = {},
                          Motor motor = {});
    /// Keeps the anchors as far apart as they are now.
    static Joint distance(Body& first, Body& second, Vec2 first_anchor, Vec2 second_anchor,
                          Spring spring = {});

    /// Lets the anchors come as close as they like, and never get further apart than `longest`.
    static Joint rope(Body& first, Body& second, Vec2 first_anchor, Vec2 second_anchor, double longest);

    explicit operator bool() const { return joint != nullptr; }

    // Wheel and revolute joints.
    Motor motor() const;
    void set_motor(const Motor& motor);
    void switch_motor(bool on);
    void set_motor_speed(double speed);
    // Revolute joints.
    double angle() const;
    void set_limits(std::optional<AngleLimits> limits);
    // Rope joints.
    void set_longest(double longest);

private:
    friend struct Physics::Simulation;

    Joint(Body& body, const b2JointDef& definition);
    void adopt(b2Joint* adopted);

    b2Joint* joint = nullptr;
};
