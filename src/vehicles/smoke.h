// The colours of what a vehicle breathes out: a pale puff that greys a little as it rises and fades, the
// way a child draws it, never a dark cloud over a face or a window.
#pragma once

#include "platform/math/colour.h"

namespace smoke {

inline constexpr Colour fresh = rgb(0xffffff);
inline constexpr Colour spent = rgb(0xd3dbe6);
/// The harder push of a ram, a shade deeper so that it reads as a blast.
inline constexpr Colour blast = rgb(0xe9edf3);
inline constexpr Colour blast_spent = rgb(0xb9c4d4);

} // namespace smoke
