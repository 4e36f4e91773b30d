/*
 * Lists the older carousel's entries and answers questions about them by road index. The rows must
 * keep the order of the first eight in `btn_new_menu`, because `older_entry_is_open` passes its
 * index on unchanged.
 */
#include "menus/older/entries.h"

#include "frame/run/progress.h"
#include "menus/map/story_road.h"

#include "assets/menus/older.h"

#include <algorithm>

const std::array<OlderEntry, older_entry_count> older_entries{{
    {carArrayAnim[Vehicle::mulcher], rm_mulcher_minigame, 0, true},
    {carArrayAnim[Vehicle::destroyer], rm_destroy, 1, true},
    {spr_windowsAnim, rm_windows, 2, false},
    {carArrayAnim[Vehicle::truck], rm_truck_minigame, 2, true},
    {spr_wallpaperAnim, rm_wallpapers, 3, false},
    {carArrayAnim[Vehicle::air_platform], rm_airPlatform, 3, true},
    {spr_electicAnim, rm_electric, 4, false},
    {carArrayAnim[Vehicle::loader], rm_loader, 4, true},
}};

bool older_entry_is_open(const Progress& progress, int road_index) {
    return entry_is_open(progress, road_index);
}

Vehicle older_entry_vehicle(int road_index) {
    int vehicle = road_index;
    // These are the quests' indices 2, 4 and 6 after the quests before them are taken out. Index 5
    // drops to 4, then to 3, and stays there.
    for (const int quest_after : {2, 3, 4})
        if (vehicle >= quest_after)
            --vehicle;
    return vehicle_at(vehicle);
}

int older_last_play(const Progress& progress) {
    return std::clamp(progress[saved::last_play], 0, older_entry_count - 1);
}
