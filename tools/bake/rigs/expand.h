#pragma once

#include "core/job.h"
#include "pictures/drawings.h"

namespace bake {

/// Adds a `<g sprite="rig/slot/attachment">` to `svg` for each picture of its rigs, and returns their
/// skeleton files, constants and catalog entries. `svg` is a private copy of `drawings.root(file)`.
/// This runs whenever the bake plans, so whatever it reads through `drawings` counts as a dependency.
Output expand_rigs(pugi::xml_node svg, const std::string& file, const Drawings& drawings);

} // namespace bake
