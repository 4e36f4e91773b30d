/*
 * Lays out the town's road grid and chooses the picture and turn for road and route tiles. The
 * fixed streets come first, random side roads are painted onto them, and only then can tiles be
 * chosen, since a tile's shape depends on its four neighbours. Separately, a route's corners are
 * filled out into a run of neighbouring cells, and each piece of it is chosen from the cells
 * before and after. Cells count columns and rows from 1, while the tile lookups take them from 0.
 */
#include "minigames/road_roller/town_grid.h"

#include "platform/math/random.h"

namespace {

constexpr int street_rows[] = {4, 7, 12};
constexpr int street_columns[] = {6, 10, 16, 23};
// These spans end on the outermost streets, so the grid closes at its corners without stray ends.
constexpr int street_first = 6, street_last = 23; ///< the columns that the streets across span
constexpr int avenue_first = 4, avenue_last = 12; ///< the rows that the streets up and down span
// Each lies on a straight stretch between junctions, as {9, 7} and {11, 7} do on either side of
// {10, 7}; a crossing elsewhere gets no tile from get_sprite_road.
constexpr Cell crossings[] = {{21, 4}, {10, 6}, {16, 6}, {9, 7},  {11, 7},
                              {15, 7}, {17, 7}, {10, 8}, {16, 8}, {11, 12}};

// Turns a cell counted from 1 into indices, row first. It checks no bounds, so the cell must lie
// in the town.
int& at(RoadMap& map, Cell cell) {
    return map[cell.row - 1][cell.column - 1];
}

std::vector<Cell> column_run(int column, int first_row, int last_row) {
    std::vector<Cell> cells;
    for (int row = first_row; row <= last_row; ++row)
        cells.push_back({column, row});
    return cells;
}

std::vector<Cell> row_run(int row, int first_column, int last_column) {
    std::vector<Cell> cells;
    for (int column = first_column; column <= last_column; ++column)
        cells.push_back({column, row});
    return cells;
}

int sign(int value) {
    return (value > 0) - (value < 0);
}

} // namespace

RoadMap base_road_map() {
    RoadMap map{};
    for (const int row : street_rows)
        for (const Cell cell : row_run(row, street_first, street_last))
            at(map, cell) = road;
    for (const int column : street_columns)
        for (const Cell cell : column_run(column, avenue_first, avenue_last))
            at(map, cell) = road;
    // Must follow the streets, which would otherwise paint over the crossings.
    for (const Cell cell : crossings)
        at(map, cell) = crossing;
    return map;
}

std::array<std::vector<Cell>, stub_count> fake_roads_ranges(int variant) {
    std::vector<Cell> middle;
    switch (variant) {
    case 0: middle = column_run(20, 8, 10); break;
    case 1:
        // Row 12 is left out because the street across already fills it.
        middle = column_run(20, 8, 11);
        for (const Cell cell : column_run(20, 13, 17))
            middle.push_back(cell);
        break;
    case 2: middle = column_run(20, 8, 11); break;
    default: middle = column_run(20, 13, 17); break;
    }
    return {column_run(6, 1, 3),    column_run(10, 1, 3),   column_run(16, 1, 3),
            column_run(23, 1, 3),   row_run(4, 24, 30),     row_run(7, 24, 30),
            row_run(12, 24, 30),    column_run(23, 13, 17), middle,
            column_run(16, 13, 17), column_run(10, 13, 17), column_run(6, 13, 17),
            row_run(12, 1, 5),      row_run(7, 1, 5),       row_run(4, 1, 5)};
}

void add_road_stubs(RoadMap& map, Random& random) {
    const auto ranges = fake_roads_ranges(random.whole(3));
    for (const std::vector<Cell>& range : ranges) {
        // Only a draw of 0 keeps a side road, about one in three.
        if (random.whole(2) != 0)
            continue;
        for (const Cell cell : range)
            if (at(map, cell) == grass)
                at(map, cell) = road;
    }
}

// Beyond the edge counts as road, so a street reaching row 1 runs on out of view instead of
// closing in a dead end.
int safe_get_value(const RoadMap& map, int column, int row) {
    if (column < 0 || row < 0 || column >= town_columns || row >= town_rows)
        return road;
    return map[row][column];
}

bool check_values(int expected, std::initializer_list<int> values) {
    if (values.size() == 0)
        return false;
    // Anything above 0 is open, so a crossing joins its neighbours as plain road does, while 0 and
    // negative values are closed.
    for (const int value : values)
        if ((value > 0) != (expected == 1))
            return false;
    return true;
}

