// The entries along the map's road, and the rules that open them.
#pragma once

#include "frame/run/vehicle.h"
#include "frame/scenes/scene_names.h"

class Game;
class Progress;

struct RoadEntry {
    Scene scene;     ///< a vehicle's job, or the quest itself
    int threshold;   ///< the story progress at which it opens
    Vehicle vehicle; ///< for a quest, the vehicle before it
    bool is_vehicle = true;
};

/// By road index: the entries of `event_quests`, then those that are coming soon.
inline constexpr RoadEntry btn_new_menu[] = {
    {rm_mulcher_minigame, 0, Vehicle::mulcher},     {rm_destroy, 1, Vehicle::destroyer},
    {rm_windows, 2, Vehicle::destroyer, false},     {rm_truck_minigame, 2, Vehicle::truck},
    {rm_wallpapers, 3, Vehicle::truck, false},      {rm_airPlatform, 3, Vehicle::air_platform},
    {rm_electric, 4, Vehicle::air_platform, false}, {rm_loader, 4, Vehicle::loader},
    {rm_tractor_minigame, 5, Vehicle::tractor},     {rm_minigame_road_roller, 6, Vehicle::roller},
    {rm_minigame_road_roller, 7, Vehicle::mixer},   {rm_windows, 8, Vehicle::mixer, false},
    {rm_minigame_road_roller, 8, Vehicle::planter}, {rm_windows, 9, Vehicle::planter, false},
    {rm_windows, 9, Vehicle::planter, false},       {rm_minigame_road_roller, 9, Vehicle::crane},
};

inline constexpr int playable_entry_count = int(event_quests.size());

/// The story has come this far, and the quest just before the entry, if there is one, was passed.
bool entry_is_open(const Progress& progress, int road_index);
/// The entry is a vehicle whose story has ended.
bool entry_is_finished(const Progress& progress, int road_index);
/// The road index of the first entry that has not been played to its end.
int next_entry(const Progress& progress);

/// Leaves for the entry: a quest, or the stage at which the vehicle's story was left. Answers as
/// `room_goto_f` does.
bool resume_entry(Game& game, int road_index);
/// After a story's end, leaves for the start of the entry that follows, if there is one.
void start_following_entry(Game& game);
