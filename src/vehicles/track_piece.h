// The base of whatever counts as ground under a wheel.
#pragma once

#include "frame/actor.h"
#include "platform/physics/body.h"

/// The collision group of the ground, the wheels and what stands in their way.
inline constexpr int solid_group = 1;

class TrackPiece : public Actor {
public:
    using Actor::Actor;

    static constexpr double grip = 1.1;

    Body body{*this};

protected:
    /// Makes it a fixed stretch of ground.
    void pave(const Surface& surface) {
        body.add({.shape = surface, .density = 0, .friction = grip, .restitution = 0, .group = solid_group});
    }
};
