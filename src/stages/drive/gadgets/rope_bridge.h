// A chain of planks between two posts, which sags and swings under the vehicle.
#pragma once

#include "platform/physics/joint.h"
#include "stages/drive/on_the_road.h"

inline constexpr int rope_bridge_pieces = 5;

class obj_rope_stoika final : public OnTheRoad<TrackPiece> {
public:
    /// `facing` is 1 for the left post, which has the gap on its right, and -1 for the other.
    obj_rope_stoika(const Birth& birth, double facing);

private:
    void on_draw(Painter& painter) override;
};

class obj_rope_wood_plate final : public OnTheRoad<TrackPiece> {
public:
    explicit obj_rope_wood_plate(const Birth& birth);

    /// Ropes one of its ends to a point of another body.
    void set_joint_bridge(Vec2 own_end, TrackPiece& other, Vec2 other_point);
    Vec2 far_end() const { return position + polar(size().x, angle); }

private:
    struct Rope {
        Joint joint;
        Handle<TrackPiece> other;
        Vec2 own_end; ///< both in their bodies' own frames
        Vec2 other_point;
    };

    void on_draw(Painter& painter) override;

    std::vector<Rope> ropes;
};

void create_rope_bridge(Game& game, Vec2 left_post);
