#pragma once

#include "pictures/image.h"

#include <pugixml.hpp>

namespace bake::pictures {

/// What a `derive` attribute asks for.
struct Derivation {
    enum class Kind { silhouette, outline, rim, glow };

    Kind kind;
    Pixel colour;
    double width = 0;
};

Derivation parse_derivation(const std::string& text, const Place& place);

/// Replaces each element of a flat drawing that has `derive` by the picture made from it.
void apply_derivations(pugi::xml_node svg, double pixels_per_unit);

} // namespace bake::pictures
