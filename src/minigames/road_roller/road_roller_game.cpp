#include "minigames/road_roller/road_roller_game.h"

#include "assets/frame/audio.h"
#include "assets/minigames/road_roller.h"
#include "assets/voice/kids_playground.h"
#include "frame/audio/voice.h"
#include "frame/dialogs/home_button.h"
#include "frame/help/help_hand.h"
#include "frame/scenes/screen_fit.h"
#include "minigames/road_roller/placers.h"
#include "minigames/road_roller/roller.h"
#include "minigames/road_roller/town_life.h"
#include "minigames/road_roller/town_tables.h"
#include "platform/graphics/graphics.h"
#include "platform/graphics/painter.h"
#include "platform/input/input.h"

#include <algorithm>
#include <bit>
#include <cmath>
#include <optional>
#include <span>

namespace {

// The road shader's sampler and uniform.
constexpr std::string_view texture_sampler = "tex";
constexpr std::string_view u_tex_repeat = "tex_repeat";

constexpr double home_depth = -6000;
constexpr double roller_depth = -6;
constexpr double block_depth = -5;
constexpr double trees_depth = -200;
constexpr double cloud_depth = -1000;
constexpr double traffic_depth = -3; ///< over the streets, under the road blocks and the roller
constexpr double birds_depth = -300; ///< over the trees, under the clouds
constexpr double placer_depth = -7000;

constexpr int story_levels = 3;
constexpr int first_background_clouds = 6;
constexpr double reach = 48;        ///< how near the finger must come to a tile's centre
constexpr int frames_to_let_go = 8; ///< after the last tile, before the trace ends by itself
constexpr double bip_low = 0.7;
constexpr double bip_rise = 0.5;
constexpr double fade_step = 0.2;
constexpr double highlight_alpha = 0.6;
constexpr int help_every = 200;
constexpr Vec2 gravel_margin{4, 4}; ///< kept to the right of the route's box and below it

/// The route's shape, filled with gravel. The route's pieces hold their asphalt over a faint wash that spans
/// the street from kerb to kerb, so the gravel covers all that is at least faintly drawn, and only the
/// shape's own soft rim fades out.
constexpr Shader shd_draw_road{"shd_draw_road", R"(
uniform Picture tex;
uniform vec2 tex_repeat;
const float gravel_size = 64.0; // scene units
const float veil = 0.03;        // the faintest part of a piece, less a little
vec4 shade() {
    return repeated(tex, scene_position / gravel_size * tex_repeat) * smoothstep(0.0, veil, sprite_colour().a);
}
)"};

Vec2 in_town(Vec2 from_corner) {
    return town_corner + from_corner;
}

/// A few cars parked on the street at its kerb, on straight stretches that no car drives and no house, tree
/// or road block stands on: the same cells on every visit of a level, none on a cell that can carry the
/// route, none where the roller, which is wider than the street, would brush past it, and none at its back
/// where it waits at the route's start, so that it stands there alone.
struct ParkedCar {
    Vec2 at; ///< from the town corner
    int frame = 0;
    double angle = 0;
};
constexpr double parked_scale = 0.9;
std::vector<ParkedCar> parked_cars(const RoadMap& map, const RollerLevel& level, int level_index,
                                   std::span<const Vec2> route, const Rect& seen) {
    std::vector<ParkedCar> cars;
    constexpr double roller_reach = 58; ///< from a route tile's centre, a car's reach included
    constexpr double start_clear = 110; ///< from the start tile's centre: the roller's length and a gap
    constexpr int most = 6;
    constexpr double kerb = 8;   ///< from the street's middle line, so that the car's side meets the kerb
    constexpr double clear = 22; ///< a car's reach, added to a crown's
    constexpr double crown = 37; ///< a tree's reach at scale 1, its shadow included
    constexpr double lane_clear = 30; ///< from a driven street's middle line
    const auto trees = scr_levels_decor_tree(level_index);
    const auto driven = RollerTownTraffic::plan(map, level, seen).driven;
    int parked = 0;
    for (int row = 0; row < town_rows && parked < most; ++row)
        for (int column = 0; column < town_columns && parked < most; ++column) {
            if (map[row][column] != road || level.lvl_map[row][column] == road_block ||
                (column * 7 + row * 13 + level_index * 5) % 5 != 0)
                continue;
            const RoadTile tile = get_sprite_road(map, column, row);
            if (!tile.shown || tile.frame != RoadFrame::straight)
                continue;
            // A straight tile at angle 0 runs left to right; the car takes the kerb on one side or the other.
            const bool across = tile.angle == 0;
            const double side = (column + row) % 2 == 0 ? 1 : -1;
            const Vec2 at =
                cell_centre({column + 1, row + 1}) + (across ? Vec2{0, kerb} : Vec2{kerb, 0}) * side;
            if (std::ranges::any_of(trees, [&](const FreeDecoration& tree) {
                    return distance(at, Vec2{tree.x, tree.y} - town_corner) <
                           crown * std::max(tree.xscale, tree.yscale) + clear;
                }))
                continue;
            if (std::ranges::any_of(route,
                                    [&](Vec2 tile_at) { return distance(at, tile_at) < roller_reach; }))
                continue;
            if (!route.empty() && distance(at, route.front()) < start_clear)
                continue;
            if (std::ranges::any_of(driven, [&](const RollerTownTraffic::Stretch& street) {
                    return Rect::between(street.from, street.to).grown(lane_clear).contains(town_corner + at);
                }))
                continue;
            cars.push_back({at, (column + row + level_index) % 4,
                            (across ? 0.0 : 90.0) + 180.0 * ((column / 2 + row) % 2)});
            ++parked;
        }
    return cars;
}

/// The lawns' parks: a sunflower, a duck pond, an apple tree and the like, each drawn inside one lawn cell,
/// so that none reaches a street, with no house or garden in the cells round it, and none under a tree's
/// crown, nor under the parked roller's tail or the home button. They are pixels of the ground picture, laid
/// the same way on every visit of a level at a display.
struct ParkPiece {
    Vec2 at; ///< from the town corner
    int frame = 0;
    double angle = 0;
};
std::vector<ParkPiece> park_pieces(const RoadMap& map, int level_index, Vec2 start, const Rect& home,
                                   const std::array<std::array<bool, town_columns>, town_rows>& taken) {
    constexpr int kinds = 7;
    constexpr double reach = 26; ///< half a piece, and a little air round it
    constexpr double start_clear =
        124;                     ///< from the start tile's centre: the roller's tail and a piece's reach
    constexpr double clear = 14; ///< most of a piece's reach, added to a crown's
    constexpr double crown = 37; ///< a tree's reach at scale 1, its shadow included
    std::array<std::array<bool, town_columns>, town_rows> built{};
    for (const HouseTile& house : scr_decor_roller_levels(level_index))
        if (house.row >= 0 && house.row < town_rows && house.column >= 0 && house.column < town_columns)
            built[house.row][house.column] = true;
    const auto unbuilt = [&](int column, int row) {
        return row < 0 || row >= town_rows || column < 0 || column >= town_columns || !built[row][column];
    };
    const auto trees = scr_levels_decor_tree(level_index);
    std::vector<ParkPiece> pieces;
    for (int row = 0; row < town_rows; ++row)
        for (int column = 0; column < town_columns; ++column) {
            if ((column + 2 * row) % 3 != level_index % 3)
                continue;
            if (map[row][column] != grass || taken[row][column])
                continue;
            bool clear_round = true;
            for (int dy = -1; dy <= 1 && clear_round; ++dy)
                for (int dx = -1; dx <= 1 && clear_round; ++dx)
                    clear_round = unbuilt(column + dx, row + dy);
            if (!clear_round)
                continue;
            const Vec2 at = cell_centre({column + 1, row + 1});
            if (distance(at, start) < start_clear || home.grown(reach).contains(at))
                continue;
            if (std::ranges::any_of(trees, [&](const FreeDecoration& tree) {
                    return distance(at, Vec2{tree.x, tree.y} - town_corner) <
                           crown * std::max(tree.xscale, tree.yscale) + clear;
                }))
                continue;
            const int kind = (column * 5 + row * 3 + level_index * 2) % kinds;
            pieces.push_back({at, kind, 90.0 * ((column + row) % 4)});
        }
    return pieces;
}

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
    struct Mouth {
        Vec2 at; ///< from the town corner, on the edge between the lane's cell and the street's
        double angle = 0;
    };
    std::vector<Way> lanes;
    std::vector<Mouth> mouths;
    std::vector<Way> paths;
    std::vector<ParkPiece> yards;
    /// Bunting along the ridges of every other building, turned with each piece of its roof.
    std::vector<ParkPiece> bunting;
    /// Cells that a lane, a path or a yard takes, which the parks leave alone.
    std::array<std::array<bool, town_columns>, town_rows> taken{};
};

