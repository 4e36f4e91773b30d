// The rigid-body world of the current scene. Bodies and joints are in body.h and joint.h.
#pragma once

#include "platform/math/geometry.h"

#include <memory>

struct PhysicsSettings {
    double pixels_per_metre = 50;
    Vec2 gravity{0, 10}; ///< in metres per second squared
    int sub_steps = 2;
    int iterations = 10;
};

class Physics {
public:
    Physics();
    ~Physics();

    /// Replaces the world by an empty one. A scene's first body starts a default world if none runs.
    void start(const PhysicsSettings& settings);
    /// Frees every body and joint; the end of a scene does this.
    void stop();

    /// Updates a frame, from the next frame on.
    void set_sub_steps(int sub_steps);
    /// The frames a second of the scene: a step simulates one of them, and velocities are per frame.
    void set_frame_rate(Frames rate);
    /// The solver is exact only near its centre. A scene that travels without end moves that along now and
    /// then, which changes no position.
    void centre_on(Vec2 point);
    int body_count() const;

    /// Simulates one frame, moves the entities to their bodies, then runs the contact handlers.
    void step();

    struct Simulation;

private:
    friend class Body;

    std::unique_ptr<Simulation> simulation;
    Frames rate = frame_rate;
};
