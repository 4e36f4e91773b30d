// The aerial platform's service: its broken basket is cut off, and a new one is welded on.
#pragma once

#include "stages/service/scenario.h"

class obj_servAirPlat final : public ServiceScenario {
public:
    explicit obj_servAirPlat(const Birth& birth);

    /// Where the cutter and the electrode go.
    static constexpr Vec2 joint{-300, -200};

    /// The grinder has finished.
    void on_basket_cut();

private:
    void on_draw(Painter& painter) override;
    void on_settled() override;
    void on_debris_cleared() override;
    bool fit(const SparePart& part) override;
    void show_hint() override;

    void begin_cutting();
    void hang_basket();
    void begin_welding();
};
