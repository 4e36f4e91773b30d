// A chain of planks between two posts, which sags and swings under the vehicle.
#pragma once

#include "platform/physics/joint.h"
#include "stages/drive/on_the_road.h"

#include <optional>

inline constexpr int rope_bridge_pieces = 5;

class obj_rope_wood_plate;

class obj_rope_stoika final : public OnTheRoad<TrackPiece> {
public:
    /// `facing` is 1 for the left post, which has the gap on its right, and -1 for the other.
    obj_rope_stoika(const Birth& birth, double facing);

    std::optional<Sprite> holm_sprite; ///< the mound drawn under it

    /// The rope from its knot to a point of the plank at its end, which it draws.
    void tie(obj_rope_wood_plate& plank, Vec2 plank_point);

private:
    void on_draw(Painter& painter) override;

    Handle<obj_rope_wood_plate> tied;
    Vec2 tied_point; ///< in the plank's own frame
};

class obj_rope_wood_plate final : public OnTheRoad<TrackPiece> {
public:
    explicit obj_rope_wood_plate(const Birth& birth);

    Handle<obj_rope_wood_plate> next_plate; ///< the one to its right, to which it draws its rope
    std::vector<Joint> joints;              ///< the ropes that hold it

    Vec2 left_end() const;
    Vec2 right_end() const;

private:
    void on_draw(Painter& painter) override;
};

/// Ropes two pieces of a bridge together: by mode 0 a left post to its plank, by 1 a right post to its
/// plank, and by 2 a plank to the one after it. False, with a debug line, for any other mode.
bool set_joint_bridge(TrackPiece& first, obj_rope_wood_plate& second, int mode);

void create_rope_bridge(Game& game, Vec2 left_post);
