// What a skeleton file holds. It never changes once loaded, and any number of skeletons share it.
#pragma once

#include "platform/assets.h"
#include "platform/skeleton/affine.h"
#include "platform/skeleton/keys.h"

#include <optional>
#include <string>
#include <vector>

namespace rigging {

/// What a track moves: up to `fade` a bone, after that a slot.
enum class Channel : std::uint8_t { x, y, angle, scale_x, scale_y, fade, alpha, red, green, blue, show };
inline constexpr std::string_view channel_names[] = {"x",     "y",   "angle", "scale_x", "scale_y", "fade",
                                                     "alpha", "red", "green", "blue",    "show"};

constexpr bool is_bone_channel(Channel channel) {
    return channel <= Channel::fade;
}

inline constexpr int no_attachment = -1;

/// At rest a bone's axes are those of its drawing, whatever its `angle`.
struct Bone {
    std::string name;
    int parent = -1;  ///< Always an earlier bone. Only the first has none.
    Vec2 at;          ///< From the parent's pivot.
    double angle = 0; ///< Where it is said to point at rest.
    double fade = 1;  ///< The alpha of all inside it.
    Transform basis;  ///< How an included rig is scaled, mirrored and turned.
};

/// Owns a sprite's name. An empty one stands for no picture.
class SpriteName {
public:
    SpriteName(std::string text = {}) : name(std::move(text)), key(name.empty() ? 0 : hash_name(name)) {}

    const std::string& text() const { return name; }
    Sprite sprite() const { return {name, key}; }

private:
    std::string name;
    std::uint64_t key;
};

struct Attachment {
    struct Variant {
        int skin = 0;
        SpriteName sprite;
    };

    std::string name;
    SpriteName sprite;
    std::vector<Variant> variants;

    const SpriteName& sprite_under(std::optional<int> skin) const;
};

struct Slot {
    std::string name;
    int bone = 0;
    Vec2 origin; ///< Of its attachments' sprites, from the bone's pivot.
    double alpha = 1;
    int shown = no_attachment;
    std::vector<Attachment> attachments;

    std::optional<int> find_attachment(std::string_view wanted) const;
};

/// Lengths and angles are offsets from the rest pose; the other channels' values stand for themselves.
struct Track {
    int target = 0;
    Channel channel{};
    std::vector<Key> keys;
};

struct OrderKey {
    double frame = 0;
    std::vector<int> slots; ///< All of them, from back to front.
};

struct Event {
    double frame = 0;
    std::string name;
};

struct Animation {
    std::string name;
    int length = 1;
    std::vector<Track> tracks;
    std::vector<OrderKey> orders;
    std::vector<Event> events;

    /// Null where the slots are in their own order.
    const std::vector<int>* order_at(double frame) const;
};

struct Marker {
    std::string name;
    Vec2 at;
};

} // namespace rigging

struct SkeletonData {
    Rect box;
    std::vector<rigging::Bone> bones;
    std::vector<rigging::Slot> slots;
    std::vector<std::string> skins;
    std::vector<rigging::Marker> markers;
    std::vector<rigging::Animation> animations;

    std::optional<int> find_bone(std::string_view name) const;
    std::optional<int> find_slot(std::string_view name) const;
    std::optional<int> find_skin(std::string_view name) const;
    std::optional<int> find_animation(std::string_view name) const;

    /// What a channel reads where no track moves it.
    double rest_value(int target, rigging::Channel channel) const;
};
