#pragma once

#include "pictures/image.h"

#include <pugixml.hpp>

namespace bake::pictures {

/// The part of a flat drawing that lies in `box`, stretched to a whole number of pixels each way.
Image render(pugi::xml_node svg, const Box& box, double pixels_per_unit);

/// A box of whole units that holds all of a flat drawing, loosely.
Box loose_bounds(pugi::xml_node svg);

/// The smallest such box.
Box tight_bounds(pugi::xml_node svg);

} // namespace bake::pictures
