#pragma once

#include "rigs/anim_file.h"
#include "rigs/rig.h"

namespace bake::rigs {

/// Gives the rig those of the animations that are written for it.
void animate(Rig& rig, const std::vector<AnimationSource>& sources);

} // namespace bake::rigs
