// The four tools that work while they are held. The cleaning mask watches the last three.
#pragma once

#include "platform/particles/particle_system.h"
#include "stages/service/tool_item.h"

/// It blows to the left, and is done when no dirt is left.
class AirBlower final : public obj_srvItem {
public:
    explicit AirBlower(const Birth& birth);

    Vec2 nozzle() const { return position + Vec2{-70, 0}; }

private:
    void on_picked_up() override;
    void work(Vec2 from) override;
    void on_let_go() override;
    void on_draw(Painter& painter) override;
    Rect extent() const override;

    void wind_down();

    std::optional<SoundInstance> pump_snd;
};

class SoapBrush final : public obj_srvItem {
public:
    explicit SoapBrush(const Birth& birth);
};

/// It sprays to the right, while it points at the vehicle.
class WaterHose final : public obj_srvItem {
public:
    explicit WaterHose(const Birth& birth);

    /// Where the jet lands.
    Vec2 jet_end() const { return position + Vec2{150, 0}; }

private:
    void work(Vec2 from) override;
    void on_let_go() override { turn_off(); }
    void on_destroy() override { turn_off(); }
    void on_draw(Painter& painter) override;
    Rect extent() const override;

    void spray();
    void turn_off();

    std::optional<SoundInstance> water_snd;
    // The spray's system and its one emitter point (em_wDrop) are droplets, at jet_end.
    ParticleSystem droplets{*this, usual_depth - 1};
};

/// It is done when no water drop is left.
class Towel final : public obj_srvItem {
public:
    explicit Towel(const Birth& birth);

private:
    void work(Vec2 from) override;

    void wipe_at(Vec2 point);
    void finish();

    int wDropDell = 0;
    SoundInstance wiping_snd;
};
