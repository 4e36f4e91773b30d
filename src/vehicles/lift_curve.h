// The curve along which the loaders' lifts and short drives set off and arrive.
#pragma once

#include "assets/frame/motion.h"

#include <algorithm>

/// At 0 to 1 along a lift or a drive, the share of it done.
inline double lift_curve(double at) {
    return crv_ease.channels.front()(std::clamp(at, 0.0, 1.0));
}
