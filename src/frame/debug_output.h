// Lines for the developers' console. Nothing of them reaches the player or a file.
#pragma once

#include "frame/word.h"

class Game;

/// On the desktop only.
void sd(Game& game, const Word& line);
/// On every device.
void sdm(Game& game, const Word& line);

/// A line for each value, on every device.
template <class... Values>
void dlog(Game& game, const Values&... values) {
    (sdm(game, values), ...);
}
