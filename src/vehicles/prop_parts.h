// What each breakable prop bursts into.
#pragma once

#include "platform/assets.h"

#include <vector>

struct PropPart {
    Sprite sprite;
    Vec2 offset;       ///< from the prop's origin, unscaled
    Vec2 fixture_size; ///< in the prop's own pixels; 0 in either takes the piece's size as it is drawn
    double angle = 0;  ///< added to the prop's

    /// Where it lies in a prop that stands like this.
    Vec2 position_in(const Placement& prop) const { return prop.apply(offset); }
};

/// A list of the caller's own; empty for a sprite that is no prop.
std::vector<PropPart> get_prop_parts(Sprite prop);
