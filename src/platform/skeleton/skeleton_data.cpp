/*
 * Looks things up in a loaded skeleton without changing it. The name lookups share one linear
 * search and give an index into the matching vector, or nothing.
 */
#include "platform/skeleton/skeleton_data.h"

#include <algorithm>

using namespace rigging;

namespace {

/// The unnamed cannot be found.
template <class Item, class NameOf>
std::optional<int> index_of(const std::vector<Item>& items, std::string_view name, NameOf name_of) {
    // If a name occurs twice, the first item wins.
    const auto found = std::ranges::find(items, name, name_of);
    return name.empty() || found == items.end() ? std::nullopt : std::optional(int(found - items.begin()));
}

} // namespace

const SpriteName& Attachment::sprite_under(std::optional<int> skin) const {
    // An empty `skin` equals no variant's index, so without a skin the attachment's own sprite is
    // used.
    for (const Variant& variant : variants)
        if (variant.skin == skin)
            return variant.sprite;
    return sprite;
}

std::optional<int> Slot::find_attachment(std::string_view wanted) const {
    return index_of(attachments, wanted, &Attachment::name);
}

const std::vector<int>* Animation::order_at(double frame) const {
    // Needs `orders` sorted by frame. With keys at 5 and 10, frame 10 gives the second, 9.5 the
    // first, and 4 gives null.
    const auto next = std::ranges::upper_bound(orders, frame, {}, &OrderKey::frame);
    return next == orders.begin() ? nullptr : &next[-1].slots;
}

std::optional<int> SkeletonData::find_bone(std::string_view name) const {
    return index_of(bones, name, &Bone::name);
}

std::optional<int> SkeletonData::find_slot(std::string_view name) const {
    return index_of(slots, name, &Slot::name);
}

std::optional<int> SkeletonData::find_skin(std::string_view name) const {
    return index_of(skins, name, std::identity{});
}

std::optional<int> SkeletonData::find_animation(std::string_view name) const {
    return index_of(animations, name, &Animation::name);
}

double SkeletonData::rest_value(int target, Channel channel) const {
    // `target` indexes bones or slots depending on the channel, and is not checked. Scales and
    // colours rest at 1.
    switch (channel) {
    case Channel::x:
    case Channel::y:
    case Channel::angle: return 0;
    case Channel::fade: return bones[target].fade;
    case Channel::alpha: return slots[target].alpha;
    case Channel::show: return slots[target].shown;
    default: return 1;
    }
}
