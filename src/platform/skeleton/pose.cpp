/*
 * Turns an animation's frame into bone and slot values, and the bones' values into transforms.
 * `sample` starts from the rest pose and writes each track's value over it, `shift` can then blend
 * in the gap between two other poses, and `place` chains the bones' frames together. `placed` does
 * not follow later changes to the values until `place` runs again.
 */
#include "platform/skeleton/pose.h"

namespace rigging {
namespace {

/// Eases may overshoot.
double as_level(double value) {
    return std::clamp(value, 0.0, 1.0);
}

void set(Pose& pose, const Track& track, double value) {
    switch (track.channel) {
    case Channel::x: pose.bones[track.target].x = value; break;
    case Channel::y: pose.bones[track.target].y = value; break;
    case Channel::angle: pose.bones[track.target].angle = value; break;
    case Channel::scale_x: pose.bones[track.target].scale_x = value; break;
    case Channel::scale_y: pose.bones[track.target].scale_y = value; break;
    case Channel::fade: pose.bones[track.target].fade = as_level(value); break;
    case Channel::alpha: pose.slots[track.target].alpha = as_level(value); break;
    case Channel::red: pose.slots[track.target].red = as_level(value); break;
    case Channel::green: pose.slots[track.target].green = as_level(value); break;
    case Channel::blue: pose.slots[track.target].blue = as_level(value); break;
    case Channel::show: pose.slots[track.target].shown = int(value); break;
    }
}

} // namespace

void Pose::sample(const SkeletonData& data, const Animation* animation, double frame) {
    bones.resize(data.bones.size());
    slots.resize(data.slots.size());
    // Everything is reset first, so a channel without a track shows the rest pose and nothing is
    // left of the frame before.
    for (size_t i = 0; i < bones.size(); ++i)
        bones[i] = {.fade = data.bones[i].fade};
    for (size_t i = 0; i < slots.size(); ++i)
        slots[i] = {.alpha = data.slots[i].alpha, .shown = data.slots[i].shown};
    order = animation ? animation->order_at(frame) : nullptr;
    if (animation)
        for (const Track& track : animation->tracks)
            set(*this, track, value_at(track.keys, frame));
}

void Pose::shift(const Pose& from, const Pose& to, double share) {
    // Both poses need as many bones and slots as this one. A bone's fade may leave 0 to 1 here;
    // `place` clamps it.
    for (size_t i = 0; i < bones.size(); ++i) {
        for (const auto value :
             {&BoneValues::x, &BoneValues::y, &BoneValues::scale_x, &BoneValues::scale_y, &BoneValues::fade})
            bones[i].*value += (to.bones[i].*value - from.bones[i].*value) * share;
        bones[i].angle += angle_between(from.bones[i].angle, to.bones[i].angle) * share;
    }
    for (size_t i = 0; i < slots.size(); ++i)
        for (const auto value : {&SlotValues::alpha, &SlotValues::red, &SlotValues::green, &SlotValues::blue})
            slots[i].*value = as_level(slots[i].*value + (to.slots[i].*value - from.slots[i].*value) * share);
}

void Pose::place(const SkeletonData& data) {
    placed.resize(bones.size());
    for (size_t i = 0; i < bones.size(); ++i) {
        const Bone& bone = data.bones[i];
        const BoneValues& own = bones[i];
        const Placement local{bone.at + Vec2{own.x, own.y}, {own.scale_x, own.scale_y}, own.angle};
        // Reads a parent placed earlier in this loop, so parents must come before their children
        // in the data.
        const PlacedBone around = bone.parent < 0 ? PlacedBone{} : placed[bone.parent];
        // Applied from right to left: the bone's basis, its own placement, then the parent's
        // frame. Fades multiply: 0.5 inside 0.5 gives 0.25.
        placed[i] = {around.to_skeleton * Transform::of(local) * bone.basis,
                     around.fade * as_level(own.fade)};
    }
}

} // namespace rigging
