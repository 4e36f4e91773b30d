// The service of the mulcher, the tractor and the roller: branches to pick off, mud to blow off, a wash.
#pragma once

#include "platform/particles/particle_system.h"
#include "stages/service/debris.h"
#include "stages/service/washed_scenario.h"

struct MuddyVehicle;

/// The mulcher, and the base of the other two.
class obj_servMulch : public WashedScenario {
public:
    explicit obj_servMulch(const Birth& birth);

    /// The blobs' particles, which outlive them.
    ParticleSystem flying_mud{*this, depth - 2};

    void on_branch_taken();
    void on_blob_blown_off();

protected:
    obj_servMulch(const Birth& birth, const MuddyVehicle& row);

private:
    struct Rider {
        Handle<Actor> entity;
        Vec2 offset;
    };

    void on_create() override;
    void on_late_step() override;
    void on_arrived() override;
    void on_debris_cleared() override;
    void begin_washing() override;
    void show_hint() override;

    const MuddyVehicle& row;
    std::vector<Rider> riders;
    int branch_del = 0;
    int dirt_del = 0;
};

class obj_servTractor final : public obj_servMulch {
public:
    explicit obj_servTractor(const Birth& birth);
};

class obj_servRoller final : public obj_servMulch {
public:
    explicit obj_servRoller(const Birth& birth);
};

/// A tap takes it off; on the low level, a touch anywhere does.
// A branch is its own kind, so it needs no brn flag; on the low level it takes any touch
// (check_need_one_tap).
class Branch final : public obj_servGarbige {
public:
    using obj_servGarbige::obj_servGarbige;

    bool taken = false;

private:
    void on_create() override { mt_global = difficulty() == Difficulty::low; }
    void on_touch_down() override;
    void on_global_touch_down() override { on_touch_down(); }
    void on_draw(Painter& painter) override;

    Frames rustle = 0;
};
