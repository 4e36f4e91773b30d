// The curve along which the machines' lifts and short drives set off and arrive.
#pragma once

#include "assets/frame/motion.h"
#include "platform/math/numbers.h"

#include <algorithm>
#include <initializer_list>

/// At 0 to 1 along a lift or a drive, the share of it done.
inline double lift_curve(double at) {
    return crv_ease.channels.front()(std::clamp(at, 0.0, 1.0));
}

/// One step of a short drive along the curve: `at` goes on by `speed` while `x` goes from `start` by
/// `length`. True in the step it arrives, when `at` and `length` are back at 0 and `start` is where it
/// stands, ready for the next drive.
inline bool drive_along_lift_curve(double& x, double& start, double& length, double& at, double speed) {
    at = std::min(1.0, at + speed);
    x = start + length * lift_curve(at);
    if (!at_least(at, 1))
        return false;
    at = 0;
    length = 0;
    start = x;
    return true;
}

/// A part that a lift raises: its height above rest (0, or negative up to `top`) and how far the lift in
/// hand has moved it so far.
struct LiftPart {
    double& up;
    double& shift;
    double top;
};

/// One step of a lift by `lift` (negative up) along the curve, `at` going on by `speed`: each part moves
/// by its share, held within its own travel. True in the step it arrives, when each part's shift is
/// taken into its height and `at` is back at 0.
inline bool lift_along_lift_curve(double lift, double& at, double speed,
                                  std::initializer_list<LiftPart> parts) {
    at = std::min(1.0, at + speed);
    const double share = lift_curve(at);
    for (const LiftPart& part : parts)
        part.shift = std::clamp(lift, part.top - part.up, -part.up) * share;
    if (!at_least(at, 1))
        return false;
    for (const LiftPart& part : parts) {
        part.up += part.shift;
        part.shift = 0;
    }
    at = 0;
    return true;
}
