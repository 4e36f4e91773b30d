// The one table of scenes.
#pragma once

class Game;

/// Defines every scene, tells the frame how to reach them, and asks for the first.
void define_scenes(Game& game);
