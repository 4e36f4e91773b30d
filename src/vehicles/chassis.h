// The masses, motors and wheels of the vehicles that drive.
#pragma once

#include "frame/run/vehicle.h"
#include "platform/math/geometry.h"

/// A wheel's place is given from where it would be, just inside a lower corner of the vehicle's box.
/// The front axle's shift is (`wx`, `wh`), or (`wx`, `wh2`) for the tractor and the roller, the back's
/// (`wx2`, `wh`). The radius is `whRad`, but for those two front wheels `whRad2` (which their
/// `is_right_wheel` mark chose).
struct Axle {
    Vec2 shift;
    double radius = 0;
};

struct Chassis {
    double mass = 0;
    Vec2 centre_of_mass;
    double torque = 0;
    Axle front;
    Axle back;
    bool middle_wheel = false;
    double angular_damping = 4;
};

inline constexpr double wspeed = 520; ///< of every wheel's motor, in radians a second
inline constexpr double mFreq = 11;   ///< of the springs
inline constexpr double dampRat = 0.32;

/// A driving vehicle's skeleton is mirrored, to face right.
inline constexpr Vec2 driving_scale{-0.38, 0.38};

// clang-format off
inline constexpr ByVehicle<Chassis> chassis_of{{
    {1.5, {15, 10}, 5.4, {{ 20,  10}, 17}, {{-20,  10}, 17}},
    {1.3, { 0, 40}, 9.5, {{-20,  10}, 17}, {{-60,  10}, 17}, false, 3},
    {2.9, { 0, 60}, 22,  {{-10,  10}, 22}, {{ 30,  10}, 22}},
    {1.5, {30, 15}, 9.4, {{  0,  10}, 19}, {{-40,  10}, 19}, true},
    {1.9, { 5, 15}, 15,  {{-30,  10}, 17}, {{-50,  10}, 17}},
    {2.9, { 0, 60}, 44,  {{-55,   0}, 25}, {{  0, -25}, 50}},
    {2.9, { 0, 60}, 44,  {{  0, -25}, 50}, {{  0,   0}, 25}},
}};
// clang-format on
