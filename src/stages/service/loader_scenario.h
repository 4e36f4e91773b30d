// The loader's service: two broken wheels roll away, and two new ones are screwed on.
#pragma once

#include "stages/service/scenario.h"
#include "stages/service/wheel_change.h"

// Each new wheel knows its hub, so the tutorial hand needs no wheel_loader_n.
struct LoaderHub : Hub {
    Sprite broken_wheel;
    Sprite new_wheel; ///< above the low level, where each hub takes only its own
    Vec2 fitting_screw;
};

/// Its hubs are the left one, then the right.
class obj_servLoader final : public WheelChange<ServiceScenario, std::array<LoaderHub, 2>> {
public:
    using Axle = LoaderHub;

    explicit obj_servLoader(const Birth& birth);

private:
    void on_create() override;
    void on_step() override;
    void on_draw(Painter& painter) override;
    void on_touch_down() override;
    void on_global_touch_down() override { on_touch_down(); }
    void on_global_touch_up() override;
    void on_settled() override;
    void on_debris_cleared() override;
    bool fit(const SparePart& part) override;
    void on_screws_done() override;
    void show_hint() override;

    Sprite wheel_for(const LoaderHub& hub) const;
    void take_wheels_off();

    double ang = 0; ///< of the broken wheels
};
