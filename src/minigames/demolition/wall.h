// The house as it is struck: invisible wall blocks that take the hits, and the pieces of the picture
// that each block lets fall when it breaks.
#pragma once

#include <vector>

#include "frame/actor.h"
#include "platform/physics/body.h"

class obj_ball;
class obj_demChip;

/// One storey of one column. It draws nothing.
class obj_actWall final : public Actor {
public:
    using Actor::Actor;

    static constexpr double width = 46;

    int colum = 0; ///< 0 in front, nearer the machine
    int nmb = 0;   ///< storey nmb / 2, column nmb % 2
    double new_h = 0;
    int dem = 0; ///< hits taken

    /// Builds the body, once the fields are set; a front block starts switched on.
    void set_up();
    void set_active(bool active);
    bool is_active() const { return body.enabled(); }
    /// Hangs over a front storey that has gone, with none hanging below it: its foot is the broken one.
    bool hangs_lowest() const;
    /// Hits that break a block on this difficulty.
    int hits_to_break() const;
    /// Under a storey that hangs lowest: what is left of its floor's frame, which holds it to the back
    /// column. The house's slab draws it, behind the walls.
    void draw_frame(Painter& painter) const;
    /// The cracks that the hits it has held have opened in its picture, over its pieces.
    void draw_cracks(Painter& painter) const;
    /// Struck and holding, it is drawn shivering this far from where its pieces stand, for a moment.
    Vec2 shivering() const;

private:
    /// The crack that a storey hanging lowest opens where it strains from the back column. The block
    /// itself draws nothing: the crack is drawn over the house's pieces, under all that passes in front.
    class StrainCrack final : public Component {
    public:
        explicit StrainCrack(obj_actWall& wall) : Component(wall), wall(wall) {}

    private:
        const double* draw_depth() const override { return &depth; }
        void on_draw(Painter& painter) override { wall.draw_strain_crack(painter); }

        double depth = -1.25; ///< in front of the house's pieces, behind the machine
        obj_actWall& wall;
    };

    void on_step() override;
    void draw_strain_crack(Painter& painter);
    void on_destroy() override;

    void struck(obj_ball& ball, const Contact& contact);
    /// A hit that it holds cracks its picture from where the ball struck, and knocks a few bricks off.
    void crack(Vec2 point);
    void tremble();
    /// A front storey with the front storey under it gone: it stands where it is, held by what is left of
    /// the floor's frame under its broken foot.
    bool hangs() const;
    void note_hanging();

    /// Each crack a line of points, drawn over its pieces where they stand, and as wide as this where
    /// it starts.
    struct Crack {
        std::vector<Vec2> points;
        double widest = 0;
    };
    std::vector<Crack> cracks;
    int shiver = 0; ///< frames left

    bool hanging = false;
    Frames hung_for = 0;
    double underside = 0; ///< the foot of its pieces, and their ends, as they stood
    double back_end = 0;
    double front_end = 0;

    Body body{*this};
    StrainCrack strain_crack{*this};
};

/// The front column is switched on; once it has gone, every block is.
void wake_blocks(World& world);

/// A piece of the house picture. It sleeps where it was placed until its block breaks, then flies away
/// from the ball and falls.
class obj_demPart final : public Actor {
public:
    obj_demPart(const Birth& birth, Sprite picture);

    static constexpr double drawn_scale = 0.85;

    int part = 0;
    Handle<obj_actWall> master;
    bool imp = false;
    bool colided = false;
    /// The last of its block's pieces to be drawn draws the block's cracks over them all.
    bool draws_cracks = false;

    void wake();
    bool awake() const { return body.enabled(); }
    Body& physics() { return body; }
    void nudge(Vec2 by);
    /// In the bottom row of a storey left hanging, whose foot shows where it broke.
    bool at_broken_foot() const;
    /// In the back column, at its edge toward the front column that has gone.
    bool at_broken_side() const;
    /// Loose: drawn as it lies, leaning on the heap if it came to rest upright.
    void draw_loose(Painter& painter) const;

private:
    void on_step() override;
    void on_draw(Painter& painter) override;
    void draw_asleep_or_loose(Painter& painter);
    /// Standing in its wall, shivering with it when it is struck.
    void draw_standing(Painter& painter) const;
    void landed(const Contact& contact);
    /// A wide piece that comes to rest level, as it stood in the wall, would read as a panel of wall still
    /// standing among the rubble: it is drawn leaning on the heap instead, tipped about a bottom corner.
    void settle();

    Frames still = 0;
    double lean = 0;    ///< degrees, to which it tips
    double leaning = 0; ///< and where it has got to

    Body body{*this};
};

/// A chip of a broken piece: a little of its picture, a brick's or a shard's worth, that bursts out with
/// it, bounces once and lies on the ground. It has no body.
class obj_demChip final : public Actor {
public:
    obj_demChip(const Birth& birth, Sprite picture, const Rect& part);

    void fling(Vec2 with, double turn);
    /// How far its picture reaches from its middle, however it has turned.
    double reach() const;
    /// The loose pieces draw the chips after them, under their shader.
    void draw_chip(Painter& painter) const;

private:
    void on_step() override;
    /// While no piece is loose, after a hit that the wall holds, the first chip draws them all.
    void on_draw(Painter& painter) override;

    Sprite picture;
    Rect part;
    Vec2 speed;
    double turning = 0;
    double ground = 0;
    double scatter = 0; ///< how far down the ground in sight it comes to rest, 0 to 1
    bool bounced = false;
    bool resting = false;
};

/// The loose pieces and the chips, under the shader that shows their broken edges, in one batch.
void draw_rubble(const World& world, Painter& painter);

/// A chip's least and greatest width, in the sprite's pixels.
struct ChipSizes {
    double least, most;
};
/// Chips of `piece`'s picture, from its middle, to be flung `speed` times as fast as a chip is; the last
/// made.
obj_demChip* chip_off(obj_demPart& piece, int count, double aside, ChipSizes sizes, double speed = 1);
