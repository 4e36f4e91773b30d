// The tutorial hand, which taps a point or drags along a path to show the child what to do.
#pragma once

#include "frame/actor.h"
#include "frame/motion/slide.h"

struct HelpOptions {
    bool replace = false; ///< remove every other hand first
    Frames timeout = 0;   ///< wait this long before showing
    bool repeat = false;  ///< show again five seconds after each showing
    Handle<Actor> target; ///< what a drag is about
    bool draw = false;    ///< drag a copy of the target's picture
    bool move = false;    ///< drag the target itself
    double size = 1;      ///< of the hand, about its fingertip
    double turn = 0;      ///< the hand turned about its fingertip, anticlockwise: 180 reaches down from above
};

/// Its position is the fingertip; an owner may set it every frame to keep a tap on something that moves.
/// It is drawn in the world, or on the overlay while `help_gui` holds. Touches pass through it.
class obj_help_hand final : public Actor {
public:
    obj_help_hand(const Birth& birth, std::vector<Vec2> points, HelpOptions options);

    std::vector<Vec2> point_array;

    bool dragging() const {
        return phase == Phase::pressing || phase == Phase::moving || phase == Phase::releasing;
    }
    /// Where its picture lies at rest, unpressed: on the overlay while `help_gui` holds, else in the world.
    Rect picture() const;
    /// How far below the fingertip an unturned hand of this size reaches.
    static double reach_below(const Game& game, double size);

private:
    enum class Phase { fading_in, tapping, pressing, moving, releasing, fading_out };

    void on_step() override;
    void on_draw(Painter& painter) override;
    void on_draw_overlay(Painter& painter) override;

    void fade_in();
    void fade_out();
    void drag();
    void head_for_next_point();
    bool press_until(double curve_end, double final_scale);
    void draw_at(Painter& painter, Vec2 fingertip) const;

    HelpOptions options;
    Phase phase = Phase::fading_in;
    std::size_t targ_point = 0;
    double tap_position = 0;
    double press_scale = 1;
    Glide leg;
};

/// A tap.
Handle<obj_help_hand> set_help(Game& game, Vec2 point, HelpOptions options = {});
/// A drag through the points, a second to each leg; one point is a tap, and none makes no hand.
Handle<obj_help_hand> set_help(Game& game, std::vector<Vec2> points, HelpOptions options = {});

void remove_help(Game& game);
