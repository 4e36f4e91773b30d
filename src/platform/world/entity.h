// The base of everything that lives in a scene. docs/architecture.md tells its life.
#pragma once

#include "platform/assets.h"
#include "platform/graphics/look.h"
#include "platform/input/key.h"
#include "platform/world/camera.h"
#include "platform/world/handle.h"

#include <memory>
#include <optional>
#include <vector>

class Component;
class Painter;
class Runtime;
class Skeleton;
struct SkeletonData;
class Value;
class World;

/// What `World::create` hands to a constructor. Derived types take it with `using Base::Base;`.
class Birth {
    friend class Entity;
    friend class World;
    Birth(World& world, Vec2 position, double depth) : world(world), position(position), depth(depth) {}

    World& world;
    Vec2 position;
    double depth;
};

class Entity {
public:
    explicit Entity(const Birth& birth);
    Entity(const Entity&) = delete;
    Entity& operator=(const Entity&) = delete;
    virtual ~Entity();

    Vec2 position;
    // start_position is xstart and ystart.
    Vec2 start_position; ///< where it was made
    Vec2 scale{1, 1};
    double angle = 0;
    double depth = 0; ///< smaller is in front
    Colour tint;
    double alpha = 1;
    double frame_speed = 1;
    bool visible = true;     ///< an invisible entity gets no draw handlers, but keeps its hit shape
    bool persistent = false; ///< lives through scene changes

    World& world() const { return home; }
    Runtime& runtime() const;
    std::uint64_t id() const { return serial; }

    /// How far its timers and its animation move this frame: a frame of the scene, or for a persistent
    /// entity, which serves every scene, a share of the game's own frame (`World::game_frames`).
    double frame_step() const;

    /// Runs the destroy handler at once, and only once. The object lasts until the frame's end.
    void remove();
    bool removed() const { return life == Life::gone; }
    bool suspended() const { return asleep; }
    /// Neither removed nor suspended: it gets handlers and is found by queries.
    bool active() const { return !removed() && !asleep; }

    Sprite sprite() const { return shown; }
    /// A picture keeps the frame position; a skeleton starts afresh, in its default animation.
    void set_sprite(Sprite sprite);
    /// A skeleton of the entity's own in place of the sprite's, which stays its sprite.
    void set_skeleton(std::shared_ptr<const SkeletonData> data);
    /// The sprite's frame, or the position in the skeleton's animation.
    double frame() const;
    void set_frame(double frame);
    double frame_count() const;
    bool has_skeleton() const { return rig != nullptr; }
    /// While the sprite is no skeleton this is an empty one, on which every request is logged as missing.
    Skeleton& skeleton();
    const Skeleton& skeleton() const;
    /// Where a bone is in the scene, and its angle there, as the entity is scaled, mirrored and turned.
    Vec2 bone_position(std::string_view bone) const;
    double bone_angle(std::string_view bone) const;

    Placement placement() const { return {position, scale, angle}; }
    Look look() const;
    /// The sprite's size as scaled; never negative.
    Vec2 size() const;
    bool has_shape() const;
    /// The upright box around the placed hit box; without a sprite, just the position.
    Rect box() const;
    /// These test boxes, and are false without a sprite.
    bool contains(Vec2 point) const { return has_shape() && box().contains(point); }
    bool overlaps(const Rect& area) const { return has_shape() && box().overlaps(area); }
    bool overlaps(const Entity& other) const { return other.has_shape() && overlaps(other.box()); }
    /// These test the sprite's exact shape where it has one, and else its hit box as it is turned.
    bool contains_exactly(Vec2 point) const;
    bool overlaps_exactly(const Rect& area) const;

    void draw_self(Painter& painter) const;
    /// Its picture or skeleton as a mirror would show it across the upright line at `axis_x`.
    void draw_mirrored(Painter& painter, double axis_x) const;

    /// Marks it as placed from those edges of the camera, `shifted` past the view's as the shown area's
    /// edges stood then (nothing where it was placed from the view itself). Should the display take another
    /// shape while the scene plays, the world moves it, and its resting place with it, by as much as those
    /// edges of what is shown move, before the step handlers. A scene that places it afresh each frame does
    /// so from the shown area, and marks it again.
    void keep_to_edges(Edges edges, Vec2 shifted = {});

    const std::shared_ptr<Entity*>& lifeline() const { return link; }
    /// Its timers, bodies and the like, in the order of their making. Some may be null.
    std::span<Component* const> members() const { return components; }

protected:
    /// Runs inside `World::create`, before the creator can set any field.
    virtual void on_create() {}
    /// Only `remove()` leads here; ending with the scene does not.
    virtual void on_destroy() {}
    virtual void on_scene_start() {}
    virtual void on_scene_end() {}

    // The frame, in order. Timers run before the keys; physics, paths and particles before the late step.
    virtual void on_answer(const Value& /*answer*/) {}
    virtual void on_early_step() {}
    virtual void on_key_down(Key) {}
    virtual void on_key_up(Key) {}
    virtual void on_step() {}
    virtual void on_late_step() {}
    virtual void on_draw(Painter& painter) { draw_self(painter); }
    virtual void on_draw_end(Painter&) {}
    virtual void on_draw_overlay(Painter&) {}
    /// Where the display shows more than the camera's shape, after the draw handlers: `beside` is the part of
    /// the scene, at the view's scale, that those pixels show. Nothing drawn here reaches the view.
    virtual void on_draw_beside_view(Painter&, const Rect& /*beside*/) {}
    virtual void on_animation_event(std::string_view /*name*/) {}
    virtual void on_animation_end() {}

private:
    friend class Component;
    friend class World;

    enum class Life { alive, dying, gone };
    struct EdgeHold {
        Edges edges;
        Vec2 shifted;
    };

    void advance_animation();

    World& home;
    std::uint64_t serial;
    std::shared_ptr<Entity*> link;
    std::vector<Component*> components;
    Sprite shown;
    double picture_frame = 0;
    std::unique_ptr<Skeleton> rig;
    mutable std::unique_ptr<Skeleton> empty_rig;
    Life life = Life::alive;
    bool asleep = false;
    std::optional<EdgeHold> kept_edges;
};
