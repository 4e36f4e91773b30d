#pragma once

#include "platform/skeleton/keys.h"

#include <functional>

namespace bake::rigs {

/// A value over an animation's frames, whole or fractional.
using Signal = std::function<double(double frame)>;

/// Few keys that stay within `tolerance` of the signal at every whole frame from 0 to `length`.
/// A jump stays a jump, as two keys at one frame, so that it is not smeared when played slowly.
std::vector<rigging::Key> fit_keys(const Signal& signal, int length, double tolerance);

} // namespace bake::rigs
