// The road roller's ten levels: the route the child traces and the blocks that close its side roads.
#pragma once

#include "minigames/road_roller/town_grid.h"

struct RollerLevel {
    /// -1 where a road block stands; only that is read.
    RoadMap lvl_map{};
    /// The route's corners, from where the roller stands to where the route ends.
    std::vector<Cell> path_move;
};

inline constexpr int road_block = -1;

/// Levels 0 to 9; any other gives an empty level.
RollerLevel scr_levels_roll(int level);
