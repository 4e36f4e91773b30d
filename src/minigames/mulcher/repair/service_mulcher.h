// The mulcher in the garage, which takes the repair from step to step.
#pragma once

#include "frame/actor.h"
#include "frame/audio/engine_sounds.h"
#include "frame/help/blink.h"
#include "frame/motion/slide.h"

class obj_service_mulcher final : public Actor {
public:
    explicit obj_service_mulcher(const Birth& birth);

    Blink highlight; ///< on the saws, while a tool is held

    Vec2 wrench_point() const { return position + Vec2{220, -5}; }
    Vec2 fitting_point() const { return position + Vec2{167.11, 41}; }
    Vec2 pouring_point() const { return position + Vec2{219.11, -15}; }
    Vec2 help_point() const { return position + Vec2{176, 35}; }

    bool spinning() const { return rotate_blades; }
    bool leaving() const { return repaired; }
    /// Where the saws turn, 0 the big one and 1 the small one.
    Vec2 saw_centre(int saw) const;

    // What the three tools do.
    void loosen_blades();
    void fit_new_blades();
    void spin_blades();

private:
    void on_create() override;
    void on_step() override;
    void on_draw(Painter& painter) override;

    void drive();
    void start_screwdrivers(const std::function<void()>& afterwards);
    void throw_old_blades();
    void spin();
    void turn_blades();
    void throw_oil_can();
    void keep_face_alive();
    void move_face();
    Vec2 what_it_watches() const;

    // route drives it in and out (curv_channel); the spin runs on curv_pos_rotating at spin_speed
    // (curv_channel_rotating, curv_speed_rotating). The tools call it: the blades tool's fit_new_blades puts
    // the new blades on (destroy_blades, blades_update), the oil's spin_blades starts the spin
    // (blades_rotated). The skeleton is reached directly, not through a bMap.
    Slide route;
    EngineSounds engine;
    bool repaired = false;
    bool rotate_blades = false;
    double curv_pos_rotating = 0;
    double blade_turn = 0;
    SoundInstance mulcher_shnek_snd;

    // Its face lives on while the rest of it stands still.
    Frames since_blink = 0;
    std::size_t blinks = 0;
    Vec2 gaze;        ///< of the pupils, in the rig's units
    double brows = 0; ///< raised, in the rig's units
    Frames age = 0;
};
