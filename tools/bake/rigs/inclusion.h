#pragma once

#include "rigs/rig.h"

namespace bake::rigs {

/// The index of a skin, which is added if it is new.
int skin_index(Rig& rig, const std::string& name);

/// Copies the bones and slots of `inner` under `bone`, naming them "NAME/...". `placement` leads from its
/// coordinates to the bone's. With a `skin` it wears that one for good; without, it shares ours by name.
void include_rig(Rig& rig, std::shared_ptr<const Rig> inner, const std::string& name, int bone,
                 const Transform& placement, std::optional<int> skin);

} // namespace bake::rigs
