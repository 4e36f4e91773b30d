// The smoke, flames and sparkles of a race vehicle.
#pragma once

#include "platform/particles/particle_system.h"
#include "platform/world/entity.h"

class Exhaust {
public:
    explicit Exhaust(Entity& car);

    static constexpr double top_rate = 15;
    /// The rate a frame later, with the accelerator held or not.
    static double next_rate(double rate, bool accelerating);
    static const ParticleType& grey_puff();

    double smoke_speed = 1;

    /// Counts a frame, and puffs when that is due. Trailing smoke stays where it left the pipe; the rest
    /// travels sideways with the camera.
    void puff_if_due(Vec2 pipe, bool trailing);
    void flame(Vec2 pipe, bool trailing);
    void ram_smoke(Vec2 pipe);
    void sparkle();
    void follow_camera(double camera_x) { new_smoke.origin.x = camera_x; }

private:
    void emit(ParticleType type, Vec2 at, bool trailing);

    Entity& car;
    ParticleSystem new_smoke;
    ParticleSystem part_sys_cr;
    double smoke_wait = top_rate;
};
