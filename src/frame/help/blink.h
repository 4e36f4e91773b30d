// The yellow pulse over a thing that invites a tap.
#pragma once

#include "platform/assets.h"

class Painter;

// Blink is the tap-invitation highlight, scr_init_blink.
class Blink {
public:
    bool active_blink = false;

    /// Call it in every draw, right after drawing the thing itself; a pulse takes 40 draws.
    void scr_draw_blinck(Painter& painter, Sprite sprite, double strength, Vec2 at, double angle = 0,
                         double base_scale = 1.02);

private:
    double curv_posBl = 0.8;
};
