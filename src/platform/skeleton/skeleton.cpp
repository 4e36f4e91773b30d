/*
 * Plays a skeleton's animations and works out its pictures only when they are asked for. `State`
 * keeps a pose that passes through stages: values sampled at the playhead, bones placed, pictures
 * built. Each setter lowers `ready` to the last stage that its change leaves valid, and each
 * question raises it as far as it needs, which is why even const methods can do work and run the
 * `after_posing` hook. What code does to slots is kept in `changes`, apart from the pose, so it
 * outlasts new frames and new animations.
 */
#include "platform/skeleton/skeleton.h"

#include "platform/log.h"
#include "platform/skeleton/playhead.h"
#include "platform/skeleton/pose.h"

#include <deque>
#include <map>

using namespace rigging;

namespace {

/// What code has done to a slot.
struct SlotChange {
    // Empty while the animation decides; `no_attachment` hides what it shows.
    std::optional<int> shown;
    Sprite attached;
    std::string attached_name;
    int attached_frame = 0;
    // In the axes of the bone's drawing, and read only while `attached` holds a sprite.
    Transform attached_at;
    Colour tint;
    double alpha = 1;

    // A sprite from `attach` would win over the attachment, so it is dropped. Tint and alpha stay.
    void show(int attachment) {
        shown = attachment;
        attached = {};
        attached_name.clear();
    }
};

/// The new animation runs from its start, while the gap to the pose that it found shrinks to nothing.
struct CrossFade {
    // `found` is the pose when the fade began and `start` the new animation's frame 0; their
    // difference is the gap.
    Pose found, start;
    double length = 0, frames_left = 0;
};

double signed_angle(Vec2 vector) {
    // The y axis is turned over, so (0, 1) gives -90. Subtracting from 0.0 avoids a negative zero,
    // with which (-1, 0) would give -180 and not 180.
    return to_degrees(std::atan2(0.0 - vector.y, vector.x));
}

// The views point into the items and live no longer than they do. Unnamed items are left out, so a
// place in the result is not an index.
template <class Item>
std::vector<std::string_view> names_of(const std::vector<Item>& items) {
    std::vector<std::string_view> names;
    for (const Item& item : items)
        if (!item.name.empty())
            names.push_back(item.name);
    return names;
}

} // namespace

struct Skeleton::State {
    /// How much of the lazy work is up to date; each stage follows from the one before.
    enum class Stage { nothing, values, placed, pictures };

    const Skeleton& owner;
    std::shared_ptr<const SkeletonData> data;
    const Log& log;

    Playhead playhead;
    std::optional<int> skin;
    std::vector<SlotChange> changes;
    // Keyed by address, which holds because the data is shared and const.
    std::map<std::pair<const Animation*, const Animation*>, double> fade_lengths;
    CrossFade fade;

    Stage ready = Stage::nothing;
    Pose pose;
    std::vector<PosedPicture> pictures;
    // A deque, for adding to its end leaves earlier elements in place, and the playhead keeps a
    // pointer to one.
    std::deque<Animation> stand_ins;

    /// A skeleton that could not be read has no animations. Each one asked of it ends after a frame,
    /// so that nothing waits on it for ever.
    const Animation* stand_in(std::string_view name) {
        if (!data->animations.empty())
            return nullptr;
        for (const Animation& each : stand_ins)
            if (each.name == name)
                return &each;
        return &stand_ins.emplace_back(Animation{.name = std::string(name)});
    }

    // Only ever lowers the stage: work that is already out of date stays so.
    void keep_only(Stage stage) { ready = std::min(ready, stage); }

    // Passes the index on and logs the name if there is none, so callers need only test the
    // result.
    std::optional<int> known(std::optional<int> index, std::string_view name) const {
        if (!index)
            log.missing(name);
        return index;
    }
    std::optional<int> bone(std::string_view name) const { return known(data->find_bone(name), name); }
    std::optional<int> slot(std::string_view name) const { return known(data->find_slot(name), name); }
    const Animation* animation(std::string_view name) const {
        const auto index = known(data->find_animation(name), name);
        return index ? &data->animations[*index] : nullptr;
    }
    // All changes to a slot go through here. They make the pictures out of date but not the bones.
    SlotChange& change(int slot) {
        keep_only(Stage::placed);
        return changes[slot];
    }

