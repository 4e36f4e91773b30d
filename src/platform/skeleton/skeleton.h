// One playing skeleton: its animation, its skin, and what code has changed on it.
#pragma once

#include "platform/assets.h"
#include "platform/math/colour.h"

#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <vector>

class Log;

/// What a skeleton file holds; shared by all who play it.
struct SkeletonData;

/// Null when the text is not a sound skeleton file.
std::shared_ptr<const SkeletonData> parse_skeleton(std::string_view json);
/// The fixed, authored box, from the origin.
Rect skeleton_box(const SkeletonData& data);
std::vector<Vec2> skeleton_markers(const SkeletonData& data, std::string_view name);

/// A bone's values in its parent's frame, rest pose included.
struct BoneLocal {
    Vec2 position;
    double angle = 0;
    Vec2 scale{1, 1};
};

/// One picture of a pose. Its point p, measured from its origin, lies at
/// `origin + x_axis * p.x + y_axis * p.y` in the skeleton's coordinates.
struct PosedPicture {
    Sprite sprite;
    int frame = 0;
    Vec2 origin;
    Vec2 x_axis{1, 0};
    Vec2 y_axis{0, 1};
    Colour tint;
    double alpha = 1;
};

/// An unknown animation, skin, bone or slot is logged as missing and changes nothing.
class Skeleton {
public:
    /// What happened in one `advance`.
    struct Passed {
        std::vector<std::string> events;
        bool ended = false;
    };

    /// Starts in the default animation. With null `data` it is an empty skeleton.
    Skeleton(std::shared_ptr<const SkeletonData> data, const Log& log);
    ~Skeleton();

    /// Runs after every posing, to move bones with `set_local`. Each posing starts from the animation.
    std::function<void()> after_posing;

    /// Restarts, also when it is the animation already playing. Animations loop.
    void play(std::string_view animation);
    /// Does not restart.
    void keep_playing(std::string_view wanted);
    std::string_view animation() const;
    bool has_animation(std::string_view animation) const;
    /// Changes from `from` to `to` blend over that many frames.
    void set_cross_fade(std::string_view from, std::string_view to, double frames);

    double frame() const;
    /// Passes no events. `frame_count()` is the final pose; anything beyond it wraps.
    void set_frame(double frame);
    double frame_count() const;
    double frame_count(std::string_view animation) const;
    /// Moves on by `speed` frames, which may be 0, fractional or negative.
    Passed advance(double speed);

    /// An empty name takes the skin off.
    void set_skin(std::string_view skin);
    std::string_view skin() const;

    /// Where a bone is, and where its x axis points, with the skeleton standing at `placement`.
    /// These angles lie from -180 to 180. All are 0 for an unknown bone.
    Vec2 bone_position(std::string_view bone, const Placement& placement) const;
    double bone_angle(std::string_view bone, const Placement& placement) const;
    /// Where its y axis points (up, for an unturned bone of an unturned skeleton: 90).
    double bone_up_angle(std::string_view bone, const Placement& placement) const;
    /// How long a unit along its x axis and along its y axis is drawn, every parent's scale included.
    Vec2 bone_scale(std::string_view bone, const Placement& placement) const;
    BoneLocal local(std::string_view bone) const;
    /// Holds until the next posing, so it belongs in `after_posing`.
    void set_local(std::string_view bone, const BoneLocal& local);

    // These outlast posing and changes of animation, until `restore_slot`.
    void empty_slot(std::string_view slot);
    void show_attachment(std::string_view slot, std::string_view attachment);
    /// Shows a sprite in the slot, placed in its bone's frame, under a name of its own.
    void attach(std::string_view slot, Sprite sprite, int frame = 0, const Placement& placement = {},
                std::string_view name = {});
    /// The name of the sprite that `attach` shows there, or nothing.
    std::string_view attached_name(std::string_view slot) const;
    void tint_slot(std::string_view slot, Colour tint, double alpha = 1);
    void restore_slot(std::string_view slot);
    bool slot_is_empty(std::string_view slot) const;
    std::vector<std::string_view> slot_names() const;
    std::vector<std::string_view> bone_names() const;

    /// The pose, back to front. Posing is lazy: it happens when something is asked after a change.
    const std::vector<PosedPicture>& pictures() const;

private:
    struct State;
    std::unique_ptr<State> state;
};
