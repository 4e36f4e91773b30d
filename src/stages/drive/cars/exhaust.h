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
    /// travels with the camera.
    void puff_if_due(Vec2 pipe, bool trailing);
    void flame(Vec2 pipe, bool trailing);
    void ram_smoke(Vec2 pipe);
    void sparkle();
    /// Up and down as well as sideways: a flame left at the height of a ramp's top would otherwise
    /// stand as a column over a vehicle that rolls down it.
    void follow_camera(Vec2 corner) { new_smoke.origin = corner; }

private:
    void emit(ParticleType type, Vec2 at, bool trailing);

    Entity& car;
    ParticleSystem new_smoke;
    ParticleSystem part_sys_cr;
    double smoke_wait = top_rate;
};
