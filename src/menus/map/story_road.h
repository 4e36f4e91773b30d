// The entries along the map's road, and the rules that open them.
#pragma once

#include "frame/run/vehicle.h"
#include "frame/scenes/scene_names.h"

#include "assets/menus/map.h"

class Game;
class Progress;

struct RoadEntry {
    Sprite picture;  ///< its story icon's
    Scene scene;     ///< a vehicle's job, or the quest itself
    int threshold;   ///< the story progress at which it opens
    Vehicle vehicle; ///< for a quest, the vehicle before it; no longer counted (`index_without_quest`)
    bool is_vehicle = true;
};

/// By road index: the entries of `event_quests`, then those that are coming soon.
inline constexpr RoadEntry btn_new_menu[] = {
    {spr_button_game_mulcher, rm_mulcher_minigame, 0, Vehicle::mulcher},
    {spr_button_game_destroyer, rm_destroy, 1, Vehicle::destroyer},
    {spr_button_game_window, rm_windows, 2, Vehicle::destroyer, false},
    {spr_button_game_track, rm_truck_minigame, 2, Vehicle::truck},
    {spr_button_game_wallpaper, rm_wallpapers, 3, Vehicle::truck, false},
    {spr_button_game_crane, rm_airPlatform, 3, Vehicle::air_platform},
    {spr_button_game_electicity, rm_electric, 4, Vehicle::air_platform, false},
    {spr_button_game_loader, rm_loader, 4, Vehicle::loader},
    {spr_dp_icon_traktor, rm_tractor_minigame, 5, Vehicle::tractor},
    {spr_dp_icon_road_roller, rm_minigame_road_roller, 6, Vehicle::roller},
    {spr_dp_icon_concrete_mixer, rm_minigame_road_roller, 7, Vehicle::mixer},
    {spr_dp_icon_quest_1, rm_windows, 8, Vehicle::mixer, false},
    {spr_dp_icon_transplanter, rm_minigame_road_roller, 8, Vehicle::planter},
    {spr_dp_icon_quest_2, rm_windows, 9, Vehicle::planter, false},
    {spr_dp_icon_quest_3, rm_windows, 9, Vehicle::planter, false},
    {spr_dp_icon_crane, rm_minigame_road_roller, 9, Vehicle::crane},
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
