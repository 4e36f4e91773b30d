// What rinsing leaves on the vehicle, and what drying does. Drops and sparkles rest until they are visible.
#pragma once

#include "frame/touch/receiver.h"
#include "platform/particles/particle_system.h"

/// It wobbles and drips until it is wiped away.
class obj_water_drop final : public Actor {
public:
    using Actor::Actor;

private:
    void on_create() override;
    void on_step() override;

    void drip();

    Frames queue = 0; ///< drops that are shown together start a frame apart
    Frames life_counter = 0;
    ParticleSystem drips{*this, depth};
};

/// It twinkles for a second. The last one to end sends the vehicle on its way.
class obj_shining_star final : public Actor {
public:
    using Actor::Actor;

private:
    void on_create() override;
    void on_step() override;
    void on_draw(Painter& painter) override;

    double max_scale = 1;
    Frames counter = 0;
    // lifetime starts at one second: base_lifetime.
    Frames lifetime = seconds(1);
    bool up = true;
};

/// A sponge to drag over the drops, shown or not.
class obj_dust final : public mtObj {
public:
    using mtObj::mtObj;

private:
    void on_create() override;
    void on_step() override;
};
