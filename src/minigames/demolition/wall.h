// The house as it is struck: invisible wall blocks that take the hits, and the pieces of the picture
// that each block lets fall when it breaks.
#pragma once

#include "frame/actor.h"
#include "platform/physics/body.h"

class obj_ball;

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
    /// Hits that break a block on this difficulty.
    int hits_to_break() const;

private:
    void on_step() override;
    void on_draw(Painter&) override {}
    void on_destroy() override;

    void struck(obj_ball& ball, const Contact& contact);
    void tremble();
    void shift_pieces(Vec2 by);

    Vec2 shaken_to;  ///< where its pieces come to rest after a shiver, from where it began
    Vec2 shaken_now; ///< where they are now, from there
    int shiver = 0;  ///< frames left

    Body body{*this};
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

    void wake();
    bool awake() const { return body.enabled(); }
    void nudge(Vec2 by);

private:
    void on_step() override;
    void on_draw(Painter& painter) override;
    /// Flies up and out of the wall, `aside` (-1 or 1) away from the ball.
    void burst(double aside);
    void landed(const Contact& contact);
    /// The ends of the ground that is in sight, less a margin.
    double site_left() const;
    double site_right() const;

    Body body{*this};
};
