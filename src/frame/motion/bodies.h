// Two setters for things that may have a rigid body.
#pragma once

#include "platform/physics/body.h"

/// Turns the body's entity to a counter-clockwise angle, whether or not the body exists yet.
inline void set_angle(Body& body, double angle) {
    if (body.exists())
        body.set_rotation(-angle);
    else
        body.owner().angle = angle;
}

/// Gives it the speed that reaches `point` in one frame.
inline void move_phy_to_point(Body& body, Vec2 point) {
    body.set_velocity(point - body.position());
}
