// The music steps back for the voice and the saws while either of the mulcher's scenes lasts.
#pragma once

class Game;

void lower_music(Game& game);
void restore_music(Game& game);
