// The ground between the road roller's streets: lanes, garden paths, yards and the bunting on the roofs.
#pragma once

#include "minigames/road_roller/town_grid.h"

#include <array>
#include <vector>

/// The lanes, garden paths and yards of a level's town: the ground between the streets, so that every house
/// is reached from a street. Lanes run on over the lawns from where the streets end, on the cells where a
/// stub may lie but this visit lays none; from every front door a path of flagstones runs over the lawn to
/// the nearest street or lane; and beside each building lies a corner of its own, a pool, a sandpit or a
/// shed. They are pixels of the ground picture, laid the same way on every visit of a level at a display.
struct TownGround {
    struct Way {
        int column = 0; ///< counted from 0
        int row = 0;
        int sides = 0; ///< the sides it runs out to: 1 up, 2 right, 4 down, 8 left
    };
    /// A picture in one cell, from the town corner.
    struct Piece {
        Vec2 at;
        int frame = 0;
        double angle = 0;
    };
    struct Mouth {
        Vec2 at; ///< from the town corner, on the edge between the lane's cell and the street's
        double angle = 0;
    };
    std::vector<Way> lanes;
    std::vector<Mouth> mouths;
    std::vector<Way> paths;
    std::vector<Piece> yards;
    /// Bunting along the ridges of every other building, turned with each piece of its roof.
    std::vector<Piece> bunting;
    /// Cells that a lane, a path or a yard takes, which the parks leave alone.
    std::array<std::array<bool, town_columns>, town_rows> taken{};
};

/// The ground of level `level_index` for the streets of `map` (stubs laid): nothing on a street or a
/// house, and no yard by the parked roller's `start` or under the `home` button, both from the town
/// corner.
TownGround town_ground(const RoadMap& map, int level_index, Vec2 start, const Rect& home);

/// True where a picture one lawn cell wide, centred `at` from the town corner, keeps clear of the parked
/// roller's tail at `start`, the `home` button and every tree's crown of level `level_index`.
bool clear_for_a_lawn_piece(Vec2 at, int level_index, Vec2 start, const Rect& home);