constexpr int up_side = 1, right_side = 2, down_side = 4, left_side = 8;
constexpr std::array<std::pair<int, int>, 4> side_steps{{{0, -1}, {1, 0}, {0, 1}, {-1, 0}}};
constexpr std::array<int, 4> side_bits{up_side, right_side, down_side, left_side};
constexpr int opposite_side(int side) {
    return side == up_side     ? down_side
           : side == down_side ? up_side
           : side == left_side ? right_side
                               : left_side;
}

TownGround town_ground(const RoadMap& map, int level_index, Vec2 start, const Rect& home) {
    TownGround ground;
    const auto inside = [](int column, int row) {
        return column >= 0 && column < town_columns && row >= 0 && row < town_rows;
    };
    // Every cell that may carry road, whichever stubs a visit lays.
    std::array<std::array<bool, town_columns>, town_rows> lane{};
    const RoadMap base = base_road_map();
    for (int variant = 0; variant < 4; ++variant)
        for (const auto& range : fake_roads_ranges(variant))
            for (const Cell cell : range)
                if (inside(cell.column - 1, cell.row - 1))
                    lane[cell.row - 1][cell.column - 1] = true;
    for (int row = 0; row < town_rows; ++row)
        for (int column = 0; column < town_columns; ++column)
            lane[row][column] =
                (lane[row][column] || base[row][column] != grass) && map[row][column] == grass;
    const auto is_lane = [&](int column, int row) { return inside(column, row) && lane[row][column]; };
    const auto is_street = [&](int column, int row) {
        return inside(column, row) && map[row][column] != grass;
    };

    const auto houses = scr_decor_roller_levels(level_index);
    std::array<std::array<int, town_columns>, town_rows> building{};
    for (auto& row : building)
        row.fill(-1);
    // A building is a run of neighbouring pieces of one set; a village house stands alone.
    int buildings = 0;
    for (std::size_t i = 0; i < houses.size(); ++i) {
        const HouseTile& house = houses[i];
        if (!inside(house.column, house.row) || building[house.row][house.column] >= 0)
            continue;
        std::vector<std::size_t> todo{i};
        building[house.row][house.column] = buildings;
        while (!todo.empty()) {
            const HouseTile& at = houses[todo.back()];
            todo.pop_back();
            if (at.sprite == spr_vilage_houses)
                continue;
            for (std::size_t j = 0; j < houses.size(); ++j) {
                const HouseTile& next = houses[j];
                if (next.sprite == at.sprite && building[next.row][next.column] < 0 &&
                    std::abs(next.column - at.column) + std::abs(next.row - at.row) == 1) {
                    building[next.row][next.column] = buildings;
                    todo.push_back(j);
                }
            }
        }
        ++buildings;
    }
    const auto free_lawn = [&](int column, int row) {
        return inside(column, row) && map[row][column] == grass && !lane[row][column] &&
               building[row][column] < 0;
    };

    std::array<std::array<int, town_columns>, town_rows> path_sides{};
    std::array<std::array<int, town_columns>, town_rows> lane_sides{};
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
    const auto lead_out = [&](std::span<const Start> starts) {
        std::array<std::array<int, town_columns>, town_rows> came{};
        std::array<std::array<int, town_columns>, town_rows> house_side{};
        std::vector<std::pair<int, int>> queue;
        for (const Start& start : starts)
            if (free_lawn(start.column, start.row) && came[start.row][start.column] == 0) {
                came[start.row][start.column] = -1;
                house_side[start.row][start.column] = start.house_side;
                queue.push_back({start.column, start.row});
            }
        std::optional<std::pair<std::pair<int, int>, int>> found;
        for (std::size_t head = 0; head < queue.size() && !found; ++head) {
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
                    queue.push_back({c + sx, r + sy});
                }
            }
        }
        if (!found)
            return false;
        auto [cell, out] = *found;
        join(cell.first, cell.second, out);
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
                if (!inside(c, r) || lane[r][c] || map[r][c] != grass) {
                    lane_sides[row][column] |= side_bits[k];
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
                ground.paths.push_back({column, row, path_sides[row][column]});
                ground.taken[row][column] = true;
            }

    constexpr int bunting_colours = 3;
    constexpr int house_pieces = 7;
    for (const HouseTile& house : houses) {
        if (house.sprite == spr_vilage_houses || !inside(house.column, house.row))
            continue;
        const int owner = building[house.row][house.column];
        if (owner % 2 == 0)
            ground.bunting.push_back(
                {cell_centre({house.column + 1, house.row + 1}),
                 (owner / 2 + level_index) % bunting_colours * house_pieces + house.frame, house.angle});
    }

    // Beside each building, one lawn cell of its own, clear of paths, trees, the roller's tail and the
    // button.
    constexpr int yard_kinds = 7;
    constexpr double reach = 26;
    constexpr double start_clear = 124;
    constexpr double clear = 14;
    constexpr double crown = 37;
    const auto trees = scr_levels_decor_tree(level_index);
    std::vector<bool> has_yard(std::size_t(buildings), false);
    for (int row = 0; row < town_rows; ++row)
        for (int column = 0; column < town_columns; ++column) {
            if (!free_lawn(column, row) || ground.taken[row][column])
                continue;
            int owner = -1;
            for (const auto& [dx, dy] : side_steps)
                if (inside(column + dx, row + dy) && building[row + dy][column + dx] >= 0 &&
                    !has_yard[std::size_t(building[row + dy][column + dx])])
                    owner = building[row + dy][column + dx];
            if (owner < 0)
                continue;
            const Vec2 at = cell_centre({column + 1, row + 1});
            if (distance(at, start) < start_clear || home.grown(reach).contains(at))
                continue;
            if (std::ranges::any_of(trees, [&](const FreeDecoration& tree) {
                    return distance(at, Vec2{tree.x, tree.y} - town_corner) <
                           crown * std::max(tree.xscale, tree.yscale) + clear;
                }))
                continue;
            has_yard[std::size_t(owner)] = true;
            ground.yards.push_back({at, (owner * 3 + level_index) % yard_kinds, 0});
            ground.taken[row][column] = true;
        }
    return ground;
}
} // namespace

