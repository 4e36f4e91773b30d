// The conveyor: its belt, its wheel, and the frames in front of the planks.
#pragma once

#include "frame/drawing/backdrop.h"

/// For each move: how far the slats travel, and by how many degrees the wheel turns.
struct BeltSpeed {
    double shift_speed = 0;
    double rot_speed = 0;
};

class obj_mulcher_platform final : public Actor {
public:
    using Actor::Actor;

    BeltSpeed speed{2, 6};

    void move_conveyor();
    /// The front frames stay over the planks, and so over the tutorial's shade; they take `dimming` instead.
    void cover_row(double row_depth, Colour dimming);

private:
    void on_create() override;
    void on_late_step() override;
    void on_draw(Painter& painter) override;

    double shift = 0;
    double rot_angle = 0;
    double prew_rotated = 0; ///< 1 after a move, and fading
    SoundInstance act_sound;
    Handle<Decor> frames[2];
};
