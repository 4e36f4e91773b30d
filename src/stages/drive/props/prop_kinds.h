// Which props stand where, and what they are made of.
#pragma once

#include "assets/stages/drive.h"
#include "frame/run/vehicle.h"
#include "platform/particles/particle_type.h"

/// What the mulcher makes of a prop.
enum class Chips { wood, stone, red_metal, green_metal, blue_metal, none };

struct Material {
    Sound sound; ///< of its breaking; empty for none
    Chips chips = Chips::none;
};

Material material_of(Sprite prop);

std::span<const Sprite> props_of(Vehicle vehicle);
std::span<const Sprite> tunnel_props();
std::span<const Sprite> big_props();

/// Light sand: a cloud of it over a big prop still lets the prop and its cracks show through.
inline constexpr ParticleType prop_dust{.sprite = spr_dust_puff,
                                        .size = {0.5, 0.5, 0.05},
                                        .colour = rgb(0xdcc29a),
                                        .alpha = {0.3, 0.05},
                                        .speed = {0.3, 1.1},
                                        .direction = {0, 180},
                                        .gravity = 0.01,
                                        .gravity_direction = 90,
                                        .orientation = {0, 359},
                                        .life = {20, 30}};
