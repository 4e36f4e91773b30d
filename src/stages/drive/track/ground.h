// A piece of the surface road, with what grows beside it, its gates, and the wall at the road's back end.
#pragma once

#include "stages/drive/track/road.h"

/// Keeps the vehicle from rolling back to where the road has been taken away.
class obj_climbWall final : public Actor {
public:
    explicit obj_climbWall(const Birth& birth);

private:
    Body body{*this};
};

class obj_ground final : public RoadPiece {
public:
    obj_ground(const Birth& birth, int numb, const Profile& profile);

    const int bush_dist; ///< how far along the road from its middle its bush and its props stand
    bool start_line = false;
    bool finish = false;
    bool levelUP = false;              ///< it shows the gate of a new level
    bool wall = false;                 ///< the wall is to be built here
    bool hollow = false;               ///< a tunnel runs under it, so nothing lies buried here
    std::optional<int> terrain_sample; ///< shown to developers

private:
    /// Draws what stands behind the road, which must not cover the neighbouring pieces.
    class Verge final : public Component {
    public:
        explicit Verge(obj_ground& piece) : Component(piece), piece(piece) {}

    private:
        const double* draw_depth() const override;
        void on_draw(Painter& painter) override { piece.draw_verge(painter); }

        obj_ground& piece;
    };

    void on_create() override;
    void on_destroy() override;
    void on_drive(obj_car& car) override;
    void on_draw(Painter& painter) override;

    void draw_verge(Painter& painter) const;
    void draw_gate(Painter& painter) const;
    double verge_y() const;

    // Every piece draws its tree and its bush, so there are no tree_draw and grass_draw switches.
    Sprite tree;
    Sprite bush;
    int tree_shift = 0;
    int variety = 0;            ///< picks the frames of its pictures
    double find_depth = 0;      ///< of what lies buried under it; 0 for nothing
    double deep_find_depth = 0; ///< of what lies further down, where the view shows so deep; 0 for nothing
    bool fire = false;          ///< its gate has been reached
    Handle<obj_climbWall> wallId;
    Verge verge{*this};
};

/// The piece of the surface at that x, or null over a gap.
obj_ground* ground_at(const World& world, double x);
/// The piece whose middle is nearest across.
obj_ground* ground_nearest(const World& world, double x);
/// The box reaches below the surface road.
bool is_in_the_road(const World& world, const Rect& box);
