// The destroyer's service: its cracked glass is tapped out, and a new pane is screwed in.
#pragma once

#include "stages/service/scenario.h"

class obj_servDestr final : public ServiceScenario {
public:
    explicit obj_servDestr(const Birth& birth);

    static constexpr Vec2 glass_point{12, -45};

    bool glass_broken() const { return brGlass; }

private:
    void on_draw(Painter& painter) override;
    void on_touch_down() override;
    void on_touch_up() override;
    void on_debris_cleared() override;
    bool fit(const SparePart& part) override;
    void on_screws_done() override { drive_off(); }
    void show_hint() override;

    void take_glass_out();

    bool brGlass = true;
    bool pressed = false; ///< it has been touched since it came to a stand
};
