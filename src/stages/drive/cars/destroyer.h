// The destroyer, whose wrecking ball swings in full turns before it.
#pragma once

#include "stages/drive/cars/car.h"

class obj_destrRace final : public obj_car {
public:
    explicit obj_destrRace(const Birth& birth) : obj_car(birth, Vehicle::destroyer) {}

    double ballA = 0; ///< 0 hangs down, 90 points forward

    std::optional<Vec2> debris_blast() const override { return ball; }

private:
    void on_create() override;
    void work() override;
    void on_draw(Painter& painter) override;

    /// Answers how far it turned.
    double turn_ball();
    void strike();

    // ball is ddx, ddy.
    Vec2 ball; ///< where it last was in the part of its turn that hits
};
