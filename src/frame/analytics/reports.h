// Reports of how far the child got, in the scenes that have one.
#pragma once

#include "platform/math/numbers.h"

#include <string>

class Game;
class Value;

/// Items count from 1, and 0 is none.
struct ElectricAttempts {
    int stage = 0;
    int first_wrong = 0;
    int last_wrong = 0;
    int first_done_including_right = 0;
    int last_done_including_right = 0;
};

// For the home button's `on_leave`.
void send_electric_leave_events(Game& game, const ElectricAttempts& attempts);
void send_loader_leave_event(Game& game, int all_boxes, int destroyed_boxes_counter);

/// Sends the dress-up level's metrics, a map of [name, value] pairs and lists of such pairs, and answers
/// them as one text. With the next button, that ends with the time that the level took.
// There is no send_params_ai: its placeholder sent nothing.
std::string send_map_event(Game& game, const Value& data_map, Frames main_counter,
                           bool with_next_button = false);
