// The eight entries of the older menu's carousel, and the rules that open them.
#pragma once

#include "frame/run/vehicle.h"
#include "frame/scenes/scene_names.h"

#include <array>

class Progress;

struct OlderEntry {
    Sprite figure;
    Scene scene; ///< a vehicle's job, or the quest itself
    int threshold;
    bool car;
};

inline constexpr int older_entry_count = 8;

/// `btn_arr`, by road index.
extern const std::array<OlderEntry, older_entry_count> older_entries;

/// Its threshold is reached, and the quest before it passed: the map's own rule for the same entries.
bool older_entry_is_open(const Progress& progress, int road_index);
/// The vehicle of a road index, counting the quests out: 0, 1, 3, 5, 7 give 0 to 4, and the quests
/// 2, 4, 6 give 1, 2, 3.
Vehicle older_entry_vehicle(int road_index);
/// The stored "last_play", kept to the eight entries: the map menu counts further.
int older_last_play(const Progress& progress);
