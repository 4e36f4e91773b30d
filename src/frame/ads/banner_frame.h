// The pale line around the banner, which sets it apart from the game.
#pragma once

class Game;
class Painter;

/// On the overlay, around the banner's place in the current scene.
void draw_banner_frame(const Game& game, Painter& painter);
