// The building at the finish, and a few small things that a road may be given.
#pragma once

#include "frame/drawing/backdrop.h"
#include "platform/particles/particle_system.h"

class obj_finalRace final : public Backdrop {
public:
    explicit obj_finalRace(const Birth& birth);
};

/// Follows how hard the engine works. The vehicles make their own exhaust, so it smokes only when told to.
class obj_smoke final : public Actor {
public:
    using Actor::Actor;

    bool acc = false;
    double smoke_speed = 1;

    void puff();

private:
    void on_step() override;

    ParticleSystem smoke{*this, depth + 1};
};

/// A bush in front of the road, which comes round again as another.
class obj_decFrontBush final : public Actor {
public:
    using Actor::Actor;

private:
    void on_create() override;
    void on_step() override;
};

/// Shows the developers' markers.
class obj_temp_drawer final : public Actor {
public:
    using Actor::Actor;

private:
    void on_create() override;
    void on_draw(Painter& painter) override;
};
