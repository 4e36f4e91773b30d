// What the level editor can take hold of on the desktop: a piece of scenery or a goal.
#pragma once

#include "frame/touch/receiver.h"

/// On the desktop a touch chooses it and drags it, the mouse wheel moves it forward and back, and
/// Ctrl+Space removes it. Elsewhere it takes no touches.
class obj_streetPiece : public mtObj {
public:
    using mtObj::mtObj;

    bool select = false;
    bool drag = false;
    double xx = 0, yy = 0; ///< the pointer at the drag's last step

    /// Takes the pointer's movement since the last step.
    void follow_drag();

protected:
    void on_create() override;
    void on_touch_down() override;
    void on_touch_up() override { drag = false; }
    void on_key_down(Key key) override;
    void on_key_up(Key key) override;
    void on_draw_overlay(Painter& painter) override;

    /// A red outline of its box, while it is the chosen one.
    void draw_selection(Painter& painter) const;
    /// A goal goes when Space comes up, a piece of scenery when it goes down.
    bool removed_on_key_up = false;
};