void set_up_road_roller(Game& game) {
    setup_view_uw(game);
    create_home_button(game).depth = home_depth;
    game.world().create<obj_main_road_roller>({}, 0);
}

obj_road_roller_decor::obj_road_roller_decor(const Birth& birth, Sprite shown, int frame) : Actor(birth) {
    set_sprite(shown);
    set_frame(frame);
    frame_speed = 0;
}

obj_main_road_roller::obj_main_road_roller(const Birth& birth) : mtObj(birth) {}

void obj_main_road_roller::on_create() {
    set_sprite(spr_noone_tile_touch);
    scale = {town_layer_size.x / tile_call_size, town_layer_size.y / tile_call_size};

    random().reseed();
    int& current = state().road_roller_level;
    if (!state().endless && current >= story_levels)
        current = 0;
    position = town_corner;
    start_map = base_road_map();
    level = scr_levels_roll(current % RunState::road_roller_levels_cnt);

    std::vector<Vec2> corners;
    for (const Cell key : level.path_move) {
        array_coords_help_hand.push_back(in_town(cell_centre(key)));
        corners.push_back(in_town(cell_centre(key)));
    }
    real_path_move = Path(corners);

    if (!corners.empty()) {
        auto& machine = create<obj_road_roller_machine>(corners.front(), roller_depth);
        machine.path_move = real_path_move;
        machine.set_up();
        roller = machine;
    }
    bake_route();
    add_road_stubs(start_map, random());
    place_road_blocks();

    const Rect seen = view();
    for (int i = 0; i < first_background_clouds; ++i)
        create<obj_road_roller_cloud>({double(random().whole(int(seen.left), int(seen.right))),
                                       double(random().whole(int(seen.top), int(seen.bottom)))},
                                      cloud_depth, any_road_roller_cloud(random()));
    cloud_timer.start(1);

    bake_background();
    std::vector<Vec2> route, parked;
    for (const DrawnTile& tile : list_drawed_sprites)
        route.push_back(tile.centre);
    for (const ParkedCar& car : parked_cars(start_map, level, current, route, view()))
        parked.push_back(in_town(car.at));
    create<RollerTownTraffic>({}, traffic_depth, start_map, level, current, parked);
    create<RollerTownBirds>({}, birds_depth, current);
    if (!world().exists<obj_road_roller_restart_controller>())
        create<obj_road_roller_restart_controller>({}, 0);

    if (state().play_voice)
        tutor_voice_1 = play_file(game(), voice::kids_playground::address_roller_1);
    state().play_voice = false;
}

