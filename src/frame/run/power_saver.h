// Keeps the screen awake while the child plays, and lets it dim after two minutes without a touch.
#pragma once

#include "platform/math/numbers.h"

class Game;

class PowerSaver {
public:
    explicit PowerSaver(Game& game);

    void step();
    void touched();

private:
    static constexpr double patience = 120; ///< seconds, in scenes of any frame rate

    Game& game;
    double powersave_counter = patience; ///< seconds
    bool powersave_check = false;
};
