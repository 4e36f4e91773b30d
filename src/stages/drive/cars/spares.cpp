/*
 * Builds spare running gear, a wheel and a hull that share collision group 3, and a pickup that is
 * an obj_car on a chassis of its own. The hull takes its shape from outline() once, when it is
 * created, and from then on follows the race vehicle's rotation, half a turn off.
 */
#include "stages/drive/cars/spares.h"

namespace {

constexpr int second_group = 3;
constexpr double usual_radius = 17;
constexpr Chassis pickup{2, {1.8, 15}, 8, {{0, 10}, usual_radius}, {{0, 10}, usual_radius}};

/// Upside down, as the second hull stands.
Polygon outline(Vehicle vehicle) {
    switch (vehicle) {
    case Vehicle::mulcher:
        return {{88, 19}, {60, 76}, {-20, 76}, {-114, 10}, {-114, -40}, {-60, -54}, {76, -54}};
    case Vehicle::destroyer:
        return {{87, 10}, {20, 40}, {-70, 122}, {-100, 110}, {-60, -60}, {-30, -74}, {87, -74}};
    case Vehicle::truck: return {{155, 80}, {-90, 106}, {-137, 50}, {-137, -40}, {-100, -56}, {110, -56}};
    case Vehicle::air_platform:
        return {{135, 20}, {100, 88}, {-128, 88}, {-128, -36}, {-90, -56}, {120, -56}};
    case Vehicle::loader: return {{90, 20}, {60, 90}, {-35, 114}, {-103, -37}, {90, -37}};
    default: return {};
    }
}

} // namespace

obj_wheel_coll_group_two::obj_wheel_coll_group_two(const Birth& birth, Vehicle of)
    : Wheel(birth, chassis_of[of].back.radius, 2, second_group) {}

obj_car_two_collision::obj_car_two_collision(const Birth& birth, Vehicle outline_of) : OnTheRoad(birth) {
    if (const Polygon shape = outline(outline_of); !shape.empty())
        body.add({.shape = shape, .density = 0.009, .friction = 0, .group = second_group});
}

void obj_car_two_collision::on_late_step() {
    // The rotation is copied, but not the position. With the race hull at 0, the truck's corner
    // {155, 80} lies at {-155, -80} from this origin.
    if (race_car)
        body.set_rotation(race_car->gear.hull.rotation() - 180);
}

obj_pickup::obj_pickup(const Birth& birth) : obj_car(birth, Vehicle::truck, pickup) {}
