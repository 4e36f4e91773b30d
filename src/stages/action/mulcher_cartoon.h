// The mulcher's cartoon, whose skeleton events switch sawdust on and off and leave piles of it behind.
#pragma once

#include "platform/particles/particle_system.h"
#include "stages/action/cartoon.h"

/// A heap of sawdust that grows for a moment.
class obj_pile final : public Actor {
public:
    using Actor::Actor;

    void stop_growing() { frame_speed = 0; }

private:
    void on_create() override;

    Timer growing{*this, &obj_pile::stop_growing};
};

class obj_anim_mulcher final : public Cartoon {
public:
    using Cartoon::Cartoon;

private:
    void on_create() override;
    void on_step() override;
    void on_animation_event(std::string_view name) override;

    void bring_onlookers_forward(double nearer);
    void make_clouds();
    void find_saws() { targetBone = bone_position("bone_2"); }
    void start_plant();
    void spray_sawdust();
    void puff_exhaust();
    /// To the left of the saws, or to their right when it has turned round.
    double beside_saws(double reach) const { return targetBone.x + (turned ? reach : -reach); }
    ParticleType aimed(ParticleType type) const;

    Vec2 targetBone;
    bool turned = false;
    bool godust = false;
    int plants_started = 0;
    ParticleSystem particles{*this, depth - 2};
    Timer exhaust{*this, &obj_anim_mulcher::puff_exhaust};
};
