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
    static constexpr Frames patience = seconds(120);

    Game& game;
    Frames powersave_counter = patience;
    bool powersave_check = false;
};
