// The planks that a level is made of, by difficulty and mode.
#pragma once

#include "frame/run/difficulty.h"
#include "frame/run/run_state.h"

class Random;

struct PlankOrder {
    Wood kind;
    Sprite picture;
    bool with_metal = false;
};

/// In conveyor order. Neighbours never share a kind.
std::vector<PlankOrder> plan_level(Random& random, Difficulty difficulty, int level, bool endless);

/// From this level on there is scrap on the planks, and a magnet to lift it.
constexpr bool has_magnet(Difficulty difficulty, int level) {
    constexpr ByDifficulty<int> magnet_threshold{9, 6, 4};
    return level > magnet_threshold[difficulty];
}

/// The longest plank of a kind.
Sprite long_plank(Wood kind);
