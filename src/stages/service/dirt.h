// A blob of mud on the vehicle, which the air blower wears down layer by layer.
#pragma once

#include "frame/actor.h"

class obj_servMulch;
struct ParticleType;

class obj_servDirt final : public Actor {
public:
    obj_servDirt(const Birth& birth, obj_servMulch& car, Sprite picture);

    /// A place for the blower from which its stream reaches this blob.
    Vec2 blowing_place() const;

private:
    void on_step() override;
    void on_draw(Painter& painter) override;

    void blow_off();
    void scatter(const ParticleType& type) const;

    Handle<obj_servMulch> car;
    int dirt = 5; ///< layers drawn
    int wind;     ///< blowing left to do
    Frames quiver = 0;
    bool in_stream = false;
};
