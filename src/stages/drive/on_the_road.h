// What all the things along the road have in common: an eye on the vehicle.
#pragma once

#include "stages/drive/cars/car.h"

/// How far from the vehicle the road and what is on it last.
inline constexpr double left_behind_distance = 4096;

/// Adds that to an entity type, which then removes itself once it is left behind.
template <class Base>
class OnTheRoad : public Base {
public:
    using Base::Base;

protected:
    /// The step of one that is still in the game.
    virtual void on_drive(obj_car&) {}
    virtual bool left_behind(const obj_car& car) const {
        return this->position.x + left_behind_distance < car.position.x;
    }
    virtual void on_left_behind() { this->remove(); }

    /// Something that reaches this far to either side may be seen.
    bool in_sight(double reach) const {
        return this->position.x + reach > this->view().left && this->position.x - reach < this->view().right;
    }

    Handle<obj_car> race_car = this->world().template first<obj_car>();

private:
    void on_step() final {
        if (!race_car)
            return;
        if (left_behind(*race_car))
            on_left_behind();
        else
            on_drive(*race_car);
    }
};