void obj_main_road_roller::on_scene_end() {
    state().play_voice = true;
}

void obj_main_road_roller::send_background_cloud() {
    const Rect seen = view();
    const Sprite sprite = any_road_roller_cloud(random());
    const double half =
        world().runtime().graphics().sprites().size(sprite).x * obj_road_roller_cloud::drawn_scale / 2;
    create<obj_road_roller_cloud>({seen.left - half, double(random().whole(int(seen.top), int(seen.bottom)))},
                                  cloud_depth, sprite);
    cloud_timer.start(random().whole(seconds(1.5), seconds(3)));
}

void obj_main_road_roller::place_road_blocks() {
    for (int row = 0; row < town_rows; ++row)
        for (int column = 0; column < town_columns; ++column)
            if (level.lvl_map[row][column] == road_block) {
                const Cell cell{column + 1, row + 1};
                auto& block = create<obj_road_roller_decor>(in_town(cell_centre(cell)), block_depth,
                                                            road_title_sprite, int(RoadFrame::block));
                block.angle = block_angle(start_map, cell);
            }
}

bool obj_main_road_roller::roller_parked() const {
    return roller && !roller->go;
}

void obj_main_road_roller::on_step() {
    if (++help_counter > help_every) {
        help_counter = 0;
        if (!world().exists<obj_help_hand>() && !pressed && roller_parked())
            set_help(game(), array_coords_help_hand);
    }

    const obj_help_hand* hand = world().first<obj_help_hand>();
    if (pressed || hand) {
        // The held finger's own place: a second finger going down or up elsewhere never moves it.
        const Vec2 pointer = hand ? hand->position : game().input().position(held() ? mt_devId_p : 0);
        trace(pointer);
        if (now_finger_n == tile_count() - 1) {
            if (++counter_wait > frames_to_let_go)
                end_trace();
        } else {
            counter_wait = 0;
        }
    }
    for (Fade& fade : list_alpha_all)
        fade.current = mix(fade.current, fade.target, fade_step);
}

