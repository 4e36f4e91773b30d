// The bucket, which slides in from the left while there is debris to collect.
#pragma once

#include "frame/actor.h"
#include "frame/motion/slide.h"

class obj_servBuscket final : public Actor {
public:
    explicit obj_servBuscket(const Birth& birth);

    bool at_rest() const { return !slide.moving(); }
    /// Slides out of the scene, and is gone.
    void leave();

private:
    void on_step() override;

    Slide slide;
};

/// Does nothing while there is one.
void bring_bucket(World& world);
void send_bucket_away(World& world);
