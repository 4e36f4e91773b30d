// The developers' keys that work in every scene, on the desktop only.
#pragma once

#include "platform/input/key.h"

class Game;

void developer_key_down(Game& game, Key key);
void developer_key_up(Game& game, Key key);
