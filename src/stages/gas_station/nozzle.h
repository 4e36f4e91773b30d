// The fuel nozzle. It goes to the vehicle by itself, except on the hard level, where the child takes it
// there.
#pragma once

#include "frame/audio/solo_sound.h"
#include "frame/help/blink.h"
#include "frame/motion/slide.h"
#include "frame/touch/receiver.h"
#include "stages/gas_station/fuel_hose.h"

/// It is made in its holder.
class obj_fuelGun final : public mtObj {
public:
    explicit obj_fuelGun(const Birth& birth);

    /// The card is in.
    void unlock();
    /// The tank is full.
    void withdraw();

    bool ready() const { return phase == Phase::ready; }
    bool fueling() const { return phase == Phase::in_cap || phase == Phase::turning_out; }

private:
    /// `flying` is the automatic move (`move_with_func`); `turning_in` and `turning_out` are `setup`.
    enum class Phase { locked, ready, dragged, flying, turning_in, in_cap, turning_out, returning };

    void on_create() override;
    void on_touch_down() override;
    void on_global_touch_up() override;
    void on_key_up(Key key) override;
    void on_step() override;
    void on_late_step() override;
    void on_draw(Painter& painter) override;

    void come_forward();
    void lift(Phase how);
    void move_to(Vec2 point);
    void tilt_up();
    void move_pistol_to_car();
    void seat();
    bool turn_towards(double end);
    void start_fueling();
    void glide_home();
    void hang_up();

    Phase phase = Phase::locked;
    double flown = 0;  ///< the share of its own way to the cap (`pos_move_pistol`); at 1, `pistol_moved`
    double turned = 0; ///< the share of its turn into the cap (`curv_pos_2`)
    Glide glide;
    FuelHose hose;
    Blink blink;
    SoloSound wrong_snd;
};
