// How one kind of particle looks and moves. Plain data: write it as a constant, copy it to vary it.
#pragma once

#include "platform/assets.h"
#include "platform/math/colour.h"

/// White pictures, 64 units across at size 1 (the pixel 1), to be tinted.
namespace particle_shapes {
inline constexpr Sprite pixel{"particle/pixel"};
inline constexpr Sprite disc{"particle/disc"};
inline constexpr Sprite square{"particle/square"};
inline constexpr Sprite line{"particle/line"};
inline constexpr Sprite streak{"particle/streak"}; ///< a line with a round head, leading
inline constexpr Sprite star{"particle/star"};
inline constexpr Sprite ring{"particle/ring"};
inline constexpr Sprite sphere{"particle/sphere"};
inline constexpr Sprite flare{"particle/flare"};
inline constexpr Sprite spark{"particle/spark"};
inline constexpr Sprite puff{"particle/puff"};
inline constexpr Sprite wisp{"particle/wisp"}; ///< a thin puff, for clouds of many
inline constexpr Sprite dust_puff{
    "particle/dust_puff"}; ///< a billowing cloud with a rim, of what a blow throws up
inline constexpr Sprite dust_billow{"particle/dust_billow"}; ///< soft billows of fine dust, with no grit
} // namespace particle_shapes

/// Starts between `least` and `most`, changes by `growth` each frame, and swings by `wiggle` either way.
struct Varying {
    double least = 0;
    double most = least;
    double growth = 0;
    double wiggle = 0;
};

/// One to three values, passed through evenly over a particle's life.
template <class T>
class OverLife {
public:
    constexpr OverLife(T only) : keys{only, only, only} {}
    constexpr OverLife(T first, T last) : keys{first, mix(first, last, 0.5), last} {}
    constexpr OverLife(T first, T middle, T last) : keys{first, middle, last} {}

    constexpr T at(double age) const {
        return age < 0.5 ? mix(keys[0], keys[1], age * 2) : mix(keys[1], keys[2], age * 2 - 1);
    }

private:
    T keys[3];
};

enum class ParticleFrames {
    first,
    random,    ///< one frame, picked at birth
    animated,  ///< a frame further in each frame
    over_life, ///< all frames once
};

struct ParticleType {
    Sprite sprite = particle_shapes::pixel;
    ParticleFrames frames = ParticleFrames::first;
    Varying size{1};
    Vec2 stretch{1, 1};
    OverLife<Colour> colour = colours::white;
    OverLife<double> alpha = 1;
    bool additive = false;
    Varying speed;
    Varying direction;
    double gravity = 0;
    double gravity_direction = 270;
    Varying orientation;
    bool oriented_along_motion = false;
    Varying life{100}; ///< in frames
    /// Born where this one dies. The type must outlive the system.
    const ParticleType* at_death = nullptr;
    int count_at_death = 0;
};
