// The sparks of steel striking stone or steel.
#pragma once

#include "platform/particles/particle_type.h"

/// Flies out every way, white, then orange, then red, and sinks a little as it cools; it lasts `life` frames.
constexpr ParticleType struck_spark(Varying life) {
    return {
        .sprite = particle_shapes::line,
        .size = {0.1, 0.2, 0, 0.005},
        .colour = {colours::white, rgb(0xffa040), rgb(0xff0000)},
        .alpha = {1, 0.75, 0},
        .additive = true,
        .speed = {5, 8},
        .direction = {0, 359},
        .gravity = 0.01,
        .gravity_direction = 270,
        .oriented_along_motion = true,
        .life = life,
    };
}
