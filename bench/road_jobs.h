// The job games and quests of the story road, each with the vehicle that plays it, for the benches that go
// through every scene.
#pragma once

#include "frame/run/vehicle.h"
#include "frame/scenes/scene_names.h"

#include <utility>

inline const std::pair<Scene, Vehicle> road_jobs[] = {
    {rm_mulcher_minigame, Vehicle::mulcher}, {rm_destroy, Vehicle::destroyer},
    {rm_windows, Vehicle::destroyer},        {rm_truck_minigame, Vehicle::truck},
    {rm_wallpapers, Vehicle::truck},         {rm_airPlatform, Vehicle::air_platform},
    {rm_electric, Vehicle::air_platform},    {rm_loader, Vehicle::loader},
    {rm_tractor_minigame, Vehicle::tractor}, {rm_minigame_road_roller, Vehicle::roller},
};
