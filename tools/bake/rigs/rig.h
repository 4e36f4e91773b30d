#pragma once

#include "platform/skeleton/skeleton_data.h"

#include <map>
#include <memory>

namespace bake::rigs {

using rigging::Transform;

struct Rig;

/// Another rig inside this one. Its bones and slots keep their order, from these indices on.
struct Inclusion {
    std::shared_ptr<const Rig> rig;
    int first_bone = 0;
    int first_slot = 0;
};

/// A skeleton in the making, with what the lines of its animations may name besides bones and slots.
struct Rig {
    std::string name;
    SkeletonData data;
    std::map<std::string, Inclusion> inclusions;
    std::map<std::string, std::vector<int>> scatters; ///< The bones of each one's copies.

    /// The slots on a bone or on any bone inside it.
    std::vector<int> slots_within(int bone) const {
        std::vector<int> slots;
        for (int slot = 0; slot < std::ssize(data.slots); ++slot) {
            int ancestor = data.slots[slot].bone;
            while (ancestor > bone)
                ancestor = data.bones[ancestor].parent;
            if (ancestor == bone)
                slots.push_back(slot);
        }
        return slots;
    }
};

} // namespace bake::rigs
