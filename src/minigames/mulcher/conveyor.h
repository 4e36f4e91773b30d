// The conveyor, and the plain pictures around it.
#pragma once

#include "frame/actor.h"

class obj_mulcher_decor final : public Actor {
public:
    obj_mulcher_decor(const Birth& birth, Sprite picture) : Actor(birth) { set_sprite(picture); }
};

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
    // The dimming is what the frames' color_property was.
    void cover_row(double row_depth, Colour dimming);

private:
    void on_create() override;
    void on_late_step() override;
    void on_draw(Painter& painter) override;

    double shift = 0;
    double rot_angle = 0;
    double prew_rotated = 0; ///< 1 after a move, and fading
    SoundInstance act_sound;
    Handle<obj_mulcher_decor> frames[2];
};
