// A promoted application's picture.
#pragma once

#include "platform/graphics/sprites.h"

class Game;

/// About its centre. The gear stands in for one that cannot be loaded, and for an empty path.
OwnedSprite load_promoted_picture(Game& game, std::string_view path);
