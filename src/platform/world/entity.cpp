/*
 * Gives a scene's object its picture, hit tests and animation. The picture is either a sprite with
 * a frame counter kept here or a skeleton with its own, and drawing and frame methods choose by
 * whether a skeleton is held. Size and hit tests go by the sprite in both cases. Making, removing
 * and the length of a frame are left to the world, which also drives the animation once a frame.
 */
#include "platform/world/entity.h"

#include "platform/graphics/painter.h"
#include "platform/graphics/sprites.h"
#include "platform/runtime.h"
#include "platform/skeleton/skeleton.h"
#include "platform/world/world.h"

#include <utility>

Entity::Entity(const Birth& birth)
    : position(birth.position), start_position(birth.position), depth(birth.depth), home(birth.world),
      serial(++home.entities_made), link(std::make_shared<Entity*>(this)) {}

Entity::~Entity() {
    *link = nullptr;
}

Runtime& Entity::runtime() const {
    return home.runtime();
}

void Entity::remove() {
    home.remove(*this);
}

void Entity::keep_to_edges(Edges edges, Vec2 shifted) {
    kept_edges = EdgeHold{edges, shifted};
}

void Entity::set_sprite(Sprite sprite) {
    // Setting the same sprite again leaves at once, so code that does so each frame does not
    // restart a skeleton's animation.
    if (std::exchange(shown, sprite) == sprite)
        return;
    auto data = runtime().sprites().skeleton_data(sprite);
    rig = data ? std::make_unique<Skeleton>(std::move(data), runtime().log()) : nullptr;
}

void Entity::set_skeleton(std::shared_ptr<const SkeletonData> data) {
    rig = std::make_unique<Skeleton>(std::move(data), runtime().log());
}

double Entity::frame() const {
    return rig ? rig->frame() : picture_frame;
}

void Entity::set_frame(double frame) {
    if (rig)
        rig->set_frame(frame);
    else
        picture_frame = frame;
}

double Entity::frame_count() const {
    return rig ? rig->frame_count() : runtime().sprites().frame_count(shown);
}

const Skeleton& Entity::skeleton() const {
    if (rig)
        return *rig;
    // Made on first request and kept apart from `rig`, so that asking for a skeleton does not
    // change how the entity is drawn or animated.
    if (!empty_rig)
        empty_rig = std::make_unique<Skeleton>(nullptr, runtime().log());
    return *empty_rig;
}

Skeleton& Entity::skeleton() {
    // Dropping const is allowed here, because both skeletons that the const version can return are
    // held as non-const objects.
    return const_cast<Skeleton&>(std::as_const(*this).skeleton());
}

Vec2 Entity::bone_position(std::string_view bone) const {
    return skeleton().bone_position(bone, placement());
}

double Entity::bone_angle(std::string_view bone) const {
    return skeleton().bone_angle(bone, placement());
}

Look Entity::look() const {
    return {.frame = frame(), .scale = scale, .angle = angle, .tint = tint, .alpha = alpha};
}

Vec2 Entity::size() const {
    return scaled(runtime().sprites().size(shown), {std::abs(scale.x), std::abs(scale.y)});
}

bool Entity::has_shape() const {
    return shown && runtime().sprites().exists(shown);
}

Rect Entity::box() const {
    return placement().bounds(runtime().sprites().hit_box(shown));
}

bool Entity::contains_exactly(Vec2 point) const {
    // The cheap box test comes first. A zero scale flattens the picture, and no point can be
    // traced back through it.
    if (!contains(point) || scale.x == 0 || scale.y == 0)
        return false;
    return runtime().sprites().hits(shown, placement().undo(point));
}

bool Entity::overlaps_exactly(const Rect& area) const {
    if (!overlaps(area))
        return false;
    const Rect own = box();
    // The area's corners, brought to the nearest points of the own box, bound the part both share.
    // It is tested at steps of one scene unit, both ends included: a shared part 10 by 4 takes up
    // to 11 by 5 tests.
    const Vec2 first = own.nearest_to(area.corner());
    const Vec2 last = own.nearest_to({area.right, area.bottom});
    for (int row = 0; row <= last.y - first.y; ++row)
        for (int column = 0; column <= last.x - first.x; ++column)
            if (contains_exactly(first + Vec2{double(column), double(row)}))
                return true;
    return false;
}

void Entity::draw_self(Painter& painter) const {
    if (rig)
        painter.skeleton(*rig, position, look());
    else if (shown)
        painter.sprite(shown, position, look());
}

void Entity::draw_mirrored(Painter& painter, double axis_x) const {
    Look mirrored = look();
    mirrored.scale.x = -mirrored.scale.x;
    mirrored.angle = -mirrored.angle;
    // With the axis at 100, an entity at 130 is drawn at 70. A mirror also reverses the sense of
    // turning, hence the negated angle.
    const Vec2 at{2 * axis_x - position.x, position.y};
    if (rig)
        painter.skeleton(*rig, at, mirrored);
    else if (shown)
        painter.sprite(shown, at, mirrored);
}

double Entity::frame_step() const {
    return persistent ? home.game_frames() : 1;
}

void Entity::advance_animation() {
    if (rig) {
        const Skeleton::Passed passed = rig->advance(frame_speed * frame_step());
        for (const std::string& event : passed.events)
            if (active())
                on_animation_event(event);
        if (passed.ended && active())
            on_animation_end();
        return;
    }

    const double frames = shown && frame_speed != 0 ? frame_count() : 0;
    if (frames == 0)
        return;
    picture_frame += frame_speed * frame_step();
    // Fractional speeds add up inexactly: ten steps of 0.1 give 0.9999999999999999. Snapping to
    // the whole number keeps a frame from coming late.
    if (same(picture_frame, std::round(picture_frame)))
        picture_frame = std::round(picture_frame);
    if (picture_frame >= 0 && picture_frame < frames)
        return;
    // With 4 frames, 3.5 plus 1 gives 4.5, which wraps to 0.5. A negative speed ends the animation
    // by passing below 0. Wrapping comes first, so a frame set by the handler stands.
    picture_frame = wrap(picture_frame, frames);
    on_animation_end();
}