    void sample(Pose& into) const {
        into.sample(*data, playhead.animation(), playhead.frame());
        // With a length of 10, the first frame adds the whole gap and so shows `found`; with 5
        // left, half of it is added. Without a fade both numbers are 0 and must not be divided.
        if (fade.frames_left > 0)
            into.shift(fade.start, fade.found, fade.frames_left / fade.length);
    }

    Pose& values() {
        if (ready == Stage::nothing) {
            sample(pose);
            // Set first, for the hook asks about this very pose.
            ready = Stage::values;
            // The hook can use `set_local`, whose values go into this pose and last until it is
            // sampled again.
            if (owner.after_posing)
                owner.after_posing();
        }
        return pose;
    }

    const Pose::PlacedBone& placed(int bone) {
        // The stage is tested after `values`, for the hook may have placed the bones already or
        // moved one since.
        if (values(); ready < Stage::placed) {
            pose.place(*data);
            ready = Stage::placed;
        }
        return pose.placed[bone];
    }

    double axis_angle(std::string_view name, double turn, const Placement& placement) {
        const auto index = bone(name);
        if (!index)
            return 0;
        // `to_skeleton` starts from the drawing's axes, in which the bone itself points along its
        // rest angle. A turn of 0 follows the bone and 90 its upward side.
        const Vec2 axis = placed(*index).to_skeleton.along(polar(1, data->bones[*index].angle + turn));
        return signed_angle(Transform::of(placement).along(axis));
    }

    Sprite sprite_in(int slot) {
        // Asked before the slot's change is read, for the hook that this may run can alter that
        // change.
        const int keyed = values().slots[slot].shown;
        const int shown = changes[slot].shown.value_or(keyed);
        // An attached sprite wins over any attachment; if there is none, this returns an empty
        // sprite for a hidden slot.
        if (changes[slot].attached || shown == no_attachment)
            return changes[slot].attached;
        return data->slots[slot].attachments[shown].sprite_under(skin).sprite();
    }

    void add_picture(int index) {
        const Slot& slot = data->slots[index];
        // Also brings `pose` up to date, so it has to come before the slot's values are read.
        const Pose::PlacedBone& bone = placed(slot.bone);
        const Pose::SlotValues& keyed = pose.slots[index];
        const SlotChange& changed = changes[index];
        const double alpha = bone.fade * keyed.alpha * changed.alpha;
        // A slot that cannot be seen is not looked up and gives no picture.
        const Sprite sprite = alpha > 0 ? sprite_in(index) : Sprite{};
        if (!sprite)
            return;
        const Transform at =
            bone.to_skeleton *
            (changed.attached ? changed.attached_at : Transform{.tx = slot.origin.x, .ty = slot.origin.y});
        // Rounds to the nearest whole: 255 at a share of 0.5 gives 128. The keyed shares are
        // clamped to 0 to 1, so the result fits a byte.
        const auto part = [](int full, double share) { return std::uint8_t(full * share + 0.5); };
        const Colour tint{part(changed.tint.red, keyed.red), part(changed.tint.green, keyed.green),
                          part(changed.tint.blue, keyed.blue)};
        pictures.push_back({sprite, changed.attached ? changed.attached_frame : 0, at.origin(),
                            at.along({1, 0}), at.along({0, 1}), tint, alpha});
    }
};

// Null data becomes an empty skeleton, so the other methods need no test for it. Otherwise the
// first animation is ready to play from frame 0.
Skeleton::Skeleton(std::shared_ptr<const SkeletonData> data, const Log& log)
    : state(new State{*this, data ? std::move(data) : std::make_shared<SkeletonData>(), log,
                      Playhead(nullptr)}) {
    state->changes.resize(state->data->slots.size());
    if (!state->data->animations.empty())
        state->playhead = Playhead(&state->data->animations.front());
}

Skeleton::~Skeleton() = default;

