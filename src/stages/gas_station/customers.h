// What the station knows of each vehicle that it serves.
#pragma once

#include "frame/run/vehicle.h"
#include "platform/math/geometry.h"

struct Tank {
    Sprite spr_Ftank;
    Vec2 size;    ///< of its inside, at scale 1: `ftankW` by `ftankH`
    bool outDoor; ///< it hangs outside the body, so its front is drawn opaque
    double fuel;  ///< what it holds, in the counter's units
};

/// Offsets are in scene units.
struct Customer {
    double above_bottom; ///< its origin's height over the scene's bottom edge
    double xStatshift;   ///< it stops this much further right
    std::string_view bone;
    Vec2 dirt;    ///< from the bone (`dirtx`, `dirty`)
    Vec2 flavour; ///< from the bone (`flavourx`, `flavoury`)
    Vec2 smoke;   ///< from the origin (`smokex`, `smokey`)
    Vec2 cap;     ///< from the origin (`capx`, `capy`)
    Tank tank;
    Vec2 stain_shift{}; ///< keeps the mud out of its eyes
};

/// Null for a vehicle that has no stages.
const Customer* customer_of(Vehicle vehicle);
