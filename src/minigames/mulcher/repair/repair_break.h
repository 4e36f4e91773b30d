// The garage in which the child gives the broken mulcher new saws, before its game goes on.
#pragma once

#include "frame/actor.h"
#include "platform/world/timer.h"

/// The set-up of `rm_mulcher_service`.
void set_up_mulcher_repair(Game& game);

class obj_mulch_service_controller final : public Actor {
public:
    using Actor::Actor;

private:
    void on_create() override;
    void on_scene_end() override;
    void begin();

    Timer first_frame{*this, &obj_mulch_service_controller::begin};
};
