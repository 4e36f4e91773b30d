// The lower road: the ramps that lead to it, its wall, and the gloom that hangs over it.
#pragma once

#include "stages/drive/track/road.h"

inline constexpr double tunnel_drop = 380;
inline constexpr int ramp_pieces = 4;

// A ramp makes no darkness at all, rather than one that is not_draw.
class obj_darkness final : public Actor {
public:
    obj_darkness(const Birth& birth, const RoadMesh& mesh) : Actor(birth), vert_buff(mesh) {}

private:
    void on_draw(Painter& painter) override;

    RoadMesh vert_buff;
};

class obj_lower_ground final : public RoadPiece {
public:
    // The kind says what flags did: a ramp is not_draw_bg_top, the entrance soft_left_border, the exit
    // soft_right_border.
    enum class Kind { ramp, entrance, inside, exit };

    obj_lower_ground(const Birth& birth, int index, const Profile& profile, Sprite tile, Kind kind);

private:
    void on_create() override;
    void on_destroy() override;
    void on_draw(Painter& painter) override;

    Kind kind;
    Handle<obj_darkness> darkness_obj;
};

/// The four pieces from `index` on, between the surface at that height and the lower road.
enum class Ramp { down, up };
void create_downhill_or_uphill(World& world, int index, double surface_height, Ramp ramp);
/// The piece of the lower road under a piece of the surface.
void generate_clone_hill(const RoadPiece& above, obj_lower_ground::Kind kind);
