// How every quest closes, and where the story road goes on from it.
#pragma once

#include "frame/run/progress_keys.h"

#include <string_view>

class Game;

struct QuestEnd {
    std::string_view word; ///< of its analytics events
    saved::Flag pass;      ///< kept for good once the quest has been played through
    bool funnel_first = false;
};

/// Sends the finish events, records the pass, reports the active user, and leaves: for the menu, which goes
/// on by itself, or straight for the next entry of the story road under the map menu.
void run_quest_end(Game& game, const QuestEnd& quest);

/// The desktop's shortcut: records the pass and leaves as the quest end does, without reporting anything.
void skip_quest(Game& game, const QuestEnd& quest);

/// Opens the entry after `start_pressed_menu_btn_index`: a quest, or the next vehicle's assembly. Beyond the
/// last quest it does nothing.
void go_to_next_transport(Game& game);
