// The loader's service: two broken wheels roll away, and two new ones are screwed on.
#pragma once

#include "stages/service/scenario.h"
#include "stages/service/wheel_change.h"

class obj_servLoader final : public ServiceScenario {
public:
    explicit obj_servLoader(const Birth& birth);

    struct Axle : Hub {
        Sprite broken_wheel;
        Sprite new_wheel; ///< above the low level, where each hub takes only its own
        Vec2 fitting_screw;
    };

    /// Left, then right.
    const std::array<Axle, 2>& wheel_hubs() const { return hubs; }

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

    bool any_broken() const;
    Sprite wheel_for(const Axle& hub) const;
    void take_wheels_off();

    std::array<Axle, 2> hubs;
    TapWatch tap;
    double ang = 0; ///< of the broken wheels
    int whill_tap = 0;
    int rst = 0; ///< wheels fitted
};
