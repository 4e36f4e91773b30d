// The mulcher, whose drum draws props and debris in and sprays them out behind as chips.
#pragma once

#include "stages/drive/cars/car.h"
#include "stages/drive/props/prop_kinds.h"

class obj_mulcherRace final : public obj_car {
public:
    explicit obj_mulcherRace(const Birth& birth) : obj_car(birth, Vehicle::mulcher) {}

    Vec2 intake() const;
    /// A piece has reached the intake.
    void swallow(Chips chips);

private:
    void on_create() override;
    void work() override;
    std::string_view wanted_animation() const override;

    bool draw_in_debris();
    bool draw_in_props();
    void spray(Chips chips);

    // One counter by material for woodDust, stoneDust, carDust1, carDust2 and carDust3.
    std::array<Frames, std::size_t(Chips::none)> spray_owed{};
    std::optional<SoundInstance> act_snd;
    ParticleSystem sowdust{*this, depth - 2};
};
