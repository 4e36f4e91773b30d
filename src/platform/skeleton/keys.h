// A value that changes over an animation's frames.
#pragma once

#include "platform/math/ease.h"

#include <span>

namespace rigging {

struct Key {
    double frame = 0;
    double value = 0;
    Ease ease = Ease::smooth; ///< of the move that arrives here
};

/// The keys are in order and there is at least one. The first and last values hold outside them, and
/// of two keys at one frame the later counts from that frame on.
double value_at(std::span<const Key> keys, double frame);

} // namespace rigging
