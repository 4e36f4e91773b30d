// What lives in the garage around the mulcher while it stands still for its repair.
#pragma once

#include "frame/actor.h"
#include "platform/particles/particle_system.h"

#include <vector>

/// The garage's mechanic, who watches the repair and cheers when the new saws spin.
class RepairMechanic final : public Actor {
public:
    using Actor::Actor;

private:
    void on_create() override;
    void on_step() override;
};

/// Two spring hoists on the ceiling beam, whose cables hold the screwdrivers and the oil can at the
/// mulcher; the dust in the lamps' light; the dust, sparks and oil of the work.
class RepairHoists final : public Actor {
public:
    explicit RepairHoists(const Birth& birth);

private:
    struct Hoist {
        double x;
        Vec2 hook;
        bool holding = false;
    };

    void on_step() override;
    void on_draw(Painter& painter) override;

    void work_the_hoists();
    void dust_the_lamps();
    void dust_the_work();
    Vec2 hook_at_rest(const Hoist& hoist) const;

    std::vector<Hoist> hoists;
    std::vector<bool> was_flying; ///< of each thrown part, in the order they were thrown
    ParticleSystem motes;         ///< behind the mulcher
    ParticleSystem work_dust;     ///< in front of it
    ParticleSystem skip_dust;     ///< in front of the skip
    Frames age = 0;
};
