// Reads a skeleton file. Whatever the player would trip over is refused here.
//
//   {"box": [x, y, width, height], "skins": [NAME], "markers": [[NAME, [x, y]]],
//    "bones": [{"name", "parent", "at": [x, y], "angle"?, "fade"?, "basis"?: [a, b, c, d]}],
//    "slots": [{"name", "bone", "origin": [x, y], "alpha"?, "shown",
//               "attachments": [{"name", "sprite", "variants"?: [[SKIN, SPRITE]]}]}],
//    "animations": [{"name", "length", "events": [[FRAME, NAME]],
//                    "orders": [[FRAME, [FIRST_SLOT, COUNT, FIRST_SLOT, COUNT...]]],
//                    "tracks": [[BONE_OR_SLOT, CHANNEL_NAME, [FRAME, VALUE, EASE, FRAME...]]]}]}
//
// Bones, slots, skins, attachments and eases are referred to by index.
#include "platform/skeleton/skeleton.h"
#include "platform/skeleton/skeleton_data.h"

#include <nlohmann/json.hpp>

namespace {

using namespace rigging;
using Json = nlohmann::json;

// Thrown by `require` for valid JSON that breaks a rule of the format. `parse_skeleton` catches it
// beside the library's own exceptions, so the readers in between need no error results.
struct Unsound {};

void require(bool sound) {
    if (!sound)
        throw Unsound{};
}

// Throws a JSON exception when the value is not an array. The result points into `json` and must
// not outlive it.
const Json::array_t& items(const Json& json) {
    return json.get_ref<const Json::array_t&>();
}

// A size that is a multiple of `group` lets callers step through whole groups without checking
// bounds inside the last one.
const Json::array_t& items_in_groups(const Json& json, std::size_t group) {
    require(items(json).size() % group == 0);
    return items(json);
}

/// From `first` up to, but not including, `end`.
int index_in(const Json& json, std::size_t end, int first = 0) {
    // Read as a double so that a fraction is refused instead of cut off, and checked before the
    // cast so that a huge number never reaches it. With `end` 3, 2.0 passes, while 2.5 and 3 are
    // refused.
    const double value = json.get<double>();
    require(value >= first && value < double(end) && value == std::floor(value));
    return int(value);
}

// A missing or non-numeric coordinate throws; elements after the second are ignored.
Vec2 point(const Json& json) {
    return {json.at(0), json.at(1)};
}

Bone read_bone(const Json& json, std::size_t earlier_bones) {
    // The first bone can only have parent -1, and each later one must name a bone already read:
    // the third accepts 0 or 1. So there are no cycles, and a pass in order meets each parent
    // before its children.
    Bone bone{json.at("name"), index_in(json.at("parent"), earlier_bones, earlier_bones == 0 ? -1 : 0),
              point(json.at("at")), json.value("angle", 0.0), json.value("fade", 1.0)};
    if (const auto basis = json.find("basis"); basis != json.end())
        bone.basis = {basis->at(0), basis->at(1), basis->at(2), basis->at(3)};
    return bone;
}

Slot read_slot(const Json& json, const SkeletonData& data) {
    // `shown` is left at its default here, because its range depends on the attachments read
    // below.
    Slot slot{json.at("name"), index_in(json.at("bone"), data.bones.size()), point(json.at("origin")),
              json.value("alpha", 1.0)};
    for (const Json& each : items(json.at("attachments"))) {
        Attachment attachment{each.at("name"), each.at("sprite").get<std::string>()};
        if (each.contains("variants"))
            for (const Json& variant : items(each.at("variants")))
                attachment.variants.push_back(
                    {index_in(variant.at(0), data.skins.size()), variant.at(1).get<std::string>()});
        slot.attachments.push_back(std::move(attachment));
    }
    // With two attachments this accepts -1, 0 and 1.
    slot.shown = index_in(json.at("shown"), slot.attachments.size(), no_attachment);
    return slot;
}

Track read_track(const Json& json, const SkeletonData& data) {
    // The position in `channel_names` becomes the enum's value, so both lists must keep the same
    // order: "angle" stands at 2, as does `Channel::angle`.
    const auto name = std::ranges::find(channel_names, json.at(1).get<std::string>());
    require(name != std::end(channel_names));
    Track track{.channel = Channel(name - channel_names)};
    // The channel has to be known first, as it decides whether the target counts bones or slots.
    track.target =
        index_in(json.at(0), is_bone_channel(track.channel) ? data.bones.size() : data.slots.size());

    const Json::array_t& numbers = items_in_groups(json.at(2), 3);
    // Every animation of every skeleton met stays read, so its keys hold no room to grow.
    track.keys.reserve(numbers.size() / 3);
    for (std::size_t i = 0; i < numbers.size(); i += 3) {
        track.keys.push_back(
            {numbers[i], numbers[i + 1], Ease(index_in(numbers[i + 2], int(Ease::step) + 1))});
        // For this channel a value is an index into the target slot's attachments; `index_in` is
        // called only for its check. Easing between indexes would pass through others, as 1 lies
        // halfway between 0 and 2, hence the demand for steps.
        if (track.channel == Channel::show) {
            index_in(numbers[i + 1], data.slots[track.target].attachments.size(), no_attachment);
            require(track.keys.back().ease == Ease::step);
        }
    }
    // Keys on the same frame pass; a track without keys does not.
    require(!track.keys.empty() && std::ranges::is_sorted(track.keys, {}, &rigging::Key::frame));
    return track;
}

// Expands runs of neighbouring slots into a full order. With four slots, [2, 2, 0, 2] becomes 2,
// 3, 0, 1.
OrderKey read_order(const Json& json, std::size_t slot_count) {
    OrderKey key{json.at(0)};
    std::vector<bool> seen(slot_count);
    const Json::array_t& runs = items_in_groups(json.at(1), 2);
    for (std::size_t i = 0; i < runs.size(); i += 2) {
        // The added 1 lets a run reach the last slot: with five slots and `first` 3, `count` may
        // be 0, 1 or 2.
        const int first = index_in(runs[i], slot_count),
                  count = index_in(runs[i + 1], slot_count - first + 1);
        for (int slot = first; slot < first + count; ++slot) {
            require(!seen[slot]);
            seen[slot] = true;
            key.slots.push_back(slot);
        }
    }
    // No slot was taken twice, so an equal count proves that every slot is there.
    require(key.slots.size() == slot_count);
    return key;
}

Animation read_animation(const Json& json, const SkeletonData& data) {
    // Itself excluded: a length runs from 1 to 999,999.
    constexpr int longest = 1'000'000;
    Animation animation{json.at("name"), index_in(json.at("length"), longest, 1)};
    for (const Json& track : items(json.at("tracks")))
        animation.tracks.push_back(read_track(track, data));
    for (const Json& order : items(json.at("orders")))
        animation.orders.push_back(read_order(order, data.slots.size()));
    for (const Json& event : items(json.at("events")))
        animation.events.push_back({event.at(0), event.at(1)});
    // `order_at` does a binary search, which gives wrong answers on unsorted orders.
    require(std::ranges::is_sorted(animation.orders, {}, &OrderKey::frame) &&
            std::ranges::is_sorted(animation.events, {}, &Event::frame));
    return animation;
}

SkeletonData read_skeleton(const Json& json) {
    const Json& box = json.at("box");
    // The sections are read in order of dependence: skins and bones before the slots that index
    // them, and bones and slots before the tracks that do. Moving one up would check its indexes
    // against an empty vector.
    SkeletonData data{.box = Rect::at(point(box), {box.at(2), box.at(3)})};
    for (const Json& skin : items(json.at("skins")))
        data.skins.push_back(skin);
    for (const Json& marker : items(json.at("markers")))
        data.markers.push_back({marker.at(0), point(marker.at(1))});
    for (const Json& bone : items(json.at("bones")))
        data.bones.push_back(read_bone(bone, data.bones.size()));
    for (const Json& slot : items(json.at("slots")))
        data.slots.push_back(read_slot(slot, data));
    for (const Json& animation : items(json.at("animations")))
        data.animations.push_back(read_animation(animation, data));
    return data;
}

} // namespace

// Bad syntax, missing members and wrong types arrive as JSON exceptions. Anything else, such as
// running out of memory, passes through to the caller.
std::shared_ptr<const SkeletonData> parse_skeleton(std::string_view json) try {
    return std::make_shared<SkeletonData>(read_skeleton(Json::parse(json)));
} catch (const Json::exception&) {
    return nullptr;
} catch (const Unsound&) {
    return nullptr;
}

Rect skeleton_box(const SkeletonData& data) {
    return data.box;
}

std::vector<Vec2> skeleton_markers(const SkeletonData& data, std::string_view name) {
    std::vector<Vec2> points;
    // Markers may share a name. Their points come in file order, and an unknown name gives none.
    for (const Marker& marker : data.markers)
        if (marker.name == name)
            points.push_back(marker.at);
    return points;
}