// Looks only at the neighbours, never at the cell itself, so ask only about cells that hold road.
RoadTile get_sprite_road(const RoadMap& map, int column, int row, bool is_crossing) {
    const int above = safe_get_value(map, column, row - 1);
    const int below = safe_get_value(map, column, row + 1);
    const int left = safe_get_value(map, column - 1, row);
    const int right = safe_get_value(map, column + 1, row);

    if (is_crossing) {
        if (check_values(0, {left, right}) && check_values(1, {above, below}))
            return {true, RoadFrame::crossing, 90};
        if (check_values(1, {left, right}) && check_values(0, {above, below}))
            return {true, RoadFrame::crossing, 0};
        return {};
    }
    struct Row {
        int above, below, left, right;
        RoadFrame frame;
        double angle;
    };
    // Covers every mix of open sides but the one with none, and no two rows overlap, so their
    // order is free. In the base map cell {6, 4} is open below and to the right, which gives a
    // corner at 90.
    static constexpr Row rows[] = {
        {0, 1, 1, 1, RoadFrame::junction, 0},   {1, 1, 0, 1, RoadFrame::junction, 90},
        {1, 0, 1, 1, RoadFrame::junction, 180}, {1, 1, 1, 0, RoadFrame::junction, -90},
        {1, 0, 0, 0, RoadFrame::dead_end, -90}, {0, 1, 0, 0, RoadFrame::dead_end, 90},
        {0, 0, 1, 0, RoadFrame::dead_end, 0},   {0, 0, 0, 1, RoadFrame::dead_end, 180},
        {1, 0, 0, 1, RoadFrame::corner, 180},   {1, 0, 1, 0, RoadFrame::corner, -90},
        {0, 1, 1, 0, RoadFrame::corner, 0},     {0, 1, 0, 1, RoadFrame::corner, 90},
        {1, 1, 0, 0, RoadFrame::straight, 90},  {0, 0, 1, 1, RoadFrame::straight, 0},
        {1, 1, 1, 1, RoadFrame::four_way, 0},
    };
    for (const Row& candidate : rows)
        if (check_values(candidate.above, {above}) && check_values(candidate.below, {below}) &&
            check_values(candidate.left, {left}) && check_values(candidate.right, {right}))
            return {true, candidate.frame, candidate.angle};
    return {};
}

std::vector<Cell> route_tiles(std::span<const Cell> key_points) {
    std::vector<Cell> tiles;
    if (key_points.empty())
        return tiles;
    Cell at = key_points.front();
    tiles.push_back(at);
    // Each leg starts where the last one ended, so corners and repeated points are not added
    // twice: {6, 4}, {8, 4}, {8, 5} gives 6, 7 and 8 on row 4, then {8, 5}. Neighbouring corners
    // must share a row or column, or the walk steps diagonally.
    for (const Cell target : key_points.subspan(1))
        while (at != target) {
            at.column += sign(target.column - at.column);
            at.row += sign(target.row - at.row);
            tiles.push_back(at);
        }
    return tiles;
}

std::string_view check_direction(Cell from, Cell to) {
    const int across = to.column - from.column;
    const int down = to.row - from.row;
    if (down == 0 && across > 0)
        return "right";
    if (down == 0 && across < 0)
        return "left";
    // Rows grow downwards, so a negative difference means up. Distance doesn't matter, only the
    // axis.
    if (across == 0 && down < 0)
        return "top";
    if (across == 0 && down > 0)
        return "bottom";
    return "";
}

RoutePiece route_piece(std::span<const Cell> tiles, std::size_t index) {
    const auto cap_towards = [](std::string_view neighbour) {
        if (neighbour == "top")
            return RoutePiece{RouteFrame::end_cap, -90};
        if (neighbour == "bottom")
            return RoutePiece{RouteFrame::end_cap, 90};
        if (neighbour == "right")
            return RoutePiece{RouteFrame::end_cap, 180};
        return RoutePiece{RouteFrame::end_cap, 0};
    };
    const bool first = index == 0;
    const bool last = index + 1 >= tiles.size();
    // A lone tile has no neighbour to turn towards; leaving here also keeps the lookups below
    // inside the list.
    if (first && last)
        return {};
    if (first)
        return cap_towards(check_direction(tiles[index], tiles[index + 1]));
    if (last)
        return cap_towards(check_direction(tiles[index], tiles[index - 1]));
    const std::string_view p = check_direction(tiles[index], tiles[index - 1]);
    const std::string_view q = check_direction(tiles[index], tiles[index + 1]);
    // Either order matches, so a piece looks the same whichever way the route is travelled.
    const auto joins = [&](std::string_view a, std::string_view b) {
        return (p == a && q == b) || (p == b && q == a);
    };
    if (joins("left", "right"))
        return {RouteFrame::straight, 0};
    if (joins("top", "bottom"))
        return {RouteFrame::straight, 90};
    if (joins("top", "right"))
        return {RouteFrame::corner, 180};
    if (joins("bottom", "right"))
        return {RouteFrame::corner, 90};
    if (joins("top", "left"))
        return {RouteFrame::corner, -90};
    // Left and bottom is the bend that remains, unturned as in get_sprite_road's table.
    return {RouteFrame::corner, 0};
}

// Steps the cell down to the lookup's count from 0. A straight road up and down has angle 90 and
// gives 0; one across has angle 0 and gives -90.
double block_angle(const RoadMap& map, Cell cell) {
    return get_sprite_road(map, cell.column - 1, cell.row - 1).angle == 90 ? 0 : -90;
}
