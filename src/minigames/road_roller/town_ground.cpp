/*
 * Works out what lies on the lawns of a town from its street map and its level's house and tree
 * tables. town_ground first marks the lane cells and numbers the buildings, then searches from the
 * doors for ways to a street or lane, and last turns the collected sides into lists and places
 * bunting and yards. Later stages read the grids that earlier ones filled, so their order matters:
 * yards, for one, keep off the cells that lanes and paths have marked as taken.
 */
#include "minigames/road_roller/town_ground.h"

#include "assets/minigames/road_roller.h"
#include "minigames/road_roller/town_tables.h"

#include <algorithm>
#include <bit>
#include <cmath>
#include <optional>
#include <span>

namespace {

// One bit a side, so that a cell's sides combine in one int and std::countr_zero turns a single
// side back into its index in the two tables below: down is 4, which gives 2, the step {0, 1}. All
// three must keep the same order.
constexpr int up_side = 1, right_side = 2, down_side = 4, left_side = 8;
constexpr std::array<std::pair<int, int>, 4> side_steps{{{0, -1}, {1, 0}, {0, 1}, {-1, 0}}};
constexpr std::array<int, 4> side_bits{up_side, right_side, down_side, left_side};
// Takes exactly one side; 0 or a combination of sides would come out as left.
constexpr int opposite_side(int side) {
    return side == up_side     ? down_side
           : side == down_side ? up_side
           : side == left_side ? right_side
                               : left_side;
}

} // namespace

