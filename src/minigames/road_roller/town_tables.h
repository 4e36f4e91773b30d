// What stands beside the road roller's streets, level by level: the houses on the grid and the trees off it.
#pragma once

#include "platform/assets.h"

#include <vector>

/// A piece of a building, one cell in size, turned about the cell's centre. Counted from 0.
struct HouseTile {
    int column = 0;
    int row = 0;
    int frame = 0;
    double angle = 0;
    Sprite sprite;
};

/// A tree anywhere in the scene, turned and scaled about its origin.
struct FreeDecoration {
    int frame = 0;
    double x = 0;
    double y = 0;
    double angle = 0;
    double xscale = 1;
    double yscale = 1;
};

/// In row-major order, never on a cell that may carry road; empty outside levels 0 to 9.
std::vector<HouseTile> scr_decor_roller_levels(int level);
/// In drawing order; empty outside levels 0 to 9.
std::vector<FreeDecoration> scr_levels_decor_tree(int level);
