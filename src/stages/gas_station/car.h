// The vehicle at the station: it drives in, stands still to be served, and ends the stage by driving off.
#pragma once

#include "frame/actor.h"
#include "frame/help/blink.h"
#include "frame/motion/slide.h"
#include "platform/particles/particle_system.h"
#include "platform/world/timer.h"
#include "stages/gas_station/customers.h"

class obj_gasStationCar final : public Actor {
public:
    obj_gasStationCar(const Birth& birth, const Customer& customer);

    Blink helpTree; ///< shows where the freshener goes
    Blink helpFuel; ///< shows where the nozzle goes

    Vec2 cap_point() const { return position + customer.cap; }
    /// The bone's place (`boneM`) stays where it was while the animation is held.
    Vec2 dirt_point() const { return bone_position(customer.bone) + customer.dirt; }
    Vec2 freshener_point() const { return bone_position(customer.bone) + customer.flavour; }

    /// The fuel-cap sequences, which `seq_create` and `seq_new` asked for, each played once (`seq`).
    void open_cap();
    void close_cap();
    void show_tank();
    /// Starts the engine, says its thanks, and drives off.
    void leave();

private:
    void on_create() override;
    void on_key_up(Key key) override;
    void on_step() override;
    void on_late_step() override;
    void on_draw(Painter& painter) override;

    void drive_by(double distance);
    void arrive();
    void switch_off();
    void drive_off();
    void run_engine(Sound loop);
    void puff();
    void play_at_cap(Sprite sequence);
    void draw_measures(Painter& painter) const;

    const Customer& customer;
    Slide drive;
    SoundInstance engine;
    /// Behind the pump and its nozzle, which stand just behind the vehicle, and in front of the station:
    /// it never clouds the pump's face or the nozzle.
    ParticleSystem smoke{*this, depth + 2.5};
    Frames until_puff; ///< counts down where `smokeknt` counted up
    Timer idling{*this, &obj_gasStationCar::switch_off};
    Timer farewell{*this, &obj_gasStationCar::drive_off};
    Frames standing_still = 0; ///< while its animation is held, it still blinks
};