TownGround town_ground(const RoadMap& map, int level_index, Vec2 start, const Rect& home) {
    TownGround ground;
    const auto inside = [](int column, int row) {
        return column >= 0 && column < town_columns && row >= 0 && row < town_rows;
    };
    // Every cell that may carry road, whichever stubs a visit lays.
    std::array<std::array<bool, town_columns>, town_rows> lane{};
    const RoadMap base = base_road_map();
    // Gathers all four variants because the ninth stub's shape changes with them. Stub cells count
    // from 1 and this grid from 0, hence the steps down by one.
    for (int variant = 0; variant < 4; ++variant)
        for (const auto& range : fake_roads_ranges(variant))
            for (const Cell cell : range)
                if (inside(cell.column - 1, cell.row - 1))
                    lane[cell.row - 1][cell.column - 1] = true;
    // Drops the cells that this map has as road: a stub that was laid is a street, one that was
    // not becomes a lane. From here on no cell is both.
    for (int row = 0; row < town_rows; ++row)
        for (int column = 0; column < town_columns; ++column)
            lane[row][column] =
                (lane[row][column] || base[row][column] != grass) && map[row][column] == grass;
    const auto is_lane = [&](int column, int row) { return inside(column, row) && lane[row][column]; };
    const auto is_street = [&](int column, int row) {
        return inside(column, row) && map[row][column] != grass;
    };

    const auto houses = scr_decor_roller_levels(level_index);
    // -1 marks a cell without a building; the numbers start at 0.
    std::array<std::array<int, town_columns>, town_rows> building{};
    for (auto& row : building)
        row.fill(-1);
    // A building is a run of neighbouring pieces of one set; a village house stands alone.
    int buildings = 0;
    // A flood fill that numbers the buildings in table order. The numbers later decide who gets
    // bunting and which yard picture, so reordering the table can change the look of a town.
    for (std::size_t i = 0; i < houses.size(); ++i) {
        const HouseTile& house = houses[i];
        if (!inside(house.column, house.row) || building[house.row][house.column] >= 0)
            continue;
        std::vector<std::size_t> todo{i};
        // Numbered before it is searched from, here and below, so that no piece enters the list
        // twice.
        building[house.row][house.column] = buildings;
        while (!todo.empty()) {
            const HouseTile& at = houses[todo.back()];
            todo.pop_back();
            if (at.sprite == spr_vilage_houses)
                continue;
            for (std::size_t j = 0; j < houses.size(); ++j) {
                const HouseTile& next = houses[j];
                // The two distances add up to 1 only for pieces that share an edge; touching at a
                // corner does not join them.
                if (next.sprite == at.sprite && building[next.row][next.column] < 0 &&
                    std::abs(next.column - at.column) + std::abs(next.row - at.row) == 1) {
                    building[next.row][next.column] = buildings;
                    todo.push_back(j);
                }
            }
        }
        ++buildings;
    }
    // Paths do not count here, so a later path may run over an earlier one's cells and their sides
    // merge. The yards therefore check `taken` as well.
    const auto free_lawn = [&](int column, int row) {
        return inside(column, row) && map[row][column] == grass && !lane[row][column] &&
               building[row][column] < 0;
    };

    std::array<std::array<int, town_columns>, town_rows> path_sides{};
    std::array<std::array<int, town_columns>, town_rows> lane_sides{};
    // Opens a path cell's side and, where the neighbour is a lane, the side facing it, so that the
    // two meet at the edge. A street gets no mark.
    const auto join = [&](int column, int row, int side) {
        const auto [dx, dy] = side_steps[std::countr_zero(unsigned(side))];
        if (inside(column, row) && !lane[row][column])
            path_sides[row][column] |= side;
        if (is_lane(column + dx, row + dy))
            path_sides[row + dy][column + dx] |= opposite_side(side);
    };
    // The shortest way over the lawn from any of the given cells, each beside a building on the given side,
    // to a cell beside a street or a lane; false when the lawn is closed in.
    struct Start {
        int column = 0;
        int row = 0;
        int house_side = 0;
    };
    // Breadth-first from all starts at once. In `came`, 0 is a cell not yet seen, -1 a start,
    // anything else the side stepped through to get there. Cells leave the queue in order of
    // distance, so the first to touch a street or lane ends a shortest path. Starts that are not
    // free lawn are passed over; of two on one cell, the first keeps its house side.
    const auto lead_out = [&](std::span<const Start> starts) {
        std::array<std::array<int, town_columns>, town_rows> came{};
        std::array<std::array<int, town_columns>, town_rows> house_side{};
        std::vector<std::pair<int, int>> queue;
        for (const Start& start : starts)
            if (free_lawn(start.column, start.row) && came[start.row][start.column] == 0) {
                came[start.row][start.column] = -1;
                house_side[start.row][start.column] = start.house_side;
                queue.emplace_back(start.column, start.row);
            }
        std::optional<std::pair<std::pair<int, int>, int>> found;
        for (std::size_t head = 0; head < queue.size() && !found; ++head) {
            // Copied out, since growing the queue below may move its storage.
            const auto [c, r] = queue[head];
            for (int k = 0; k < 4 && !found; ++k) {
                const auto [sx, sy] = side_steps[k];
                if (is_street(c + sx, r + sy) || is_lane(c + sx, r + sy))
                    found = {{c, r}, side_bits[k]};
            }
            for (int k = 0; k < 4 && !found; ++k) {
                const auto [sx, sy] = side_steps[k];
                if (free_lawn(c + sx, r + sy) && came[r + sy][c + sx] == 0) {
                    came[r + sy][c + sx] = side_bits[k];
                    queue.emplace_back(c + sx, r + sy);
                }
            }
        }
        if (!found)
            return false;
        auto [cell, out] = *found;
        join(cell.first, cell.second, out);
        // Walks back to the start, opening both sides of each edge crossed. With a door above (5,
        // 5) and a street below (5, 6), `came` at (5, 6) is 4: that cell gets 4 from join and 1
        // here, (5, 5) gets 4 here and 1 from its house side, and both end as 5, open up and down.
        for (int from = came[cell.second][cell.first]; from != -1; from = came[cell.second][cell.first]) {
            path_sides[cell.second][cell.first] |= opposite_side(from);
            const auto [bx, by] = side_steps[std::countr_zero(unsigned(opposite_side(from)))];
            cell = {cell.first + bx, cell.second + by};
            path_sides[cell.second][cell.first] |= from;
        }
        path_sides[cell.second][cell.first] |= house_side[cell.second][cell.first];
        return true;
    };
    // From each front door over the lawn; a building whose doors all face another one's wall is reached at
    // the side of its plot nearest to a street or a lane.
    std::vector<bool> reached(std::size_t(buildings), false);
    for (const HouseTile& house : houses) {
        const bool village = house.sprite == spr_vilage_houses;
        if (!village && house.frame != 5 && house.frame != 6)
            continue;
        // The door faces down at angle 0; angles turn counter-clockwise on the screen.
        const int turn = ((int(std::lround(house.angle / 90)) % 4) + 4) % 4;
        const int door_side = std::array{down_side, right_side, up_side, left_side}[turn];
        const auto [dx, dy] = side_steps[std::countr_zero(unsigned(door_side))];
        const int column = house.column + dx, row = house.row + dy;
        bool out = is_street(column, row);
        if (is_lane(column, row)) {
            path_sides[row][column] |= opposite_side(door_side);
            out = true;
        }
        const Start door{column, row, opposite_side(door_side)};
        // One door that gets out is enough for the building, though every door that can still gets
        // its path. A failed search has marked nothing, and the building gets another try below.
        if (out || (free_lawn(column, row) && lead_out({&door, 1})))
            reached[std::size_t(building[house.row][house.column])] = true;
    }
    for (int owner = 0; owner < buildings; ++owner) {
        if (reached[std::size_t(owner)])
            continue;
        std::vector<Start> starts;
        bool out = false;
        for (int row = 0; row < town_rows; ++row)
            for (int column = 0; column < town_columns; ++column)
                if (building[row][column] == owner)
                    for (int k = 0; k < 4; ++k) {
                        const auto [dx, dy] = side_steps[k];
                        out = out || is_street(column + dx, row + dy) || is_lane(column + dx, row + dy);
                        starts.push_back({column + dx, row + dy, opposite_side(side_bits[k])});
                    }
        // A building that already touches a street or lane needs no path. The result is dropped: a
        // plot closed in all round stays without one.
        if (!out)
            lead_out(starts);
    }

    for (int row = 0; row < town_rows; ++row)
        for (int column = 0; column < town_columns; ++column) {
            if (!lane[row][column])
                continue;
            for (int k = 0; k < 4; ++k) {
                const auto [dx, dy] = side_steps[k];
                const int c = column + dx, r = row + dy;
                // A lane stays closed only towards lawn and buildings. It also opens off the grid,
                // so one in the last column runs out to the right.
                if (!inside(c, r) || lane[r][c] || map[r][c] != grass) {
                    lane_sides[row][column] |= side_bits[k];
                    // Half a cell from the centre towards the street: for column 3, row 4 and a
                    // street to the right, {168, 216} becomes {192, 216}.
                    if (inside(c, r) && map[r][c] != grass)
                        ground.mouths.push_back(
                            {cell_centre({column + 1, row + 1}) + Vec2{dx * center_cell, dy * center_cell},
                             std::array{0.0, -90.0, 180.0, 90.0}[k]});
                }
            }
            ground.lanes.push_back({column, row, lane_sides[row][column]});
            ground.taken[row][column] = true;
        }
    for (int row = 0; row < town_rows; ++row)
        for (int column = 0; column < town_columns; ++column)
            if (path_sides[row][column] != 0) {
                // A lane cell that a path runs into is listed both here and among the lanes.
                ground.paths.push_back({column, row, path_sides[row][column]});
                ground.taken[row][column] = true;
            }

    constexpr int bunting_colours = 3;
    constexpr int house_pieces = 7;
    for (const HouseTile& house : houses) {
        if (house.sprite == spr_vilage_houses || !inside(house.column, house.row))
            continue;
        const int owner = building[house.row][house.column];
        // Halving the even numbers steps the colour by one from one decorated building to the
        // next. Building 4 on level 2 takes colour (2 + 2) % 3 = 1, so its piece 5 shows frame 7 +
        // 5 = 12.
        if (owner % 2 == 0)
            ground.bunting.push_back(
                {cell_centre({house.column + 1, house.row + 1}),
                 (owner / 2 + level_index) % bunting_colours * house_pieces + house.frame, house.angle});
    }

    // Beside each building, one lawn cell of its own, clear of paths, trees, the roller's tail and the
    // button.
    constexpr int yard_kinds = 7;
    std::vector<bool> has_yard(std::size_t(buildings), false);
    for (int row = 0; row < town_rows; ++row)
        for (int column = 0; column < town_columns; ++column) {
            if (!free_lawn(column, row) || ground.taken[row][column])
                continue;
            // With several buildings beside the cell that still lack a yard, the last in the order
            // up, right, down, left gets it.
            int owner = -1;
            for (const auto& [dx, dy] : side_steps)
                if (inside(column + dx, row + dy) && building[row + dy][column + dx] >= 0 &&
                    !has_yard[std::size_t(building[row + dy][column + dx])])
                    owner = building[row + dy][column + dx];
            if (owner < 0)
                continue;
            const Vec2 at = cell_centre({column + 1, row + 1});
            if (!clear_for_a_lawn_piece(at, level_index, start, home))
                continue;
            // Set only once a yard is placed, so a building whose first cell is not clear may
            // still get a later one.
            has_yard[std::size_t(owner)] = true;
            // As 3 and 7 share no factor, seven buildings numbered in a row get seven different
            // frames.
            ground.yards.push_back({at, (owner * 3 + level_index) % yard_kinds});
            ground.taken[row][column] = true;
        }
    return ground;
}

bool clear_for_a_lawn_piece(Vec2 at, int level_index, Vec2 start, const Rect& home) {
    constexpr double reach = 26; ///< half a piece, and a little air round it
    constexpr double start_clear =
        124;                     ///< from the start tile's centre: the roller's tail and a piece's reach
    constexpr double clear = 14; ///< most of a piece's reach, added to a crown's
    constexpr double crown = 37; ///< a tree's reach at scale 1, its shadow included
    if (distance(at, start) < start_clear || home.grown(reach).contains(at))
        return false;
    // Trees are placed in scene units, so the town corner is taken off first: a tree at {-108,
    // -12.5} stands at {100, 100}. The larger scale counts: 1 by 1.5 keeps 37 * 1.5 + 14 = 69.5
    // units free.
    return std::ranges::none_of(scr_levels_decor_tree(level_index), [&](const FreeDecoration& tree) {
        return distance(at, Vec2{tree.x, tree.y} - town_corner) <
               crown * std::max(tree.xscale, tree.yscale) + clear;
    });
}
