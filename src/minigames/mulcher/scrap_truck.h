// The truck that backs in under the magnet between endless levels, and takes the scrap away.
#pragma once

#include "frame/actor.h"
#include "frame/audio/engine_sounds.h"
#include "frame/motion/slide.h"

class obj_truck_final_mulcher final : public Actor {
public:
    explicit obj_truck_final_mulcher(const Birth& birth);

private:
    enum class Phase { arriving, loading, leaving };

    void on_create() override;
    void on_early_step() override;
    void on_draw(Painter& painter) override;
    void on_key_up(Key key) override;

    void set_off(Phase next, double to_x);
    void arrive();
    void load();
    void carry_away();
    std::array<Vec2, 2> drop_points() const;

    Phase phase = Phase::arriving;
    // route is the drive in and out (move_curve_channel, move_curve_pos, move_curve_speed); the pieces fall
    // on their own ease (cur_channel).
    Slide route;
    EngineSounds engine;
};
