/*
 * Checks the road roller's town data and the functions that turn it into road, route, house and
 * ground pieces, by comparing what they return with fixed totals and with one another. The base
 * road map is the common reference: routes must run along it, stubs may only add to it, and houses
 * must stay off any cell that it or a stub may fill. Two numberings meet here: Cell counts columns
 * and rows from 1, while RoadMap indices, house tiles and the ground's lanes and paths count from
 * 0. Random choices are driven by fixed seeds, so a failing seed can be run again.
 */
#include "assets/minigames/road_roller.h"
#include "minigames/road_roller/routes.h"
#include "minigames/road_roller/town_grid.h"
#include "minigames/road_roller/town_ground.h"
#include "minigames/road_roller/town_tables.h"
#include "platform/math/random.h"

#include <gmock/gmock.h>

#include <array>
#include <map>
#include <set>

namespace {

using testing::ElementsAre;
using testing::Pair;

// Takes a cell counted from 1, hence the minus one on both indices. A cell at column or row 0
// would index before the map.
bool carries_road(const RoadMap& map, Cell cell) {
    return map[cell.row - 1][cell.column - 1] > 0;
}

/// Every cell that any level may draw as road, whichever stubs it adds.
std::set<std::pair<int, int>> cells_that_may_carry_road() {
    // The pairs are (column, row), both counted from 1. Lookups with 0-based positions, such as a
    // house tile's, must add one to each part first.
    std::set<std::pair<int, int>> cells;
    const RoadMap base = base_road_map();
    for (int row = 1; row <= town_rows; ++row)
        for (int column = 1; column <= town_columns; ++column)
            if (carries_road(base, {column, row}))
                cells.insert({column, row});
    // The union over all four variants is deliberately wider than any one town, so a cell missing
    // from the set is free of road whatever the random choice.
    for (int variant = 0; variant < 4; ++variant)
        for (const auto& range : fake_roads_ranges(variant))
            for (const Cell cell : range)
                cells.insert({cell.column, cell.row});
    return cells;
}

/// The map with every stub of one variant laid.
RoadMap with_all_stubs(int variant) {
    // Only grass is overwritten, so where a stub's range meets a base street the street keeps its
    // own value.
    RoadMap map = base_road_map();
    for (const auto& range : fake_roads_ranges(variant))
        for (const Cell cell : range)
            if (map[cell.row - 1][cell.column - 1] == grass)
                map[cell.row - 1][cell.column - 1] = road;
    return map;
}

// What one level's route must come to: the number of its key cells, the number of cells once the
// legs between them are filled in, the number of road blocks, and its two end cells counted from
// 1.
struct LevelSize {
    int keys, tiles, blocks;
    Cell first, last;
};

// Indexed by level, so the order matters. Level 0, for instance, has 6 keys and therefore 5 legs,
// covers 32 cells, has 7 blocks and runs from (10, 7) to (10, 12).
constexpr LevelSize sizes[] = {
    {6, 32, 7, {10, 7}, {10, 12}}, {6, 36, 5, {7, 4}, {17, 7}},   {6, 42, 7, {7, 4}, {6, 12}},
    {7, 43, 5, {6, 11}, {18, 7}},  {8, 46, 7, {7, 7}, {7, 12}},   {6, 52, 8, {6, 5}, {10, 10}},
    {9, 53, 9, {6, 5}, {14, 7}},   {10, 55, 9, {11, 7}, {17, 7}}, {8, 49, 9, {6, 5}, {23, 4}},
    {8, 57, 6, {15, 12}, {17, 4}},
};

TEST(RouteTable, EveryLevelIsARouteAlongTheStreetsWithItsSideRoadsClosed) {
    const RoadMap base = base_road_map();
    for (int level = 0; level < 10; ++level) {
        SCOPED_TRACE(level);
        const RollerLevel entry = scr_levels_roll(level);
        const LevelSize& size = sizes[level];
        // An assertion rather than an expectation, because front() and back() below need a route
        // that is not empty.
        ASSERT_EQ(std::ssize(entry.path_move), size.keys);
        EXPECT_EQ(entry.path_move.front(), size.first);
        EXPECT_EQ(entry.path_move.back(), size.last);
        // Starts at 1 because each leg is checked against the key before it. A leg must keep its
        // column or its row.
        for (std::size_t k = 1; k < entry.path_move.size(); ++k) {
            const Cell a = entry.path_move[k - 1], b = entry.path_move[k];
            EXPECT_TRUE(a.column == b.column || a.row == b.row) << "a diagonal leg at key " << k;
        }

        const std::vector<Cell> tiles = route_tiles(entry.path_move);
        EXPECT_EQ(std::ssize(tiles), size.tiles);
        std::set<std::pair<int, int>> on_route;
        for (const Cell tile : tiles) {
            EXPECT_TRUE(carries_road(base, tile)) << tile.column << ", " << tile.row << " is no street";
            // insert() reports false for a cell already in the set, so a route that crosses or
            // retraces itself fails here.
            EXPECT_TRUE(on_route.insert({tile.column, tile.row}).second) << "visited twice";
        }

        int blocks = 0;
        for (int row = 1; row <= town_rows; ++row)
            for (int column = 1; column <= town_columns; ++column) {
                // lvl_map is indexed from 0, while the set of route cells holds positions from 1,
                // so the loop counts from 1 and subtracts only when indexing.
                if (entry.lvl_map[row - 1][column - 1] != road_block)
                    continue;
                ++blocks;
                const Cell cell{column, row};
                EXPECT_FALSE(on_route.contains({column, row}));
                EXPECT_TRUE(on_route.contains({column + 1, row}) || on_route.contains({column - 1, row}) ||
                            on_route.contains({column, row + 1}) || on_route.contains({column, row - 1}))
                    << "a block away from the route at " << column << ", " << row;
                // Straight on the base map and with any stubs, so that it always stands across its road.
                for (int variant = 0; variant < 4; ++variant) {
                    // get_sprite_road takes a 0-based column and row, while block_angle below
                    // takes the 1-based cell. Both calls mean the same place.
                    const RoadTile tile = get_sprite_road(with_all_stubs(variant), column - 1, row - 1);
                    EXPECT_EQ(tile.frame, RoadFrame::straight) << column << ", " << row;
                    // A block's angle must come out the same from the base map and from a map with
                    // stubs, so a stub beside it can't turn it.
                    EXPECT_EQ(block_angle(with_all_stubs(variant), cell), block_angle(base, cell));
                }
            }
        EXPECT_EQ(blocks, size.blocks);
    }
    // Levels run from 0 to 9. The first number past either end must give an empty route.
    EXPECT_TRUE(scr_levels_roll(10).path_move.empty());
    EXPECT_TRUE(scr_levels_roll(-1).path_move.empty());
}

TEST(RoadTiles, FollowTheFourNeighbours) {
    // The braces zero the whole map, so only the cells put below count as road.
    RoadMap map{};
    const auto put = [&](Cell cell) { map[cell.row - 1][cell.column - 1] = road; };
    // A T at (5, 5) open to the left, below and to the right; a corner at (5, 10) joining left and below;
    // a dead end at (10, 5) leading off to the left.
    for (const Cell cell : {Cell{4, 5}, {5, 5}, {6, 5}, {5, 6}, {4, 10}, {5, 10}, {5, 11}, {9, 5}, {10, 5}})
        put(cell);
    struct Case {
        Cell cell;
        RoadFrame frame;
        double angle;
    };
    // Angle 0 is the picture as drawn and a negative angle turns it clockwise. The dead end is
    // drawn leading left, so (5, 6), whose only neighbour is (5, 5) above it, needs -90 to bring
    // left round to the top.
    for (const Case& expected : {Case{{5, 5}, RoadFrame::junction, 0},
                                 {{5, 10}, RoadFrame::corner, 0},
                                 {{10, 5}, RoadFrame::dead_end, 0},
                                 {{5, 6}, RoadFrame::dead_end, -90}}) {
        const RoadTile tile = get_sprite_road(map, expected.cell.column - 1, expected.cell.row - 1);
        EXPECT_TRUE(tile.shown);
        EXPECT_EQ(tile.frame, expected.frame) << expected.cell.column << ", " << expected.cell.row;
        EXPECT_EQ(tile.angle, expected.angle) << expected.cell.column << ", " << expected.cell.row;
    }
    EXPECT_FALSE(get_sprite_road(map, 20, 14).shown);

    // The grid's edge counts as road: a stub that runs off it ends straight, while the ninth stub's first
    // shape ends in a dead end in the middle of the town.
    const RoadMap stubs = with_all_stubs(0);
    // Positions here are 0-based: (5, 0) is column 6 in the top row, and (19, 9) is column 20, row
    // 10.
    EXPECT_EQ(get_sprite_road(stubs, 5, 0).frame, RoadFrame::straight);
    EXPECT_EQ(get_sprite_road(stubs, 19, 9).frame, RoadFrame::dead_end);
    EXPECT_EQ(get_sprite_road(stubs, 19, 9).angle, -90);

    // A zebra crossing shows only on a straight road.
    const RoadMap base = base_road_map();
    // The last argument asks for the crossing picture. At (9, 6), which is no straight piece,
    // nothing is shown rather than the ordinary road picture.
    EXPECT_EQ(get_sprite_road(base, 9, 5, true).frame, RoadFrame::crossing);
    EXPECT_EQ(get_sprite_road(base, 9, 5, true).angle, 90);
    EXPECT_EQ(get_sprite_road(base, 8, 6, true).angle, 0);
    EXPECT_FALSE(get_sprite_road(base, 9, 6, true).shown);

    // Being in the list is not enough for a match: 0 with {0, -1} gives true, yet 1 with {1, 0}
    // gives false. An empty list gives false as well.
    EXPECT_FALSE(check_values(1, {}));
    EXPECT_TRUE(check_values(0, {0, -1}));
    EXPECT_FALSE(check_values(1, {1, 0}));
}

TEST(RoadStubs, AreLaidWholeAndOnGrassOnly) {
    const RoadMap base = base_road_map();
    const auto may = cells_that_may_carry_road();
    for (std::uint64_t seed = 1; seed <= 50; ++seed) {
        Random random(seed);
        RoadMap map = base;
        add_road_stubs(map, random);
        for (int row = 1; row <= town_rows; ++row)
            for (int column = 1; column <= town_columns; ++column) {
                // A street of the base map must keep its exact value, not just stay a road. Any
                // road on former grass must come from some variant's stub.
                if (base[row - 1][column - 1] > 0) {
                    EXPECT_EQ(map[row - 1][column - 1], base[row - 1][column - 1]);
                } else if (map[row - 1][column - 1] > 0) {
                    EXPECT_TRUE(may.contains({column, row}));
                }
            }
        // Each stub but the ninth is all or nothing.
        const auto ranges = fake_roads_ranges(0);
        // The ranges of variant 0 are used whatever variant the seed led to, so this relies on the
        // other stubs covering the same cells in all variants. Index 8, the ninth stub, has more
        // than one shape and is left out.
        for (std::size_t r = 0; r < ranges.size(); ++r) {
            if (r == 8)
                continue;
            // Counts road cells by what lies on the map, not by which stub laid them. A partial
            // count, such as 2 of 3 cells, is the failure looked for.
            int laid = 0;
            for (const Cell cell : ranges[r])
                laid += map[cell.row - 1][cell.column - 1] > 0;
            EXPECT_TRUE(laid == 0 || laid == std::ssize(ranges[r])) << "stub " << r;
        }
    }
}

TEST(RoutePieces, CapBothEndsAndTurnTheCorners) {
    // The shortest route has no middle piece. The cap at angle 0 closes a route arriving from the
    // left, so the first cell, whose route leaves to the right, needs a half turn.
    const std::vector<Cell> two{{5, 5}, {6, 5}};
    EXPECT_EQ(route_piece(two, 0).frame, RouteFrame::end_cap);
    EXPECT_EQ(route_piece(two, 0).angle, 180);
    EXPECT_EQ(route_piece(two, 1).frame, RouteFrame::end_cap);
    EXPECT_EQ(route_piece(two, 1).angle, 0);

    // From the left, turning down: a corner joining left and below, as drawn.
    const std::vector<Cell> turn{{4, 5}, {5, 5}, {5, 6}, {5, 7}};
    EXPECT_EQ(route_piece(turn, 1).frame, RouteFrame::corner);
    EXPECT_EQ(route_piece(turn, 1).angle, 0);
    EXPECT_EQ(route_piece(turn, 2).frame, RouteFrame::straight);
    EXPECT_EQ(route_piece(turn, 2).angle, 90);
    // The last cell is entered from above, so its cap turns a quarter clockwise, from facing left
    // to facing up.
    EXPECT_EQ(route_piece(turn, 3).angle, -90);

    // Coming up from below and turning right, the corner must join below and right. A quarter turn
    // counter-clockwise takes left to below and below to right, hence 90.
    const std::vector<Cell> up_right{{5, 6}, {5, 5}, {6, 5}};
    EXPECT_EQ(route_piece(up_right, 1).angle, 90);
    // Rows grow downward, so a smaller row lies towards the top. A diagonal step has no direction.
    EXPECT_EQ(check_direction({5, 5}, {6, 6}), "");
    EXPECT_EQ(check_direction({5, 5}, {5, 4}), "top");
}

TEST(TownTables, FillTheirLevelsBesideTheRoads) {
    // Expected number of tiles for each level, indexed by level.
    constexpr int houses[] = {36, 43, 34, 53, 65, 71, 55, 59, 49, 65};
    constexpr int trees[] = {81, 67, 235, 217, 203, 187, 25, 29, 39, 60};
    const auto may = cells_that_may_carry_road();
    for (int level = 0; level < 10; ++level) {
        SCOPED_TRACE(level);
        const std::vector<HouseTile> tiles = scr_decor_roller_levels(level);
        EXPECT_EQ(std::ssize(tiles), houses[level]);
        std::set<std::pair<int, int>> taken;
        for (std::size_t i = 0; i < tiles.size(); ++i) {
            const HouseTile& tile = tiles[i];
            // House tiles count from 0 and the road cells from 1, so one is added to both parts.
            EXPECT_FALSE(may.contains({tile.column + 1, tile.row + 1})) << tile.column << ", " << tile.row;
            EXPECT_TRUE(taken.insert({tile.column, tile.row}).second);
            EXPECT_LE(tile.row, 15);
            // Pairs compare by row first and then by column, so the table must be in strict
            // reading order. A new tile has to be inserted at its place, not appended.
            if (i > 0) {
                EXPECT_LT(std::pair(tiles[i - 1].row, tiles[i - 1].column), std::pair(tile.row, tile.column));
            }
        }
        EXPECT_EQ(std::ssize(scr_levels_decor_tree(level)), trees[level]);
    }
    const std::vector<HouseTile> first = scr_decor_roller_levels(0);
    EXPECT_EQ(first[0].column, 6);
    EXPECT_EQ(first[0].sprite, spr_house_parts_lvl_0_1);
    EXPECT_EQ(scr_levels_decor_tree(0)[1].angle, 8);
    EXPECT_TRUE(scr_decor_roller_levels(10).empty());
    EXPECT_TRUE(scr_levels_decor_tree(-1).empty());
}

/// The sides (north, east, south, west) on which each frame of a building set runs on into the next piece
/// of its building when upright, as the pictures are drawn.
constexpr std::array<std::array<bool, 4>, 7> runs_on{{
    {false, true, false, true},
    {false, true, true, false},
    {false, false, true, true},
    {true, true, false, false},
    {true, false, false, true},
    {false, false, false, true},
    {false, true, false, false},
}};

bool opens(const HouseTile& tile, int side) {
    // Angles count counter-clockwise and the screen's y grows downward: each quarter turn takes a side
    // one step clockwise round the cell.
    const int quarters = (360 - int(tile.angle)) % 360 / 90;
    // Looks up which drawn side has been turned to the side asked for. Frame 1 runs on to the east
    // and south; at 270, side 2 reads index 1 and side 3 reads index 2, so it opens south and
    // west. Adding 4 keeps the index from going negative, as with side 0 and 3 quarters.
    return runs_on[tile.frame][(side - quarters + 4) % 4];
}

TEST(TownTables, EveryBuildingsRoofRunsOnIntoItsOwnNextPiece) {
    // The order north, east, south, west must match the columns of runs_on, since one side number
    // indexes both. The opposite side is then two further on.
    constexpr std::array<std::pair<int, int>, 4> step{{{0, -1}, {1, 0}, {0, 1}, {-1, 0}}};
    std::map<int, int> angles;
    int village_houses = 0;
    for (int level = 0; level < 10; ++level) {
        SCOPED_TRACE(level);
        std::map<std::pair<int, int>, HouseTile> at;
        for (const HouseTile& tile : scr_decor_roller_levels(level))
            at[{tile.column, tile.row}] = tile;
        for (const auto& [cell, tile] : at) {
            ++angles[int(tile.angle)];
            // Village houses are counted but take no part in the roof check, so their frame is not
            // looked up in runs_on.
            if (tile.sprite == spr_vilage_houses) {
                ++village_houses;
                continue;
            }
            for (int side = 0; side < 4; ++side) {
                if (!opens(tile, side))
                    continue;
                // Where a roof runs on to its cell's edge, its own building takes it up from the other side.
                const auto next = at.find({cell.first + step[side].first, cell.second + step[side].second});
                // Must stop the test on failure, as the next lines read through the iterator.
                ASSERT_NE(next, at.end()) << cell.first << ", " << cell.second << " side " << side;
                EXPECT_EQ(next->second.sprite, tile.sprite) << cell.first << ", " << cell.second;
                EXPECT_TRUE(opens(next->second, (side + 2) % 4)) << cell.first << ", " << cell.second;
            }
        }
    }
    // Totals over all ten levels. The four angle counts add up to 530, the same as the house tile
    // counts expected in the test above. ElementsAre also demands that no fifth angle occurs.
    EXPECT_EQ(village_houses, 59);
    EXPECT_THAT(angles, ElementsAre(Pair(0, 394), Pair(90, 4), Pair(180, 11), Pair(270, 121)));
}

// Every building is reached from a street, by its own path or a lane, whichever stubs a visit lays; and the
// lanes, paths and yards lie on the lawns alone, never on a street, the route's cells or a house.
TEST(TownGround, LeadsFromEveryBuildingToAStreetOverTheLawnsAlone) {
    // The side order is also the bit order of the lanes' and paths' side masks: bit 0 is north,
    // bit 1 east, bit 2 south and bit 3 west. A mask of 5 thus opens north and south.
    constexpr std::array<std::pair<int, int>, 4> step{{{0, -1}, {1, 0}, {0, 1}, {-1, 0}}};
    const Rect home{1000, 0, 1100, 100};
    for (int level = 0; level < 10; ++level)
        for (std::uint64_t seed = 1; seed <= 8; ++seed) {
            SCOPED_TRACE(testing::Message() << "level " << level << ", seed " << seed);
            Random random(seed);
            RoadMap map = base_road_map();
            // Stubs go onto the map before the ground is made from it, so that lanes and yards are
            // laid out round the roads of this particular seed.
            add_road_stubs(map, random);
            const Vec2 start = cell_centre(scr_levels_roll(level).path_move.front());
            const TownGround ground = town_ground(map, level, start, home);

            // Holds pointers into all_houses, which therefore must outlive the map and must not be
            // resized.
            std::map<std::pair<int, int>, const HouseTile*> houses;
            const auto all_houses = scr_decor_roller_levels(level);
            for (const HouseTile& house : all_houses)
                houses[{house.column, house.row}] = &house;
            std::map<std::pair<int, int>, int> lanes, paths;
            for (const auto& lane : ground.lanes)
                lanes[{lane.column, lane.row}] = lane.sides;
            for (const auto& path : ground.paths)
                paths[{path.column, path.row}] = path.sides;
            for (const auto& ways : {lanes, paths})
                for (const auto& [cell, sides] : ways) {
                    // Ways are 0-based, so the cell indexes the map directly, row first.
                    EXPECT_EQ(map[cell.second][cell.first], grass) << cell.first << ", " << cell.second;
                    EXPECT_FALSE(houses.contains(cell)) << cell.first << ", " << cell.second;
                }
            for (const auto& yard : ground.yards) {
                // Yards are placed by position rather than by cell. Dividing by the tile size and
                // dropping the fraction gives the 0-based cell.
                const std::pair cell{int(yard.at.x / tile_call_size), int(yard.at.y / tile_call_size)};
                EXPECT_EQ(map[cell.second][cell.first], grass);
                EXPECT_FALSE(houses.contains(cell) || lanes.contains(cell) || paths.contains(cell));
                EXPECT_FALSE(home.contains(yard.at));
                // Yards must also keep more than two tile sizes clear of the centre of the route's
                // first cell.
                EXPECT_GT(distance(yard.at, start), 2 * tile_call_size);
            }

            // From the streets along the lanes and along each path's own sides.
            const auto street = [&](int column, int row) {
                // Beyond the grid counts as street, so a way may lead off the map. The bounds are
                // tested first, which keeps the map from being indexed outside.
                return column < 0 || row < 0 || column >= town_columns || row >= town_rows ||
                       map[row][column] != grass;
            };
            // The search starts from way cells beside a street. A lane cell counts whichever sides
            // it has, a path only through a side set in its mask. The insert stands last in the
            // condition, so a cell is marked only once the other tests hold, and is queued once.
            std::set<std::pair<int, int>> reached;
            std::vector<std::pair<int, int>> todo;
            for (const auto& ways : {lanes, paths})
                for (const auto& [cell, sides] : ways)
                    for (int side = 0; side < 4; ++side)
                        if ((lanes.contains(cell) || (sides & (1 << side))) &&
                            street(cell.first + step[side].first, cell.second + step[side].second) &&
                            reached.insert(cell).second)
                            todo.push_back(cell);
            while (!todo.empty()) {
                const auto cell = todo.back();
                todo.pop_back();
                // A cell may be both lane and path, and then its sides are joined. For a lane
                // without a path, paths[cell] adds an entry of 0, which changes no later test
                // because that cell already counts as a lane.
                const int sides = lanes.contains(cell) ? lanes[cell] | paths[cell] : paths[cell];
                for (int side = 0; side < 4; ++side) {
                    const std::pair next{cell.first + step[side].first, cell.second + step[side].second};
                    // Only the mask of the cell being left decides whether the step is allowed.
                    // The neighbour merely has to be a lane or a path.
                    if ((sides & (1 << side)) && (lanes.contains(next) || paths.contains(next)) &&
                        reached.insert(next).second)
                        todo.push_back(next);
                }
            }
            // A building is reached where one of its cells has a street, a lane or a path reaching it beside.
            std::set<std::pair<int, int>> done;
            for (const HouseTile& house : all_houses) {
                // The cell was already gathered into an earlier building, which has been judged as
                // a whole.
                if (done.contains({house.column, house.row}))
                    continue;
                std::vector<std::pair<int, int>> building{{house.column, house.row}};
                done.insert(building.front());
                // The vector grows while it is walked, so it is read by index: push_back may move
                // its storage, which would break iterators. Neighbours with the same sprite join
                // the building, while a village house stays a building of one cell.
                for (std::size_t i = 0; i < building.size(); ++i)
                    for (const auto& [dx, dy] : step) {
                        const std::pair next{building[i].first + dx, building[i].second + dy};
                        if (house.sprite != spr_vilage_houses && houses.contains(next) &&
                            houses[next]->sprite == house.sprite && done.insert(next).second)
                            building.push_back(next);
                    }
                // One cell beside a street or a reached way is enough for the whole building, so a
                // building standing directly on a street needs no path of its own.
                const bool out = std::ranges::any_of(building, [&](std::pair<int, int> cell) {
                    return std::ranges::any_of(step, [&](std::pair<int, int> d) {
                        const std::pair next{cell.first + d.first, cell.second + d.second};
                        return street(next.first, next.second) || reached.contains(next);
                    });
                });
                EXPECT_TRUE(out) << "the building at " << house.column << ", " << house.row;
            }
        }
}

} // namespace
