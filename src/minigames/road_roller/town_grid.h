// The road roller's town seen from above: a grid of square cells, its streets, the stubs that may branch
// off them, and which road tile and which piece of the route each cell shows.
#pragma once

#include "platform/math/geometry.h"

#include <array>
#include <initializer_list>
#include <span>
#include <string_view>
#include <vector>

class Random;

inline constexpr int town_columns = 30;
inline constexpr int town_rows = 17;
inline constexpr double tile_call_size = 48;
inline constexpr double center_cell = 24;
/// The grid's top-left corner in the scene.
inline constexpr Vec2 town_corner{-208, -112.5};
/// What the layers hold: the grid but for the lower 16 units of its last row.
inline constexpr Vec2 town_layer_size{1440, 800};

/// A cell of the grid, counted from 1 as the route table and the stubs count them.
struct Cell {
    int column = 0;
    int row = 0;
    friend bool operator==(Cell, Cell) = default;
};

/// A cell's centre, measured from the town corner.
constexpr Vec2 cell_centre(Cell cell) {
    return {tile_call_size * (cell.column - 1) + center_cell, tile_call_size * (cell.row - 1) + center_cell};
}

enum RoadValue { grass = 0, road = 1, crossing = 2 };

/// By row, then column, both counted from 0.
using RoadMap = std::array<std::array<int, town_columns>, town_rows>;

/// Three streets across, four up and down, and the zebra crossings next to their junctions.
RoadMap base_road_map();

inline constexpr int stub_count = 15;
/// The stubs, each made road as a whole or not at all; the ninth is one of four shapes, by `variant`.
std::array<std::vector<Cell>, stub_count> fake_roads_ranges(int variant);
/// Draws the ninth stub's shape and then each stub with a chance of one in three, onto grass only.
void add_road_stubs(RoadMap& map, Random& random);

/// The value at a cell counted from 0; road outside the grid, so that a street that runs off it ends
/// straight.
int safe_get_value(const RoadMap& map, int column, int row);

/// Whether every value's being above 0 matches `expected` (1 yes, 0 no); false for no values.
bool check_values(int expected, std::initializer_list<int> values);

enum class RoadFrame {
    corner = 0,
    straight = 1,
    crossing = 2,
    junction = 3,
    four_way = 4,
    dead_end = 5,
    block = 6
};

struct RoadTile {
    bool shown = false; ///< false: the empty tile
    RoadFrame frame = RoadFrame::corner;
    double angle = 0;
};

/// The tile for a road cell (counted from 0) from its four neighbours; `is_crossing` for a zebra crossing.
RoadTile get_sprite_road(const RoadMap& map, int column, int row, bool is_crossing = false);

/// Every cell from one key point straight to the next, key points included, each once.
std::vector<Cell> route_tiles(std::span<const Cell> key_points);

/// "right", "top", "left" or "bottom" for a neighbour straight that way; "" otherwise.
std::string_view check_direction(Cell from, Cell to);

enum class RouteFrame { corner = 0, straight = 1, end_cap = 2 };

struct RoutePiece {
    RouteFrame frame = RouteFrame::corner;
    double angle = 0;
};

/// The piece of route tile `index`, joined to the tiles before and after it.
RoutePiece route_piece(std::span<const Cell> tiles, std::size_t index);

/// A road block turns across its road: 0 on a road running up and down, -90 on one running across.
double block_angle(const RoadMap& map, Cell cell);
