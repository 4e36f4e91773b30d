/*
 * Scores the three lanes by what lies ahead of the truck and taps an arrow to move one lane toward
 * the best. Pits and cars lower a lane's score and boxes raise it, the more so the nearer they
 * are. The scores are worked out afresh at each call, and nothing is planned while the truck
 * changes lanes or the controller's touch memory is not empty.
 */
#include "minigames/truck_road/road_game.h"
#include "minigames/truck_road/road_pieces.h"
#include "minigames/truck_road/road_truck.h"
#include "pilot/child.h"
#include "pilot/strategies/strategies.h"

#include <array>

namespace {

constexpr double look_ahead = 650; ///< how far up the road the child looks
constexpr double in_lane = 70;     ///< how near a lane's middle a thing lies in it
constexpr double beside = 230;     ///< a car this near alongside is in the way of a change
constexpr double pit_cost = 100;
constexpr double car_cost = 140;
constexpr double box_worth = 60;

/// Nearer things count for more.
double weight(double ahead) {
    // Falls from 1.5 beside the truck to 0.5 at the limit of sight: a pit 325 ahead weighs 1 and
    // costs its lane 100.
    return 1.5 - ahead / look_ahead;
}

} // namespace

void play_truck_road(Child& child) {
    const World& world = child.world();
    const auto* truck = world.first<obj_truckMG>();
    const auto* controller = world.first<obj_truckMain>();
    if (!truck || !controller || truck->changing_lane() || !controller->touch_memory.empty())
        return;
    const double centre = world.scene_centre().x;
    const std::array lanes{centre - obj_truckMain::move_to_dist, centre,
                           centre + obj_truckMain::move_to_dist};
    std::array<double, 3> worth{};
    std::array<bool, 3> passable{true, true, true};
    for (int lane = 0; lane < 3; ++lane) {
        const auto near = [&](const Entity& thing) {
            return std::abs(thing.position.x - lanes[lane]) < in_lane;
        };
        for (const obj_truckHole& pit : world.all<obj_truckHole>())
            if (const double ahead = truck->position.y - pit.position.y;
                near(pit) && ahead > -40 && ahead < look_ahead)
                worth[lane] -= pit_cost * weight(ahead);
        for (const obj_truckTrafic& car : world.all<obj_truckTrafic>()) {
            const double ahead = truck->position.y - car.position.y;
            if (near(car) && ahead > -60 && ahead < look_ahead)
                worth[lane] -= car_cost * weight(ahead);
            // A car alongside bars its lane whatever the score, whether it is ahead or behind.
            if (near(car) && std::abs(ahead) < beside)
                passable[lane] = false;
        }
        for (const obj_truckGoal& box : world.all<obj_truckGoal>())
            if (const double ahead = truck->position.y - box.position.y;
                !box.follow && !box.fly && !box.drop_move && near(box) && ahead > 20 && ahead < look_ahead)
                worth[lane] += box_worth * weight(ahead);
    }
    int here = 0;
    // A truck exactly between two lanes counts as being in the left one.
    for (int lane = 1; lane < 3; ++lane)
        if (std::abs(truck->position.x - lanes[lane]) < std::abs(truck->position.x - lanes[here]))
            here = lane;
    int best = here;
    // Another lane must beat the best so far by more than 1, so lanes of equal worth do not make
    // the truck wander.
    for (int lane = 0; lane < 3; ++lane)
        if (worth[lane] > worth[best] + 1)
            best = lane;
    if (best == here)
        return;
    // Only the next lane is checked: from lane 0 with lane 2 best, the truck goes to lane 1 if
    // that is free, and a later call decides again.
    const int side = best > here ? 1 : -1;
    if (!passable[here + side])
        return;
    const auto* arrow = world.first<obj_truckArrows>(
        [side](const obj_truckArrows& it) { return it.is_right() == (side > 0); });
    if (arrow)
        child.tap(*arrow);
}
