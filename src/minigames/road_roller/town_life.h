// What lives in the road roller's town while the child traces: cars that drive the streets the route leaves
// free, and gulls that fly over. They are only pictures: nothing here takes a touch or meets the route.
#pragma once

#include "frame/actor.h"
#include "minigames/road_roller/routes.h"
#include "platform/math/random.h"

#include <span>
#include <vector>

/// Cars that drive up and down the free streets of one level, ease to a stop at the end of their stretch,
/// wait a little and turn round into the other lane; and people who stroll along the pavements beside them,
/// where no house and no parked car stands.
class RollerTownTraffic final : public Actor {
public:
    /// `parked`: where the parked cars stand, in the scene.
    RollerTownTraffic(const Birth& birth, const RoadMap& streets, const RollerLevel& level, int level_index,
                      std::span<const Vec2> parked);

    /// A straight stretch of street, in scene units, from one end cell's centre to the other's.
    struct Stretch {
        Vec2 from;
        Vec2 to;
    };
    const std::vector<Stretch>& stretches() const { return free_stretches; }

    /// The streets that the route and its road blocks leave free and the camera shows enough of: those the
    /// cars drive, and every one, along which people walk.
    struct Plan {
        std::vector<Stretch> driven;
        std::vector<Stretch> walked;
    };
    static Plan plan(const RoadMap& streets, const RollerLevel& level, const Rect& seen);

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

    struct Walker {
        Stretch path; ///< the stretch's middle line beside the part of the pavement it walks
        double along = 0;
        bool forward = true;
        double side = 1; ///< which pavement, as a share of the lane's way to the right
        int shirt = 0;
        double stride = 0; ///< the steps' phase
        int waiting = 0;
        Vec2 position;
        double heading = 0;
    };
    const std::vector<Walker>& walkers() const { return strolling; }

private:
    void on_step() override;
    void on_draw(Painter& painter) override;
    void place(Car& car) const;
    void place(Walker& walker) const;
    void add_walkers(const Stretch& stretch, const RoadMap& streets, int level_index,
                     std::span<const Vec2> parked);

    std::vector<Stretch> free_stretches;
    std::vector<Car> driving;
    std::vector<Walker> strolling;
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