void obj_main_road_roller::trace(Vec2 pointer) {
    const int n = tile_count();
    for (int i = 0; i < n; ++i) {
        if (distance(pointer, in_town(list_drawed_sprites[i].centre)) < reach && i == now_finger_n + 1) {
            now_finger_n = i;
            const SoundInstance bip = snd_play(game(), snd_select_road_bip);
            game().audio().set_pitch(bip, bip_low + bip_rise * double(now_finger_n) / n);
        }
        list_alpha_all[i].target = i <= now_finger_n ? 1 : 0;
    }
}

void obj_main_road_roller::on_touch_down() {
    if (pressed || !roller_parked())
        return;
    pressed = true;
    now_finger_n = 0;
    roller->engine.start_engine();
    remove_help(game());
    // The home button takes this touch: the engine has woken and the hand has gone, but nothing is traced.
    if (const auto* home = world().first<obj_home_btn>(); home && home->contains(touch())) {
        pressed = false;
        return;
    }
    if (tutor_voice_1 && !file_is_playing(game(), tutor_voice_1) && bol_press) {
        bol_press = false;
        play_file(game(), voice::kids_playground::address_roller_2);
    }
}

void obj_main_road_roller::end_trace() {
    if (pressed && now_finger_n == tile_count() - 1 && roller) {
        insp_voice(game());
        roller->go = true;
        roller->engine.play_move_sound();
    } else if (pressed) {
        if (snd_is_playing(game(), wrong_snd))
            snd_stop(game(), wrong_snd);
        if (!is_voice_play(game()))
            wrong_snd = snd_play(game(), snd_all_wrong);
        dism_voice(game());
        if (roller)
            roller->engine.end_engine();
    }
    pressed = false;
    now_finger_n = 0;
    for (Fade& fade : list_alpha_all)
        fade = {};
}

