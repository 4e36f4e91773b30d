// Leaving one scene for another. A scene that is not defined leads to the map menu.
#pragma once

#include "frame/run/vehicle.h"
#include "frame/scenes/scene_names.h"

class Game;

/// Changes scene behind the curtain. `rm_main` stands for whichever menu the player has. Answers false
/// when an earlier change is under way and goes on instead.
bool room_goto_f(Game& game, Scene target);

/// A curtain exists, and buttons, menus and the back key are to ignore input.
bool scene_is_changing(const Game& game);

/// Changes scene at the frame's end, with no curtain and no records.
void go_straight_to(Game& game, Scene target);

/// The logo and its fade are over, and every persistent controller exists.
bool start_up_is_over(const Game& game);

/// For tools: enters a scene at the frame's end as the game would have reached it, whatever is under way.
void enter_scene(Game& game, Scene scene, Vehicle vehicle, bool endless);
