// The see-through view of the vehicle's tank, in which the fuel rises.
#pragma once

#include "frame/actor.h"
#include "stages/gas_station/customers.h"

class obj_gasFuel final : public Actor {
public:
    obj_gasFuel(const Birth& birth, const Tank& tank) : Actor(birth), tank(tank) {}

    double level = 0.1;    ///< the share that is filled
    bool destruct = false; ///< it fades away, and then removes itself

private:
    void on_create() override;
    void on_key_up(Key key) override;
    void on_step() override;
    void on_draw(Painter& painter) override;

    void draw_fuel(Painter& painter) const;

    const Tank& tank;
    OwnedSprite liquid;
    double waterAlph = 1;
    double time = 0;
};
