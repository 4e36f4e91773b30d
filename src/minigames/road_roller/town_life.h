// What lives in the road roller's town while the child traces: cars that drive the streets the route leaves
// free, and gulls that fly over. They are only pictures: nothing here takes a touch or meets the route.
#pragma once

#include "frame/actor.h"
#include "minigames/road_roller/routes.h"
#include "platform/math/random.h"

#include <vector>

/// Cars that drive up and down the free streets of one level, ease to a stop at the end of their stretch,
/// wait a little and turn round into the other lane.
class RollerTownTraffic final : public Actor {
public:
    RollerTownTraffic(const Birth& birth, const RoadMap& streets, const RollerLevel& level, int level_index);

    /// A straight stretch of street, in scene units, from one end cell's centre to the other's.
    struct Stretch {
        Vec2 from;
        Vec2 to;
    };
    const std::vector<Stretch>& stretches() const { return free_stretches; }

    struct Car {
        std::size_t stretch = 0;
        double along = 0; ///< units from the stretch's start
        bool forward = true;
        double speed = 0;
        int frame = 0;
        int waiting = 0;     ///< frames still to wait at the end of the stretch
        double turning = -1; ///< 0..1 through a turn, -1 while none
        Vec2 position;
        double heading = 0;
    };
    const std::vector<Car>& cars() const { return driving; }

private:
    void on_step() override;
    void on_draw(Painter& painter) override;
    void place(Car& car) const;

    std::vector<Stretch> free_stretches;
    std::vector<Car> driving;
    Random own;
};

/// Small flocks of gulls that cross the camera now and then, with their shadows on the town below.
class RollerTownBirds final : public Actor {
public:
    RollerTownBirds(const Birth& birth, int level_index);

    struct Bird {
        Vec2 position;
        Vec2 velocity;
        double beat = 0; ///< the wing beat's phase
        double sway = 0;
    };
    const std::vector<Bird>& birds() const { return flying; }

private:
    void on_step() override;
    void on_draw(Painter& painter) override;
    void send_flock();

    std::vector<Bird> flying;
    int next_flock = 0;
    Random own;
};
