// The chips and sparks that fly from the mulcher.
#pragma once

#include "platform/particles/particle_system.h"

struct Bite;

/// A member of the machine.
class Chips {
public:
    explicit Chips(Entity& machine);

    /// One frame's worth, at the saws and out of the back: a shower for the right pedals, else a trickle.
    void spray(const Bite& bite);
    void strike_sparks();
    /// A frame of grinding the wrong way: the saws smoke, the more the more worn (0 to 1) they are.
    void smoke(double wear);
    /// The saws give way.
    void break_apart();

private:
    ParticleSystem ps_mulcher;
    ParticleSystem mulcher_part_sys;
    ParticleSystem sawdust; ///< a haze at the saws while they bite properly
    int sprays = 0;
    int smokes = 0;
};
