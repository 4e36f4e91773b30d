// A star that leaps up and flies into the level bar. It lives on the overlay.
#pragma once

#include "frame/actor.h"

class obj_pr_star final : public Actor {
public:
    explicit obj_pr_star(const Birth& birth);

    Frames idleTime = 0; ///< it waits this long first

private:
    enum class State { wait, rise, fly, shrink };

    void on_step() override;
    void on_destroy() override;
    void on_draw(Painter&) override {}
    void on_draw_overlay(Painter& painter) override { draw_self(painter); }

    void rise();

    State phase = State::wait;
    Vec2 target{55, 55};
    double curv_pos = 0;
    Frames life = 150;
    SoundInstance flight_sound;
};
