// The skip, and what is thrown into it.
#pragma once

#include "frame/actor.h"
#include "platform/math/numbers.h"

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

    bool flying() const { return !at_least(curv_pos, 1); }

private:
    void on_step() override;

    // It flies to the skip's opening (move_to_point); on_landed unlocks the next tool (set_unlock_slider).
    double curv_pos = 0;
};
