// The garage in which the child gives the broken mulcher new saws, before its game goes on.
#pragma once

#include "frame/actor.h"
#include "frame/drawing/backdrop.h"
#include "platform/world/timer.h"

/// The set-up of `rm_mulcher_service`.
void set_up_mulcher_repair(Game& game);

/// The garage behind the repair.
class obj_bg_mulch_service final : public Backdrop {
public:
    explicit obj_bg_mulch_service(const Birth& birth);
};

// The camera stays where the break begins, so there are no move_to_center, move_to_screen nor
// disp_x_center; the garage is shifted to fit the view instead.
class obj_mulch_service_controller final : public Actor {
public:
    using Actor::Actor;

private:
    void on_create() override;
    void on_scene_end() override;
    void begin();

    Timer first_frame{*this, &obj_mulch_service_controller::begin};
};