void Skeleton::play(std::string_view animation) {
    const Animation* next = state->animation(animation);
    if (!next)
        next = state->stand_in(animation);
    // An unknown name changes nothing if the skeleton has animations: the current one goes on.
    if (!next)
        return;
    CrossFade fade;
    if (const auto set = state->fade_lengths.find({state->playhead.animation(), next});
        set != state->fade_lengths.end()) {
        // Sampled before the playhead is replaced, and with any fade still under way, so that one
        // fade can follow another without a jump. Values from `set_local` are not in it.
        state->sample(fade.found);
        fade.start.sample(*state->data, next, 0);
        fade.frames_left = fade.length = set->second;
    }
    // Also ends an earlier fade when no length is set for this pair.
    state->fade = std::move(fade);
    state->playhead = Playhead(next);
    state->keep_only(State::Stage::nothing);
}

// Unlike `play`, leaves an animation that is already running at its frame.
void Skeleton::keep_playing(std::string_view wanted) {
    if (wanted != animation())
        play(wanted);
}

std::string_view Skeleton::animation() const {
    const Animation* playing = state->playhead.animation();
    return playing ? std::string_view(playing->name) : std::string_view();
}

bool Skeleton::has_animation(std::string_view animation) const {
    return state->data->find_animation(animation).has_value();
}

// Holds for this direction only: a fade from one to the other says nothing of the way back. A
// second call for a pair replaces the length.
void Skeleton::set_cross_fade(std::string_view from, std::string_view to, double frames) {
    const Animation *first = state->animation(from), *second = state->animation(to);
    if (first && second)
        state->fade_lengths[{first, second}] = frames;
}

double Skeleton::frame() const {
    return state->playhead.frame();
}

void Skeleton::set_frame(double frame) {
    state->playhead.jump_to(frame);
    state->keep_only(State::Stage::nothing);
}

double Skeleton::frame_count() const {
    const Animation* playing = state->playhead.animation();
    return playing ? playing->length : 0;
}

double Skeleton::frame_count(std::string_view animation) const {
    const Animation* found = state->animation(animation);
    return found ? found->length : 0;
}

Skeleton::Passed Skeleton::advance(double speed) {
    // At speed 0 with no hook and no fade the pose is kept, and with it what `set_local` wrote.
    // The fade is tested before it is counted down, so its last frame is sampled too.
    if (speed != 0 || after_posing || state->fade.frames_left > 0)
        state->keep_only(State::Stage::nothing);
    // Counts calls and not speed: a fade of 10 lasts 10 calls even at half speed.
    state->fade.frames_left = std::max(0.0, state->fade.frames_left - 1);
    return state->playhead.advance(speed);
}

void Skeleton::set_skin(std::string_view skin) {
    // An unknown name is logged and leaves the skin as it was.
    if (skin.empty() || state->known(state->data->find_skin(skin), skin)) {
        state->skin = state->data->find_skin(skin);
        state->keep_only(State::Stage::placed);
    }
}

std::string_view Skeleton::skin() const {
    return state->skin ? std::string_view(state->data->skins[*state->skin]) : std::string_view();
}

Vec2 Skeleton::bone_position(std::string_view bone, const Placement& placement) const {
    const auto index = state->bone(bone);
    // A missing bone gives the zero point, whatever the placement.
    return index ? placement.apply(state->placed(*index).to_skeleton.origin()) : Vec2{};
}

double Skeleton::bone_angle(std::string_view bone, const Placement& placement) const {
    return state->axis_angle(bone, 0, placement);
}

double Skeleton::bone_up_angle(std::string_view bone, const Placement& placement) const {
    return state->axis_angle(bone, 90, placement);
}

Vec2 Skeleton::bone_scale(std::string_view bone, const Placement& placement) const {
    const auto index = state->bone(bone);
    if (!index)
        return {};
    const Transform& to_skeleton = state->placed(*index).to_skeleton;
    const double angle = state->data->bones[*index].angle;
    const Transform world = Transform::of(placement);
    // Measured as lengths after all transforms, so the scales of the bones around it and of the
    // placement count. A mirrored axis still gives a positive number.
    return {length(world.along(to_skeleton.along(polar(1, angle)))),
            length(world.along(to_skeleton.along(polar(1, angle + 90))))};
}

