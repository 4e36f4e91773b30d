// The values of all of a skeleton's channels at one moment, and where they put the bones.
#pragma once

#include "platform/skeleton/skeleton_data.h"

namespace rigging {

struct Pose {
    struct BoneValues {
        double x = 0, y = 0, angle = 0; ///< Offsets from the rest pose.
        double scale_x = 1, scale_y = 1, fade = 1;
    };
    struct SlotValues {
        double alpha = 1, red = 1, green = 1, blue = 1;
        int shown = no_attachment;
    };
    struct PlacedBone {
        Transform to_skeleton; ///< From the bone's pivot and its drawing's axes.
        double fade = 1;       ///< With that of all the bones around it.
    };

    std::vector<BoneValues> bones;
    std::vector<SlotValues> slots;
    const std::vector<int>* order = nullptr; ///< As Animation::order_at gives it.
    std::vector<PlacedBone> placed;

    /// Takes the values of an animation's frame, or with no animation those of the rest pose.
    void sample(const SkeletonData& data, const Animation* animation, double frame);
    /// Adds a share of the way from one pose to another, for the values that can blend.
    void shift(const Pose& from, const Pose& to, double share);
    /// Works out `placed` from the bones' values.
    void place(const SkeletonData& data);

    int slot_at_depth(int depth) const { return order ? (*order)[depth] : depth; }
};

} // namespace rigging