void obj_main_road_roller::on_key_down(Key key) {
    if (!game().device().is_desktop())
        return;
    int& current = state().road_roller_level;
    const int last = RunState::road_roller_levels_cnt - 1;
    if (game().input().shift() && (key == Key::left || key == Key::right)) {
        current = std::clamp(current + (key == Key::left ? -1 : 1), 0, last);
        world().go_to(rm_minigame_road_roller);
    }
    if (key == Key::n)
        if (auto* transition = world().first<obj_road_roller_restart_controller>())
            transition->level_wipe();
    if (game().input().control() && key == Key::h && !world().exists<obj_debug_house_placer>())
        create<obj_debug_house_placer>(town_corner, placer_depth);
    if (game().input().control() && key == Key::t && !world().exists<obj_debug_tree_placer>())
        create<obj_debug_tree_placer>(town_corner, placer_depth);
}

// ---------------------------------------------------------------- the layers

void obj_main_road_roller::bake_route() {
    const std::vector<Cell> tiles = route_tiles(level.path_move);
    if (tiles.empty())
        return;
    Painter& painter = game().graphics().painter();
    Rect box = Rect::around(cell_centre(tiles.front()), {tile_call_size, tile_call_size});
    for (std::size_t i = 0; i < tiles.size(); ++i) {
        const RoutePiece piece = route_piece(tiles, i);
        list_alpha_all.push_back({});
        list_drawed_sprites.push_back({spr_tail_mask, int(piece.frame), cell_centre(tiles[i]), piece.angle});
        box = box.joined(Rect::around(cell_centre(tiles[i]), {tile_call_size, tile_call_size}));
    }
    box = Rect::at(box.corner(), box.size() + gravel_margin);

    // The route's box is known from its cells, so both layers are drawn straight into canvases of that
    // size, the gravel through the road shader and the asphalt as the pieces stand; drawn at the route's own
    // box, they need no cropping afterwards (sprite_road_resize).
    const auto draw_pieces = [&] {
        for (const DrawnTile& tile : list_drawed_sprites)
            painter.sprite(tile.sprite, tile.centre - box.corner(),
                           {.frame = double(tile.frame), .angle = tile.angle});
    };
    {
        Canvas gravel(game().graphics(), box.size());
        {
            const auto into = painter.into(gravel);
            const auto shading = painter.shader(shd_draw_road);
            painter.set_uniform(u_tex_repeat, {1, 1});
            painter.set_sampler(texture_sampler, spr_textura_sheben);
            draw_pieces();
        }
        sprite_road = gravel.to_sprite("road_roller_gravel");
    }
    draw_road_scheben_pos = box.corner();
    make_gravel_canvas();

    {
        Canvas asphalt(game().graphics(), box.size());
        {
            const auto into = painter.into(asphalt);
            draw_pieces();
        }
        sprite_new_asphalt = asphalt.to_sprite("road_roller_asphalt");
    }
    draw_road_new_road_pos = box.corner();
}

