// The angle grinder, which cuts the aerial platform's broken basket off by itself.
#pragma once

#include "frame/actor.h"
#include "platform/particles/particle_system.h"

class obj_srvCut final : public Actor {
public:
    using Actor::Actor;

private:
    enum class Phase { tilting, cutting, returning };

    void on_create() override;
    void on_step() override;
    void on_key_up(Key key) override;
    void on_draw(Painter& painter) override;
    void on_destroy() override;

    void cut();

    Phase phase = Phase::tilting;
    int toY = 100; ///< the length left to cut
    SoundInstance cutter_snd;
    ParticleSystem sparks{*this, depth - 1};
};
