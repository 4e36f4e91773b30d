// A vehicle's progress in the endless drive: its level, plus the share done of the way to the next.
#pragma once

#include "frame/run/vehicle.h"

class Game;

/// At least 1, and 0 for a vehicle that has no drive.
double load_car_progress(const Game& game, Vehicle vehicle);
/// The whole part of that.
int race_level(const Game& game, Vehicle vehicle);
/// For the vehicle being played. It reaches the file with the next `save_setting`.
void save_car_progress(Game& game, double value);
