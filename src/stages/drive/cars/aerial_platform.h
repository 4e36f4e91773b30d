// The aerial platform, whose basket comes down on the props before it.
#pragma once

#include "stages/drive/cars/car.h"

/// The unseen point that the basket reaches for.
class obj_demWorker final : public Actor {
public:
    using Actor::Actor;

    bool move_to = false; ///< a swing runs
    double ddr = 0;       ///< how far it has swung up

    void swing(double curve_speed);
    void follow(const Entity& car);

private:
    void on_key_up(Key key) override { move_to |= key == Key::enter; }

    double curv_pos = 0;
};

class obj_airPRace final : public obj_car {
public:
    explicit obj_airPRace(const Birth& birth) : obj_car(birth, Vehicle::air_platform) {}

    std::optional<Vec2> debris_blast() const override { return worker->position; }

private:
    void on_create() override;
    void on_destroy() override { worker.remove(); }
    void work() override;
    void on_late_step() override;
    void on_draw(Painter& painter) override;

    Handle<obj_demWorker> worker;
};
