// Rockets, and the particles that they and the balloons burst into.
#pragma once

#include "frame/actor.h"
#include "platform/particles/particle_system.h"

/// Holds the bursts, at its own depth, and keeps them in place across a camera that moves sideways.
class Fireworks : public Actor {
public:
    using Actor::Actor;

    /// `from.x` is measured from the camera's left edge.
    void launch(Vec2 from, double rocket_depth);

    // Points are in the scene.
    void explode(Vec2 at);
    void pop_balloon(Vec2 at, Colour colour);

private:
    void on_late_step() override;

    void emit(const ParticleType& type, Vec2 at, int count);

    ParticleSystem partsys_fireworks{*this, depth};
};

/// A rocket, which slows as it climbs and bursts when it is removed.
class obj_firework final : public Actor {
public:
    obj_firework(const Birth& birth, Fireworks& sky) : Actor(birth), sky(sky) {}

private:
    static constexpr double spark_depth = -100;

    void on_create() override;
    void on_destroy() override;
    void on_step() override;
    void on_late_step() override;
    void on_draw(Painter& painter) override;

    Handle<Fireworks> sky;
    double spd = 0;
    double life_time = 0;
    Frames counter = 0;
    // The scene end removes it like any entity, with no erase_fir flag.
    std::optional<SoundInstance> fly_snd;
    ParticleSystem part_sys_spark{*this, spark_depth};
};

/// The older fireworks, which the space key sets off.
class obj_controller final : public Fireworks {
public:
    using Fireworks::Fireworks;

private:
    void on_key_down(Key key) override;
};
