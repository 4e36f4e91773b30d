// What lies on the three-lane road and beside it: the two road tiles that leapfrog ahead of the truck and
// lay the rest, the trees, the pits, the boxes to load and the slower cars.
#pragma once

#include "frame/actor.h"
#include "platform/audio/audio.h"
#include "platform/graphics/sprites.h"
#include "platform/particles/particle_system.h"

class obj_truckMG;

/// A stretch of road 800 high. Once the truck is well past it, it jumps ahead of the other tile and lays
/// trees, pits, boxes and, on the second tile, a car.
class obj_truckBG final : public Actor {
public:
    explicit obj_truckBG(const Birth& birth);

    static constexpr double x_scale = 0.8;

    OwnedSprite spr;
    bool treeCreate = true;
    int l = 1; ///< how many tiles there were with this one: only the second lays cars

private:
    void on_step() override;
    void on_draw(Painter& painter) override;

    void lay_set();
    void draw_walkers(Painter& painter, double top, double bottom) const;
};

/// A tree beside the road; its crown stirs in the breeze, each at its own moment.
class obj_truckDecor final : public Actor {
public:
    using Actor::Actor;

private:
    void on_create() override;
    void on_step() override;
    void on_draw(Painter& painter) override;
};

/// A pit in the road, which jolts and slows the truck.
class obj_truckHole final : public Actor {
public:
    using Actor::Actor;

private:
    void on_create() override;
    void on_step() override;
};

/// A box to load: the truck drives over it, it flies onto the bed, and it rides there until three knocks
/// throw it off again.
class obj_truckGoal final : public Actor {
public:
    explicit obj_truckGoal(const Birth& birth);

    static constexpr double drop_step = 15;
    static constexpr int drop_after = 3;

    bool fly = false;
    bool follow = false;
    int act = -1;
    int cnt = 0;
    int steps = 10;
    double x_shift = 0;
    double y_shift = 0;
    double xdis = 0;
    double ydis = 0;
    double xstep = 0;
    double ystep = 0;
    int stage_pre_drop = 0;
    bool stage_animation = false;
    double drop_delta = 0;
    bool drop = false;
    bool drop_move = false;
    double drop_pos = 0;

    void DropEvent();

private:
    void on_create() override;
    void on_step() override;

    bool can_load(const obj_truckMG& truck) const;
    void load(obj_truckMG& truck);
    void fly_on(const obj_truckMG& truck);
    void ride(obj_truckMG& truck);
    void fall();
    void tumble();
    void ride_over_cab(const obj_truckMG& truck);

    /// Where it lies on the road until it is taken up.
    double road_depth = 0;
    /// The dust and chips a lost box throws up where it hits the road, just behind it.
    ParticleSystem dust;
    double fell_at_angle = 0;
    double tumble_way = 1;
    bool landed = false;
};

/// A slower car in one of the lanes. When the truck bumps it, it spins a little and flashes its lights.
class obj_truckTrafic final : public Actor {
public:
    using Actor::Actor;

    static constexpr double rest_speed = 3;
    static constexpr double bumped_speed = 6;

    double trafic_speed = rest_speed;
    SoundInstance trafic_snd;
    bool sound_started = false;
    bool ligth = false;
    double alp = 0;
    double curv_pos = 0;
    double curv_collision_pos = 0;
    double curv_collision_speed = 0.026;
    bool spin_right = true; ///< which of the two spin curves the flash follows

    /// The truck bumped it.
    void flash(bool right);

private:
    void on_create() override;
    void on_step() override;
    void on_draw(Painter& painter) override;
    void on_destroy() override;

    void silence();
};
