#pragma once

#include "core/error.h"
#include "rigs/rig.h"

#include <pugixml.hpp>

#include <functional>

namespace bake::rigs {

/// A sprite that a rig needs baked, and the elements that draw it.
struct RigPicture {
    std::string sprite;
    std::vector<pugi::xml_node> pieces;
};

/// Gives the finished rig that an `include` names.
using FindRig = std::function<std::shared_ptr<const Rig>(const std::string& name, const Place& from)>;

/// The rig that a `<g rig>` draws, as yet without box or animations. Adds its own pictures to `pictures`.
Rig read_rig(pugi::xml_node element, const FindRig& find_rig, std::vector<RigPicture>& pictures);

} // namespace bake::rigs
