// The skip, and what is thrown into it.
#pragma once

#include "frame/actor.h"

class obj_mulcher_trash final : public Actor {
public:
    using Actor::Actor;

private:
    void on_create() override;
};

/// Flies into the skip, and stays there.
class obj_mulcher_fly_object final : public Actor {
public:
    obj_mulcher_fly_object(const Birth& birth, Sprite picture) : Actor(birth) { set_sprite(picture); }

    std::function<void()> on_landed;

private:
    void on_step() override;

    double curv_pos = 0;
};
