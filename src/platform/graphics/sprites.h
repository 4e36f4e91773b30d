// Every picture and skeleton by name: its measures, its hit shape, and loading at run time.
#pragma once

#include "platform/assets.h"

#include <memory>
#include <span>
#include <vector>

class Graphics;
class SpriteTable;
class Sprites;
struct SkeletonData;

/// A sprite made at run time, freed with this object. Empty when the making failed.
class OwnedSprite {
public:
    OwnedSprite() = default;
    /// With no `owner`, it stands for a shared sprite, which is never freed.
    explicit OwnedSprite(Sprite sprite, Sprites* owner = nullptr) : sprite(sprite), owner(owner) {}
    OwnedSprite(OwnedSprite&& other) noexcept;
    OwnedSprite& operator=(OwnedSprite&& other) noexcept;
    ~OwnedSprite();

    operator Sprite() const& { return sprite; }
    operator Sprite() const&& = delete;
    Sprite get() const { return sprite; }
    explicit operator bool() const { return bool(sprite); }

private:
    Sprite sprite;
    Sprites* owner = nullptr;
};

/// Measures are in scene units, whatever the pixel density. An empty or freed sprite measures 0; a
/// name that the package lacks does too, and is logged as missing.
class Sprites {
public:
    explicit Sprites(SpriteTable& table) : table(table) {}
    Sprites(const Sprites&) = delete;

    bool exists(Sprite sprite) const;
    /// The packaged sprite or skeleton of that name, or an empty one.
    Sprite named(std::string_view name) const;

    /// A skeleton's size, origin and hit box are those of its authored box.
    Vec2 size(Sprite sprite) const;
    int frame_count(Sprite sprite) const;
    /// From the top-left corner.
    Vec2 origin(Sprite sprite) const;
    void set_origin(Sprite sprite, Vec2 origin);
    /// From the origin, as are the points below.
    Rect hit_box(Sprite sprite) const;
    /// By the exact shape where there is one, and else by the hit box.
    bool hits(Sprite sprite, Vec2 point) const;
    std::vector<Vec2> markers(Sprite sprite, std::string_view name) const;

    /// Null for a picture.
    std::shared_ptr<const SkeletonData> skeleton_data(Sprite sprite) const;
    /// Starts parsing the packaged skeletons among these on a thread of their own, so that their first use
    /// does not take a long frame. Pictures are left to their first use.
    void read_ahead(std::span<const Sprite> sprites);

    /// A packaged ".png" (a strip of `frames`, unless it was baked with frames of its own) or ".json"
    /// skeleton. Each call gives a sprite of its own, named by its path, with the authored origin.
    OwnedSprite load(std::string_view path, int frames = 1);
    OwnedSprite copy(Sprite sprite);

    /// How many run-time sprites are alive.
    int owned_count() const;

private:
    friend class OwnedSprite;
    friend class Canvas;

    SpriteTable& table;
};
