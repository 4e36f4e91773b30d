// Lines for the developers' console. Nothing of them reaches the player or a file.
#pragma once

#include "frame/word.h"

class Game;
class Value;

/// On the desktop only.
void sd(Game& game, const Word& line);
/// On the desktop only, where it also leaves a breadcrumb for crash reports.
void sdr(Game& game, const Word& line);
/// On every device.
void sdm(Game& game, const Word& line);

/// A line for each value, on every device.
template <class... Values>
void dlog(Game& game, const Values&... values) {
    (sdm(game, values), ...);
}

/// A line for each entry.
void dlog_map(Game& game, const Value& map);
