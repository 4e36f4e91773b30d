// The second stage: the child pays for fuel, wipes the vehicle and hangs a freshener in it, in any order.
#pragma once

#include "frame/help/idle_hint.h"
#include "frame/touch/receiver.h"

/// The set-up of `rm_gasStation`.
void set_up_gas_station(Game& game);

/// Places the station's fixtures, and gives the hints.
class obj_gasStationControl final : public mtObj {
public:
    using mtObj::mtObj;

    /// A touch on anything useful stops the hints; this brings the next one in a second.
    void resume_hints() { hint.restart(seconds(1)); }

private:
    void on_create() override;
    void on_key_down(Key key) override;
    void on_step() override;
    void on_global_touch_down() override;

    void show_hint();
    void show_drag(Actor& thing, Vec2 goal);

    IdleHint hint{0};
};
