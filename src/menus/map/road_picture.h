// The road on which the map's icons stand.
#pragma once

#include "platform/assets.h"

class Game;
class Value;

/// Painted along `points` once in a run, and kept in `main_menu_road_sprite`. Its origin is the scene's.
Sprite road_picture(Game& game, const Value& points);
