// The garage is never still: the cat breathes, the lamps glow, the shower drips, soap bubbles float up,
// the drain ripples, the mouse blinks and the clock ticks, all drawn over the garage's picture.
#pragma once

#include "frame/actor.h"
#include "platform/math/random.h"

#include <limits>
#include <vector>

class GarageLife final : public Actor {
public:
    using Actor::Actor;

    /// From this line down something of the scene stands over the floor: no bubble rises and no ripple
    /// spreads there.
    double floor_covered_below = std::numeric_limits<double>::infinity();

private:
    struct Bubble {
        Vec2 from;
        double size = 1;
        double rise = 0.5;
        double sway_phase = 0;
        Frames age = 0;
        Frames life = 0;
    };

    void on_step() override;
    void on_draw(Painter& painter) override;

    void drip();
    void float_bubbles();
    void draw_cat(Painter& painter) const;
    void draw_drip(Painter& painter) const;
    void draw_bubbles(Painter& painter) const;
    void draw_ripples(Painter& painter) const;
    void draw_mouse(Painter& painter) const;
    void draw_clock(Painter& painter) const;

    // Its own dice, so that the game's stay as they were.
    Random dice{0x9a7a9e};
    Frames time = 0;

    Frames cat_peek = 0;    ///< frames until the cat opens an eye
    Frames mouse_blink = 0; ///< frames until the mouse blinks

    Frames drop_age = 0; ///< a drop grows on the shower head, falls, and splashes
    Frames drop_wait = 0;
    double drop_y = 0;
    double drop_speed = 0;
    Frames splash_age = -1;

    std::vector<Bubble> bubbles;
    Frames next_bubble = 0;
};
