// The truck and the roller, which break what they touch and surge forward at each press of the button.
#pragma once

#include "stages/drive/cars/car.h"

class RamCar : public obj_car {
public:
    void on_action_pressed() override;
    void on_bump(obj_box1& prop) override;

protected:
    using obj_car::obj_car;

    bool ramming() const { return acting && boost_counter < boost_time; }
    void work() override;
    bool surging() const override { return boosting() || ramming(); }
    /// Where the smoke of a ram starts, and how far apart its puffs are.
    virtual std::pair<Vec2, Vec2> ram_smoke_line() const = 0;
    virtual bool ram_is_level() const { return true; }

private:
    static constexpr Frames boost_time = 30;

    void surge();
    void ram_props();

    Frames boost_counter = boost_time; ///< since the button was pressed
    // kick_armed is value_boost, re-armed by the press (okonch).
    bool kick_armed = true;
};

class obj_truckRace final : public RamCar {
public:
    explicit obj_truckRace(const Birth& birth) : RamCar(birth, Vehicle::truck) {}

private:
    void work() override;
    void smoke() override;
    std::pair<Vec2, Vec2> ram_smoke_line() const override;
    bool ram_is_level() const override;

    double ram_angle() const;
    void part_the_wind();

    std::optional<SoundInstance> boost_sound;
    ParticleSystem ps_wind_depth_car{*this, depth - 2};
};

class obj_rollerRace final : public RamCar {
public:
    explicit obj_rollerRace(const Birth& birth) : RamCar(birth, Vehicle::roller) {}

private:
    void smoke() override;
    std::string_view wanted_animation() const override;
    std::pair<Vec2, Vec2> ram_smoke_line() const override;
};