BoneLocal Skeleton::local(std::string_view bone) const {
    const auto index = state->bone(bone);
    if (!index)
        return {};
    const Bone& rest = state->data->bones[*index];
    // Needs only the values; the bones are not placed for this.
    const Pose::BoneValues& values = state->values().bones[*index];
    return {rest.at + Vec2{values.x, values.y}, rest.angle + values.angle, {values.scale_x, values.scale_y}};
}

void Skeleton::set_local(std::string_view bone, const BoneLocal& local) {
    const auto index = state->bone(bone);
    if (!index)
        return;
    const Bone& rest = state->data->bones[*index];
    // Sampling comes first, or a later one would overwrite what is written here.
    Pose::BoneValues& values = state->values().bones[*index];
    const Vec2 offset = local.position - rest.at;
    // The opposite of `local`: with the rest position at x 30, a wanted 35 is kept as an offset of
    // 5. The fade is not part of `BoneLocal` and stays.
    values = {offset.x, offset.y, local.angle - rest.angle, local.scale.x, local.scale.y, values.fade};
    // The bones have to be placed again, but sampling again would lose the new values.
    state->keep_only(State::Stage::values);
}

// Lasts through all animations until the slot is changed again or restored.
void Skeleton::empty_slot(std::string_view slot) {
    if (const auto index = state->slot(slot))
        state->change(*index).show(no_attachment);
}

void Skeleton::show_attachment(std::string_view slot, std::string_view attachment) {
    // Both names must be known; otherwise the miss is logged and the slot stays as it is.
    if (const auto index = state->slot(slot))
        if (const auto shown =
                state->known(state->data->slots[*index].find_attachment(attachment), attachment))
            state->change(*index).show(*shown);
}

void Skeleton::attach(std::string_view slot, Sprite sprite, int frame, const Placement& placement,
                      std::string_view name) {
    const auto index = state->slot(slot);
    if (!index)
        return;
    const double rest_angle = state->data->bones[state->data->slots[*index].bone].angle;
    SlotChange& change = state->change(*index);
    // Clears the previous attachment and hides the animation's own, so attaching an empty sprite
    // leaves the slot empty.
    change.show(no_attachment);
    change.attached = sprite;
    change.attached_name = name;
    change.attached_frame = frame;
    // The placement is relative to the bone's direction; the rest angle turns it into the
    // drawing's axes, where `add_picture` uses it.
    change.attached_at = Transform::of({.angle = rest_angle}) * Transform::of(placement);
}

void Skeleton::tint_slot(std::string_view slot, Colour tint, double alpha) {
    if (const auto index = state->slot(slot)) {
        SlotChange& change = state->change(*index);
        // Multiplied with the animation's own colour and alpha in `add_picture`, not put in their
        // place.
        change.tint = tint;
        change.alpha = alpha;
    }
}

void Skeleton::restore_slot(std::string_view slot) {
    // Gives the slot back to the animation and resets its tint and alpha as well.
    if (const auto index = state->slot(slot))
        state->change(*index) = {};
}

// The view points into the slot's change and does not outlast the next change of what the slot
// shows.
std::string_view Skeleton::attached_name(std::string_view slot) const {
    const auto index = state->slot(slot);
    return index && state->changes[*index].attached ? state->changes[*index].attached_name
                                                    : std::string_view{};
}

bool Skeleton::slot_is_empty(std::string_view slot) const {
    const auto index = state->slot(slot);
    // An unknown slot counts as empty. Alpha does not: a fully transparent slot that holds a
    // sprite is not empty here, though `pictures` leaves it out.
    return !index || !state->sprite_in(*index);
}

std::vector<std::string_view> Skeleton::slot_names() const {
    return names_of(state->data->slots);
}

std::vector<std::string_view> Skeleton::bone_names() const {
    return names_of(state->data->bones);
}

const std::vector<PosedPicture>& Skeleton::pictures() const {
    // `values` runs before the stage is tested, so changes that the hook makes to slots are seen.
    if (const Pose& pose = state->values(); state->ready < State::Stage::pictures) {
        state->pictures.clear();
        for (int depth = 0; depth < std::ssize(pose.slots); ++depth)
            state->add_picture(pose.slot_at_depth(depth));
        state->ready = State::Stage::pictures;
    }
    // The same list is cleared and filled again when something has changed, so a reference kept by
    // the caller sees the new pictures.
    return state->pictures;
}
