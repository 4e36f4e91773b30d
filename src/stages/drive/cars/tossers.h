// The loader and the tractor, which toss the nearest prop into the air.
#pragma once

#include "stages/drive/cars/car.h"

class TossingCar : public obj_car {
protected:
    using obj_car::obj_car;

    /// False when the nearest prop is out of reach.
    bool toss();
};

class obj_loaderRace final : public TossingCar {
public:
    explicit obj_loaderRace(const Birth& birth);

    double dis = 0; ///< how high the fork is

private:
    void work() override;
    void on_draw(Painter& painter) override;

    double disSpd = 0;
};

class obj_tractorRace final : public TossingCar {
public:
    explicit obj_tractorRace(const Birth& birth) : TossingCar(birth, Vehicle::tractor) {}

private:
    void on_create() override;
    void work() override;
    void smoke() override { smoke_from_stack(); }

    void swing_arm();

    bool anim_started = false;
    bool obstacle_push = false; ///< this swing has tossed a prop
    double curv_pos = 0;
};
