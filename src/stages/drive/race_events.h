// The drive's analytics events.
#pragma once

#include <string_view>

class Game;

/// A step of the story's race, or of the endless drive's current level.
void send_race_step(Game& game, std::string_view step);
