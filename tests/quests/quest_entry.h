// How the quests' tests come into a quest: as from the menu's quest icon, which holds the quest's own
// entry of the story road.
#pragma once

#include "pilot/pilot.h"

#include <optional>

/// A quest's room, the vehicle whose story leads to it, and its entry of the story road.
struct QuestEntry {
    Scene room;
    Vehicle vehicle;
    int road_entry;
};

/// Enters the quest on a level that the menu has chosen by then, with advertising as given (or as it stands),
/// and lets it settle for a while.
inline void enter_quest(Pilot& pilot, QuestEntry quest, Difficulty difficulty,
                        std::optional<bool> advertising, Frames settle) {
    pilot.go_to(quest.room, quest.vehicle);
    pilot.set("dif_lvl", int(difficulty));
    if (advertising)
        pilot.game().state().ad_enable = *advertising;
    pilot.go_to(quest.room, quest.vehicle);
    pilot.game().state().start_pressed_menu_btn_index = quest.road_entry;
    pilot.step(settle);
}

/// A press and a drag at a small child's pace, as the help hand shows it: from the press to the point over
/// a second, then held there for half a second, the finger still down.
inline void press_and_move_at_a_childs_pace(Pilot& pilot, Vec2 from, Vec2 to) {
    constexpr int moving = 30;
    pilot.down(0, pilot.on_display(from));
    pilot.step();
    for (int frame = 1; frame <= moving; ++frame) {
        pilot.move(0, pilot.on_display(mix(from, to, double(frame) / moving)));
        pilot.step();
    }
    pilot.step(15);
}