void obj_main_road_roller::make_gravel_canvas() {
    if (!sprite_road)
        return;
    Painter& painter = game().graphics().painter();
    surf_road.emplace(game().graphics(), game().graphics().sprites().size(sprite_road));
    const auto into = painter.into(*surf_road);
    painter.sprite(sprite_road, {});
}

void obj_main_road_roller::bake_background() {
    Painter& painter = game().graphics().painter();
    {
        Canvas ground(game().graphics(), town_layer_size);
        const auto into = painter.into(ground);
        for (int row = 0; row < town_rows; ++row)
            for (int column = 0; column < town_columns; ++column)
                if (start_map[row][column] == grass)
                    painter.sprite(spr_tail_grass, cell_centre({column + 1, row + 1}),
                                   {.frame = double(random().whole(1))});
        for (int row = 0; row < town_rows; ++row)
            for (int column = 0; column < town_columns; ++column) {
                const int value = start_map[row][column];
                if (value == grass)
                    continue;
                const RoadTile tile = get_sprite_road(start_map, column, row, value == crossing);
                painter.sprite(tile.shown ? road_title_sprite : spr_noone_tile,
                               cell_centre({column + 1, row + 1}),
                               {.frame = double(int(tile.frame)), .angle = tile.angle});
            }
        // Where the roller stands at the start: its first route tile, or nowhere on a level without a route.
        const Vec2 start =
            list_drawed_sprites.empty() ? Vec2{-1e6, -1e6} : list_drawed_sprites.front().centre;
        // The home button's box, from the town corner, or nowhere when the scene has none.
        const auto* home_button = world().first<obj_home_btn>();
        const Rect home = home_button ? home_button->box().moved(-town_corner) : Rect{-1e6, -1e6, -1e6, -1e6};
        const TownGround ways = town_ground(start_map, state().road_roller_level, start, home);
        for (const TownGround::Way& path : ways.paths)
            painter.sprite(spr_road_roller_garden_path, cell_centre({path.column + 1, path.row + 1}),
                           {.frame = double(path.sides)});
        for (const TownGround::Way& lane : ways.lanes)
            painter.sprite(spr_road_roller_lane, cell_centre({lane.column + 1, lane.row + 1}),
                           {.frame = double(lane.sides)});
        for (const TownGround::Mouth& mouth : ways.mouths)
            painter.sprite(spr_road_roller_lane_mouth, mouth.at, {.angle = mouth.angle});
        for (const ParkPiece& piece :
             park_pieces(start_map, state().road_roller_level, start, home, ways.taken))
            painter.sprite(spr_road_roller_park, piece.at,
                           {.frame = double(piece.frame), .angle = piece.angle});
        for (const ParkPiece& yard : ways.yards)
            painter.sprite(spr_road_roller_yard, yard.at, {.frame = double(yard.frame)});
        for (const HouseTile& house : scr_decor_roller_levels(state().road_roller_level))
            painter.sprite(house.sprite, cell_centre({house.column + 1, house.row + 1}),
                           {.frame = double(house.frame), .angle = house.angle});
        for (const ParkPiece& flags : ways.bunting)
            painter.sprite(spr_road_roller_bunting, flags.at,
                           {.frame = double(flags.frame), .angle = flags.angle});
        std::vector<Vec2> route;
        for (const DrawnTile& tile : list_drawed_sprites)
            route.push_back(tile.centre);
        for (const ParkedCar& car : parked_cars(start_map, level, state().road_roller_level, route, view()))
            painter.sprite(
                spr_road_roller_parked_car, car.at,
                {.frame = double(car.frame), .scale = {parked_scale, parked_scale}, .angle = car.angle});
        sprite_background = ground.to_sprite("road_roller_town");
    }
    {
        Canvas trees(game().graphics(), town_layer_size);
        const auto into = painter.into(trees);
        for (const FreeDecoration& tree : scr_levels_decor_tree(state().road_roller_level))
            painter.sprite(
                spr_free_decorations, Vec2{tree.x, tree.y} - town_corner,
                {.frame = double(tree.frame), .scale = {tree.xscale, tree.yscale}, .angle = tree.angle});
        sprite_trees = trees.to_sprite("road_roller_trees");
    }
    create<obj_road_roller_decor>(town_corner, trees_depth, sprite_trees.get());
}

