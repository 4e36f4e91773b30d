/*
 * Writes a finished skeleton as compact JSON text. Small writers for numbers, quoted names and
 * lists are nested by those for bones, slots and animations, and skeleton_json joins the results.
 * Bones, slots, skins and attachments refer to one another by index, so the lists are written in
 * the order they are held. Numbers are rounded to keep the text short.
 */
#include "rigs/skeleton_json.h"

#include <fmt/format.h>

#include <cmath>

namespace bake::rigs {
namespace {

using namespace rigging;

std::string number(double value, double steps = 1000) {
    // Adding 0.0 turns a negative zero into a plain one: -0.0001 rounds to -0 and would otherwise
    // be written with its sign.
    return fmt::format("{}", std::round(value * steps) / steps + 0.0);
}

std::string in_quotes(std::string_view text) {
    std::string json = "\"";
    for (const char letter : text)
        json += letter == '"' || letter == '\\' ? std::string{'\\', letter} : std::string{letter};
    return json + '"';
}

template <class Items, class Write>
std::string list(const Items& items, Write write, std::string_view gap = "") {
    // The text so far tells whether a comma is due, so `write` must not return an empty string for
    // the first item. No items give "[]".
    std::string json;
    for (const auto& item : items)
        json += (json.empty() ? "" : ",") + std::string(gap) + write(item);
    return "[" + json + "]";
}

std::string numbers(std::initializer_list<double> values, double steps = 1000) {
    return list(values, [=](double value) { return number(value, steps); });
}

/// A field that is left out where the loader's default serves.
std::string field_if(bool needed, std::string_view name, const std::string& json) {
    return needed ? fmt::format(",\"{}\":{}", name, json) : "";
}

std::string bone_json(const Bone& bone) {
    const Transform& basis = bone.basis;
    return fmt::format(
        R"({{"name":{},"parent":{},"at":{}{}{}{}}})", in_quotes(bone.name), bone.parent,
        numbers({bone.at.x, bone.at.y}), field_if(bone.angle != 0, "angle", number(bone.angle)),
        field_if(bone.fade != 1, "fade", number(bone.fade)),
        field_if(basis != Transform{}, "basis", numbers({basis.a, basis.b, basis.c, basis.d}, 1e6)));
}

std::string attachment_json(const Attachment& attachment) {
    const auto variant_json = [](const auto& variant) {
        return fmt::format("[{},{}]", variant.skin, in_quotes(variant.sprite.text()));
    };
    return fmt::format(
        R"({{"name":{},"sprite":{}{}}})", in_quotes(attachment.name), in_quotes(attachment.sprite.text()),
        field_if(!attachment.variants.empty(), "variants", list(attachment.variants, variant_json)));
}

std::string slot_json(const Slot& slot) {
    return fmt::format(R"({{"name":{},"bone":{},"origin":{}{},"shown":{},"attachments":{}}})",
                       in_quotes(slot.name), slot.bone, numbers({slot.origin.x, slot.origin.y}),
                       field_if(slot.alpha != 1, "alpha", number(slot.alpha)), slot.shown,
                       list(slot.attachments, attachment_json));
}

std::string track_json(const Track& track) {
    // Channels up to `angle` in the enum get two decimals and the later ones three, so this
    // depends on the order of the enum.
    const double steps = track.channel <= Channel::angle ? 100 : 1000;
    const auto key_json = [=](const Key& key) {
        // Without brackets of its own, so a track's keys form one flat array, three numbers to a
        // key.
        return fmt::format("{},{},{}", number(key.frame), number(key.value, steps), int(key.ease));
    };
    return fmt::format("[{},{},{}]", track.target, in_quotes(channel_names[int(track.channel)]),
                       list(track.keys, key_json));
}

// Shortens an order to pairs of a first slot and a count of consecutive ones. The order 0 1 2 5 3
// 4 becomes 0,3,5,1,3,2, and an undisturbed order of 40 slots just 0,40.
std::string order_json(const OrderKey& key) {
    std::vector<int> runs;
    for (size_t i = 0; i < key.slots.size(); ++i) {
        // A new run starts with a count of 0, which the line below raises to 1.
        if (i == 0 || key.slots[i] != key.slots[i - 1] + 1)
            runs.insert(runs.end(), {key.slots[i], 0});
        ++runs.back();
    }
    return fmt::format("[{},[{}]]", number(key.frame), fmt::join(runs, ","));
}

std::string animation_json(const Animation& animation) {
    const auto event_json = [](const Event& event) {
        return fmt::format("[{},{}]", number(event.frame), in_quotes(event.name));
    };
    return fmt::format(R"({{"name":{},"length":{},"events":{},"orders":{},"tracks":{}}})",
                       in_quotes(animation.name), animation.length, list(animation.events, event_json),
                       list(animation.orders, order_json), list(animation.tracks, track_json, "\n"));
}

} // namespace

std::string skeleton_json(const SkeletonData& data) {
    const auto marker_json = [](const Marker& marker) {
        return fmt::format("[{},{}]", in_quotes(marker.name), numbers({marker.at.x, marker.at.y}));
    };
    // The line breaks put each bone, slot, animation and track on its own line, which keeps
    // differences between two bakes readable.
    return fmt::format(
        "{{\"box\":{},\"skins\":{},\"markers\":{},\n\"bones\":{},\n\"slots\":{},\n\"animations\":{}}}\n",
        numbers({data.box.left, data.box.top, data.box.width(), data.box.height()}),
        list(data.skins, in_quotes), list(data.markers, marker_json), list(data.bones, bone_json, "\n"),
        list(data.slots, slot_json, "\n"), list(data.animations, animation_json, "\n"));
}

} // namespace bake::rigs
