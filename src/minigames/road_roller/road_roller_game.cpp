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
#include "minigames/road_roller/town_ground.h"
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
    std::array<std::array<bool, town_columns>, town_rows> built{};
    for (const HouseTile& house : scr_decor_roller_levels(level_index))
        if (house.row >= 0 && house.row < town_rows && house.column >= 0 && house.column < town_columns)
            built[house.row][house.column] = true;
    const auto unbuilt = [&](int column, int row) {
        return row < 0 || row >= town_rows || column < 0 || column >= town_columns || !built[row][column];
    };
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
            if (!clear_for_a_lawn_piece(at, level_index, start, home))
                continue;
            // Each kind in turn, three apart, so that the pieces of one lawn all differ.
            const int kind = int(pieces.size() * 3 + std::size_t(level_index) * 2) % kinds;
            pieces.push_back({at, kind, 90.0 * ((column + row) % 4)});
        }
    return pieces;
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
        for (const TownGround::Piece& yard : ways.yards)
            painter.sprite(spr_road_roller_yard, yard.at, {.frame = double(yard.frame)});
        for (const HouseTile& house : scr_decor_roller_levels(state().road_roller_level))
            painter.sprite(house.sprite, cell_centre({house.column + 1, house.row + 1}),
                           {.frame = double(house.frame), .angle = house.angle});
        for (const TownGround::Piece& flags : ways.bunting)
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
