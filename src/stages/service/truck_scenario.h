// The truck's service: it sinks onto three broken wheels, gets new ones, and is washed.
#pragma once

#include "stages/service/washed_scenario.h"
#include "stages/service/wheel_change.h"

/// Its hubs are the two at the rear, then the front one.
class obj_servTruck final : public WheelChange<WashedScenario, std::array<Hub, 3>> {
public:
    explicit obj_servTruck(const Birth& birth);

    bool sinking() const { return sink_left > 0; }

private:
    void on_step() override;
    void on_draw(Painter& painter) override;
    void on_touch_down() override { begin_tap(); }
    void on_global_touch_up() override;
    void on_settled() override;
    void on_debris_cleared() override;
    bool fit(const SparePart& part) override;
    void on_screws_done() override;
    void begin_washing() override;
    void show_hint() override;

    void take_wheels_off();
    bool fit_rear_pair(Vec2 at);
    bool fit_single_wheel(Vec2 at);
    void screw_on(Hub& hub);

    // The sinking onto the broken wheels (brWheels) counts down from where it stood (curY).
    int sink_left = 0;
    bool wash_due = false;
};
