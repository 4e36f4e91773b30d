// The real game in the drive, with a finger for each control.
#pragma once

#include "pilot/pilot.h"
#include "stages/drive/drive_stage.h"
#include "stages/drive/hud/controls.h"
#include "stages/drive/props/prop.h"

#include <gmock/gmock.h>

// Both ways of starting visit rm_game first and write their setting there, so that it is in place
// when enter() goes to rm_game again, this time with a vehicle.
class DriveGame : public Pilot {
public:
    using Pilot::Pilot;

    void start_story(Vehicle vehicle, int difficulty = 1) {
        go_to(rm_game);
        set("dif_lvl", difficulty);
        enter(vehicle, false);
    }
    void start_endless(Vehicle vehicle, double level = 1) {
        go_to(rm_game);
        set(saved::race_level[vehicle].name, level);
        enter(vehicle, true);
    }

    obj_control& control() const { return *world().first<obj_control>(); }
    obj_car& car() const { return *world().first<obj_car>(); }

    void hold_accelerator() { hold(0, *world().first<obj_raceAcc>()); }
    void hold_action() { hold(1, *world().first<obj_RaceAct>()); }
    /// On the level start, that far before the vehicle's nose.
    obj_box1& put_prop(Sprite sprite, double gap) {
        // Made at the origin and then moved, because its place depends on its own size. With a gap
        // of 300, a prop 80 wide has its centre 340 beyond the vehicle's right edge; y grows
        // downwards, so half its height is subtracted to rest it on the road.
        obj_box1& prop = world().create<obj_box1>({}, 84, sprite);
        const double road = car().position.y + car().gear.ride_height();
        prop.body.teleport({car().box().right + gap + prop.size().x / 2, road - prop.size().y / 2});
        return prop;
    }
    int events(std::string_view text) const { return count_logged(Log::Kind::analytics, text); }

private:
    void enter(Vehicle vehicle, bool endless) {
        game().state().allowed_metrica_folders = {"other", "funnel"};
        // Cleared before the race is entered, so counts cover this run alone and still include its
        // entry events.
        log.clear();
        go_to(rm_game, vehicle, endless);
        step(seconds(2));
    }
    // The finger stays down afterwards.
    void hold(int finger, const Entity& button) {
        down(finger, on_display(button.position));
        step();
    }
};

inline auto every_vehicle() {
    return testing::Values(Vehicle::mulcher, Vehicle::destroyer, Vehicle::truck, Vehicle::air_platform,
                           Vehicle::loader, Vehicle::tractor, Vehicle::roller);
}
