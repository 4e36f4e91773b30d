// The mulcher at the conveyor: it drives in, grinds the front plank, and backs out when its saw breaks.
#pragma once

#include "frame/actor.h"
#include "frame/audio/engine_sounds.h"
#include "frame/motion/slide.h"
#include "minigames/mulcher/chips.h"
#include "minigames/mulcher/pedal_rules.h"

namespace mulcher_animation {
inline constexpr std::string_view waiting = "idle_0";
inline constexpr std::string_view standing = "idle_1";
inline constexpr std::string_view driving = "action_1";
inline constexpr std::string_view grinding = "action_3";
} // namespace mulcher_animation

class obj_mulcher_minigame final : public Actor {
public:
    explicit obj_mulcher_minigame(const Birth& birth);

    Pedals pedals; ///< each pedal writes its own
    bool now_colide_with_metal = false;

    void set_animation(std::string_view name);
    /// There is nothing to chew. It has no effect on a machine that is driving.
    void rest();
    /// The conveyor stands until a pedal is pressed.
    void wait_for_pedal() { start_lck_btn = true; }
    /// From level 8 on it grinds faster; a lower level leaves the speed as it is.
    void added_factor_destruction(int level);
    void break_down();
    bool broked() const { return phase == Phase::backing_out || phase == Phase::gone; }

private:
    enum class Phase { driving_in, working, backing_out, gone };

    void on_create() override;
    void on_step() override;

    void drive();
    void leave();
    void work();
    bool meet_scrap();
    void grind(const Bite& bite);
    void stand_still();
    void carry_scrap(double distance);
    void sound_grinding(std::string_view wanted);
    void obey_developer_keys();

    Phase phase = Phase::driving_in;
    // route is the drive in and out along its curve: move_curve_channel, move_curve_pos, move_curve_speed. A
    // machine that is Phase::gone has left the scene (room_switched).
    Slide route;
    EngineSounds engine;
    Chips chips{*this};
    Forgiveness forgiveness;
    double distruction_factor = 1;
    bool start_lck_btn = true;
};
