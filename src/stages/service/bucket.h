// The bucket, which slides in from the left while there is debris to collect.
#pragma once

#include "frame/actor.h"
#include "frame/motion/slide.h"
#include "platform/particles/particle_system.h"

class obj_servBuscket final : public Actor {
public:
    explicit obj_servBuscket(const Birth& birth);

    bool at_rest() const { return !slide.moving(); }
    /// Slides out of the scene, and is gone.
    void leave();
    /// A piece has landed in it: it jolts, and a puff of dust comes out.
    void take_in();

private:
    void on_step() override;
    void on_draw(Painter& painter) override;

    Slide slide;
    Frames jolt = 0;
    ParticleSystem dust{*this, depth - 1};
};

/// Does nothing while there is one.
void bring_bucket(World& world);
void send_bucket_away(World& world);
