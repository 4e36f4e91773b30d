// A thing in the road, which the vehicles' tools crack and burst into its pieces.
#pragma once

#include "stages/drive/on_the_road.h"
#include "vehicles/prop_parts.h"

/// What a vehicle runs into.
class obj_GoalObj : public OnTheRoad<Actor> {
public:
    using OnTheRoad::OnTheRoad;
};

class obj_box1 final : public obj_GoalObj {
public:
    obj_box1(const Birth& birth, Sprite picture, double lean = 0);

    static constexpr double usual_scale = 0.73;
    // Cause::ram is is_truck_destroyed.
    enum class Cause { tool, ram };

    Body body{*this};
    const bool big;
    int hitts;             ///< left before it bursts
    bool mulching = false; ///< the mulcher's drum draws it in

    /// A tool touches it, which counts once for each unbroken touch. True when that cracked it.
    bool hitt_box();
    /// A hit that always counts.
    bool take_hit();
    void toss();
    bool in_flight() const { return dem; }
    /// What its cracks have puffed out, still in the air.
    int dust_count() const { return dust ? dust->count() : 0; }
    void meet_car(obj_car& car);

    /// With debris, a sound and, in endless mode, stars.
    void burst(Cause cause = Cause::tool);
    /// Without any of that.
    void erase() { remove(); }

private:
    void on_create() override;
    void on_drive(obj_car& car) override;
    void on_draw(Painter& painter) override;

    void be_mulched();
    void fly_up(const obj_car& car);
    void release_stars(const obj_car& car) const;

    std::vector<PropPart> part;
    bool draw_parts = false; ///< it is cracked
    Frames hittStep = 0;     ///< until a hit counts again
    Frames loaderGo = 0;     ///< of a toss's push left
    bool dem = false;        ///< it was tossed, and bursts where it lands
    std::optional<SoundInstance> mulch_snd;
    std::optional<ParticleSystem> dust;
};
