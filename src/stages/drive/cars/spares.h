// Running gear and a vehicle that no drive uses, but that may be placed in one.
#pragma once

#include "stages/drive/on_the_road.h"

/// A wheel and a second hull, which meet only one another.
class obj_wheel_coll_group_two final : public Wheel {
public:
    obj_wheel_coll_group_two(const Birth& birth, Vehicle of);
};

class obj_car_two_collision final : public OnTheRoad<Actor> {
public:
    /// The tractor and the roller have no outline, and so no body.
    obj_car_two_collision(const Birth& birth, Vehicle outline_of);

private:
    void on_late_step() override;

    Body body{*this};
};

/// A light vehicle without a tool, in the truck's shape.
class obj_pickup final : public obj_car {
public:
    explicit obj_pickup(const Birth& birth);

private:
    void smoke() override { exhaust.puff_if_due(get_bone("special_for_you_3"), false); }
};
