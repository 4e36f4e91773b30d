// The logo, behind which the persistent controllers are made and remote configuration may answer.
#pragma once

#include "frame/actor.h"

/// The set-up of `rm_start`.
void set_up_start(Game& game);

class obj_start final : public Actor {
public:
    using Actor::Actor;

private:
    void on_create() override;
    void on_answer(const Value& answer) override;
    void on_animation_end() override;
    void on_draw(Painter& painter) override;
    void on_scene_end() override;

    void create_controllers();
    void prepare_to_leave();
    void leave();
    void check_first_start();
    bool logo_ended() const { return frame_speed == 0; }

    Frames held_frames = 0;      ///< drawn since the logo came to its end
    bool start_optimize = false; ///< the very first start, which gives the device time to settle
    Timer settling{*this, &obj_start::prepare_to_leave};
    Timer leaving{*this, &obj_start::leave};
    Timer marker_check{*this, &obj_start::check_first_start};
};

/// The anniversary logo, which goes on to the menu when it has played.
class obj_start1 final : public Actor {
public:
    using Actor::Actor;

private:
    void on_create() override;
    void on_animation_end() override;
    void on_draw(Painter& painter) override;
};