void obj_main_road_roller::on_draw(Painter& painter) {
    if (sprite_background)
        painter.sprite(sprite_background, town_corner);
    if (sprite_new_asphalt)
        painter.sprite(sprite_new_asphalt, town_corner + draw_road_new_road_pos);
    const bool rolling = roller && roller->go;
    if (!rolling && sprite_road) {
        painter.sprite(sprite_road, town_corner + draw_road_scheben_pos);
        if (!surf_road)
            make_gravel_canvas();
    }
    if (now_finger_n > 0)
        for (int i = 0; i <= now_finger_n && i < tile_count(); ++i) {
            const DrawnTile& tile = list_drawed_sprites[i];
            painter.sprite(tile.sprite, in_town(tile.centre),
                           {.frame = double(tile.frame),
                            .angle = tile.angle,
                            .alpha = highlight_alpha * list_alpha_all[i].current});
        }
    if (rolling && roller->timer_to_finish < obj_road_roller_machine::gravel_gone_at) {
        if (!surf_road) {
            if (std::exchange(bol_restart, false))
                end_level_at_once();
        } else {
            // Rubbed out before it is drawn: a canvas that this frame still shows would be copied whole
            // to be drawn into, and a fresh copy of the gravel every frame scatters the heap.
            rub_out_under_roller(painter);
            painter.canvas(*surf_road, town_corner + draw_road_scheben_pos);
        }
    }
}

void obj_main_road_roller::rub_out_under_roller(Painter& painter) {
    const Vec2 canvas_place = town_corner + draw_road_scheben_pos;
    const auto into = painter.into(*surf_road);
    const auto erasing = painter.blend(Blend::erase);
    painter.sprite(roller->sprite(), roller->position - canvas_place, {.angle = roller->direction_move});
    if (std::exchange(first_delete_road, false))
        painter.rectangle(roller->box().moved(-canvas_place), {.colour = colours::white});
}

void obj_main_road_roller::end_level_at_once() {
    auto* transition = world().first<obj_road_roller_restart_controller>();
    if (!transition)
        return;
    transition->level_wipe();
    for (obj_cloud_restart_level& cloud : world().all<obj_cloud_restart_level>())
        cloud.position.x += transition->counter_restart * cloud.hspeed;
    transition->counter_restart = 1;
}
