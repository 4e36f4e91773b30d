// The truck of the three-lane road: it speeds up the road by itself, changes lanes when asked, jolts in
// pits and bounces off the cars ahead, and the boxes that it carries slide down its load at every knock.
#pragma once

#include "frame/actor.h"
#include "platform/audio/audio.h"
#include "platform/particles/particle_system.h"

class obj_truckHole;
class obj_truckTrafic;

class obj_truckMG final : public Actor {
public:
    explicit obj_truckMG(const Birth& birth);

    static constexpr double top_speed = 5;
    static constexpr double turn_angle = 15;
    static constexpr double not_counting = -100;

    double spd = 0;
    double move_to = 0;
    double startx = 0;
    double curv_pos = 0;
    double move_return = 0;
    double curv_rebound_pos = 0;
    double curv_rebound_angle_pos = 0;
    bool pit_detected = false;
    double curv_pit_pos = 0;
    double tail_pipe = 0;
    double cargoDepth = 0;
    double count_detect_stolcnovenii = 0;
    std::uint64_t last_inst_detect = 0; ///< the id of the obstacle counted last; 0 for none

    bool changing_lane() const { return move_to + move_return != 0; }
    /// One lane to the right (+1) or to the left (-1), where there is one and the truck is not already
    /// on its way; `from_tap` starts the curve afresh.
    void start_lane_change(int side, bool from_tap);

private:
    void on_step() override;
    void on_key_up(Key key) override;
    void on_scene_end() override { remove(); }
    void on_destroy() override;

    void follow_with_camera();
    void jolt();
    void change_lane();
    void rebound();
    void drive();
    void hit_car(obj_truckTrafic& nearest);
    void hit_pit(obj_truckHole& pit);
    /// Counts a pit or a car met, once each in a row.
    void count_obstacle(const Entity& obstacle);
    /// Every carried box slides a stage down the load; the top one falls at the third knock.
    void knock_boxes();
    void throw_rocks();
    void pit_knock_again();
    void play_task_voice();
    /// Where the exhaust is, across.
    double right_edge() const;
    void spark_at_nearest_car();

    Timer hit_pause{*this, [] {}};
    Timer rock_burst{*this, &obj_truckMG::throw_rocks};
    Timer pit_knock{*this, &obj_truckMG::pit_knock_again};
    Timer task_voice{*this, &obj_truckMG::play_task_voice};

    SoundInstance moving_snd;
    SoundInstance lane_snd;
    SoundInstance pit_snd;

    ParticleSystem rocks;
    ParticleSystem smoke;
    ParticleSystem spark2;
};
