#include "minigames/roller_race/roller_race.h"

#include "frame/debug_output.h"
#include "frame/drawing/loaded_sprites.h"
#include "frame/scenes/scene_change.h"
#include "frame/scenes/screen_fit.h"
#include "frame/word.h"
#include "minigames/roller_race/decor.h"
#include "minigames/roller_race/roller.h"
#include "minigames/roller_race/runner.h"
#include "platform/physics/physics.h"
#include "vehicles/hill_noise.h"
#include "vehicles/track_piece.h"

#include "assets/frame/effects.h"
#include "assets/minigames/roller_race.h"
#include "assets/stages/drive.h"

#include <algorithm>
#include <cmath>

namespace {

constexpr PhysicsSettings roller_physics{
    .pixels_per_metre = 25, .gravity = {0, 30}, .sub_steps = 3, .iterations = 8};

constexpr double controller_depth = 0;
constexpr double road_depth = -5;
constexpr double runner_depth = -10;
constexpr double roller_depth = -10;
constexpr double sky_depth = 20;

// The road's three terms: hills, swells on them, and bumps on those.
constexpr double hill_top = 100;
constexpr double first_hill_top = 150;
constexpr double hill_bottom = 300;
constexpr double swell = 100;
constexpr double bump = 25;

struct CloudLayer {
    double depth;
    double spd;
    double scale;
    double ycof;
};
constexpr CloudLayer cloud_layers[] = {{19, 0.1, 0.2, 0.98}, {15, 0.3, 0.5, 0.95}, {10, 0.5, 0.8, 0.9}};
constexpr int cloud_rounds = 8;
constexpr int cloud_left = -1440;
constexpr int cloud_right = 1000;
constexpr int cloud_above = -350;

/// The onlookers stand this far back past the middle of the roller at rest, so that it stops among them.
constexpr double onlookers_behind_roller = 500;

constexpr double road_block_inset = 64; ///< both its feet stand on the asphalt, short of the bank
constexpr double road_block_drop = 22;
constexpr double road_block_blink = 15; ///< frames each lamp stays lit

// Every other piece of road has something lying in the earth under it, chosen by its place, so that the
// same stretch always shows the same things.
constexpr double buried_below = 200; ///< under the road's top, across the piece's middle
constexpr double buried_spread = 40;
constexpr double buried_scale = 0.7;
constexpr int buried_kinds = 4;

constexpr int hill_copies = 3;
constexpr double hill_spacing = 960; ///< three copies come round every 2880
constexpr double hills_foot = 463;
constexpr double hills_foot_per_height = 0.2; ///< of the camera's
constexpr double mountains_depth = 16;
constexpr double hills_depth = 9;
constexpr int meadow_copies = 2;
constexpr double meadow_width = 1440; ///< two come round every 2880
constexpr double meadow_depth = 12;
constexpr Sprite mountain_sprites[hill_copies] = {spr_mountain_2, spr_mountain_1, spr_mountain_3};
constexpr Sprite hill_sprites[hill_copies] = {spr_BG1, spr_BG2, spr_BG1};

} // namespace

void set_up_roller_race(Game& game) {
    // On a wide display the sky, clouds, hills and road go on beside the picture as they stand.
    setup_view(game, {.mirrored = false});
    World& world = game.world();
    world.physics().start(roller_physics);
    world.create<obj_MGRaceMain>(world.scene_centre(), controller_depth);

    // The far country: mountains, hills and the meadow under them, which come round again; low enough that
    // wherever the road runs, the hills' feet stay behind it.
    const double foot = hills_foot + hills_foot_per_height * world.camera.size.y;
    for (int copy = 0; copy < meadow_copies; ++copy) {
        auto& meadow = world.create<obj_firstHill>({meadow_width * copy, foot}, meadow_depth);
        meadow.set_sprite(spr_race_meadow);
        meadow.scale.x = meadow_width / game.sprites().size(spr_race_meadow).x + 1;
    }
    for (int copy = 0; copy < hill_copies; ++copy) {
        world.create<obj_firstHill>({hill_spacing * (copy + 0.5), foot}, mountains_depth)
            .set_sprite(mountain_sprites[copy]);
        world.create<obj_firstHill>({hill_spacing * copy, foot}, hills_depth).set_sprite(hill_sprites[copy]);
    }
}

void obj_phyPart::build_fixture() {
    body.add({.shape = Polygon{{0, 0}, {w, pr - position.y}, {w, depth_below}, {0, depth_below}},
              .density = 0,
              .friction = 1.1,
              .restitution = 0,
              .group = solid_group});
}

void obj_phyPart::on_draw(Painter& painter) {
    body.draw_shapes(painter);
}

void obj_roadPart::on_create() {
    set_sprite(spr_road222);
    // In front of every piece, behind the ground's outlines one place further on.
    grass_strip.at = depth - 0.5;
}

void obj_roadPart::build_road() {
    const Vec2 tile = game().sprites().size(sprite());
    for (int column = 0; column < 3; ++column) {
        const double u = column / 2.0;
        const double x = position.x + tile.x * u;
        vbuf[2 * column] = {{x, py[column]}, {u, 0}};
        vbuf[2 * column + 1] = {{x, py[column] + tile.y}, {u, 1}};
    }
    for (int column = 0; column < 2; ++column) {
        auto& segment =
            create<obj_phyPart>({position.x + obj_phyPart::w * column, py[column] + ground_drop}, depth - 1);
        segment.pr = py[column + 1] + ground_drop;
        segment.build_fixture();
        dest[column] = segment;
    }
    const Vec2 chord{tile.x, py[2] - py[0]};
    tilt = direction({}, chord);
    dy = chord.y / length(chord);
    roadReady = true;
}

void obj_roadPart::build_backdrop() {
    if (!grass || std::ssize(bg) < backdrop_heights)
        return;
    const Vec2 pattern = game().sprites().size(grass);
    for (int i = 0; i < backdrop_heights; ++i) {
        const double x = position.x - backdrop_reach + obj_phyPart::w * i;
        // The pattern is stretched once over the whole strip.
        const double u = double(i) / (backdrop_heights - 1);
        const double hang = pattern.y;
        bgbuf[2 * i] = {{x, bg[i] + grass_drop}, {u, 0}};
        bgbuf[2 * i + 1] = {{x, bg[i] + grass_drop + hang}, {u, 1}};
    }
    bgReady = true;
}

void obj_roadPart::remove_ground() {
    for (const auto& segment : dest)
        segment.remove();
}

void obj_roadPart::on_destroy() {
    remove_ground();
}

void obj_roadPart::on_step() {
    const auto* runner = world().first<obj_dumDrv>();
    if (!runner)
        return;
    visible = position.x - runner->position.x <= hidden_beyond;
    grass_strip.in_sight = position.x - backdrop_reach - runner->position.x <= hidden_beyond;
    if (runner->position.x - position.x > left_behind && !shown_beside_view() && !holds_roller(*runner))
        remove();
}

bool obj_roadPart::holds_roller(const obj_dumDrv& runner) const {
    // Behind the runner the roller still drives on this ground: it goes once both have left it behind, or
    // once the roller has fallen so far back that keeping its road would starve the road ahead.
    const auto* roller = world().first<obj_MGroller>();
    return roller && roller->position.x - position.x <= left_behind &&
           runner.position.x - roller->position.x <= roller_kept_within;
}

bool obj_roadPart::shown_beside_view() const {
    const Camera& camera = world().camera;
    const double shown_left = camera.to_scene({0, 0}, game().device().display).x;
    return shown_left < camera.corner.x - beside_margin && position.x + width > shown_left;
}

void obj_roadPart::draw_grass(Painter& painter) const {
    if (bgReady)
        painter.strip(bgbuf, grass);
}

void obj_roadPart::on_draw(Painter& painter) {
    if (roadReady)
        painter.strip(vbuf, sprite());
    if (road_end)
        painter.sprite(spr_road_end_bank, {position.x + width, py[2]});
    if (road_end)
        painter.sprite(spr_barrier, {position.x + width - road_block_inset, py[2] + road_block_drop},
                       {.frame = double(game().frame_number()) / road_block_blink});
}

void obj_roadPart::on_draw_end(Painter& painter) {
    // After every piece's grass, which would otherwise hang over what lies under the pieces before it.
    const auto place = std::uint32_t(std::int64_t(std::floor(position.x / width)));
    const std::uint32_t pick = (place * 2654435761u) >> 8;
    if (!roadReady || road_end || pick % (2 * buried_kinds) >= buried_kinds)
        return;
    const double shift = double((pick >> 4) % 81) / 80 * 2 - 1;
    const double x = position.x + width / 2 + buried_spread * shift;
    painter.sprite(
        spr_race_buried, {x, surface_at(x) + buried_below + 20 * std::abs(shift)},
        {.frame = double(pick % buried_kinds), .scale = uniform(buried_scale), .angle = 12 * shift});
}

void obj_roadPart::on_draw_beside_view(Painter& painter, const Rect&) {
    // The pieces a strip covers come before its own, so here too the grass lies over their roads.
    on_draw(painter);
    draw_grass(painter);
    on_draw_end(painter);
}

double obj_MGRaceMain::height(int g, bool first) const {
    return nx_noise(g, h1, first ? first_hill_top : hill_top, hill_bottom, seed) +
           nx_noise(g, h2, -swell, swell, seed) + nx_noise(g, h3, -bump, bump, seed);
}

void obj_MGRaceMain::on_create() {
    random().reseed();
    seed = std::uint64_t(random().real(double(largest_seed) + 1));
    sdm(game(), joined("seed ", std::to_string(seed)));
    random().reseed();
    grass = loadSprite(game(), spr_grass_pattern_png, {0, 0});

    cld = {spr_cloud_1,     spr_cloud_2,     spr_cloud_3,     spr_cloud_4,    spr_cloud_5,
           spr_dustCloud_1, spr_dustCloud_2, spr_dustCloud_3, spr_dustCloud_4};
    make_clouds();

    gx = 0;
    rv = 0;
    bg.clear();
    dum = create<obj_dumDrv>(position + Vec2{runner_lead, 0}, runner_depth);
    create<obj_skyPR>(world().scene_centre(), sky_depth);

    rv = height(0, true);
    gx = 1;
    bg = {rv};
    for (int i = 0; i < first_pieces; ++i) {
        const double start = rv;
        rv = height(gx);
        lay_piece(position.x + obj_roadPart::width * i, {start, rv, rv}, 0);
    }
    plat = first_pieces;
    stream();
    dum->open_on_road();

    roller = create<obj_MGroller>(position + roller_lead, roller_depth);
}

void obj_MGRaceMain::make_clouds() {
    for (int round = 0; round < cloud_rounds; ++round)
        for (const CloudLayer& layer : cloud_layers) {
            const Vec2 at{double(random().whole(cloud_left, cloud_right)),
                          position.y + random().whole(cloud_above, 0)};
            auto& cloud = create<obj_dumCloud>(at, layer.depth);
            cloud.set_sprite(random().pick(cld));
            cloud.spd = layer.spd;
            cloud.scale = {layer.scale, layer.scale};
            cloud.ycof = layer.ycof;
        }
}

obj_roadPart& obj_MGRaceMain::lay_piece(double x, std::array<double, 3> heights, int place) {
    auto& piece = create<obj_roadPart>({x, heights[0]}, road_depth);
    piece.py = heights;
    piece.dig = place;
    piece.build_road();
    take_backdrop_turn(piece);
    return piece;
}

void obj_MGRaceMain::take_backdrop_turn(obj_roadPart& piece) {
    bg.push_back(piece.py[1]);
    bg.push_back(piece.py[2]);
    if (std::ssize(bg) < obj_roadPart::backdrop_heights)
        return;
    // A strip is laid under the last 960 units, so it takes the heights that stand there.
    piece.bg.assign(bg.end() - obj_roadPart::backdrop_heights, bg.end());
    piece.grass = grass;
    piece.build_backdrop();
    bg = {rv};
}

void obj_MGRaceMain::stream() {
    for (int k = plat; k < plat + stream_length; ++k) {
        const std::array heights{rv, height(gx), height(gx + 1)};
        gx += 2;
        rv = heights[2];
        lay_piece(position.x + obj_roadPart::width * k, heights, k);
    }
    plat += stream_length;
}

void obj_MGRaceMain::on_step() {
    if (!finish && world().count<obj_roadPart>() < fewest_pieces)
        stream();
}

void obj_MGRaceMain::close_road() {
    finish = true;
    if (!dum)
        return;
    const double line_x = dum->position.x + closing_reach;
    const Rect line{line_x, 0, line_x, world().scene_size().y};
    obj_roadPart* closing =
        world().first<obj_roadPart>([&](const obj_roadPart& piece) { return piece.overlaps(line); });
    if (!closing)
        return;

    for (obj_roadPart& piece : world().all<obj_roadPart>())
        if (piece.position.x > closing->position.x)
            piece.remove();
    closing->remove_ground();
    rv = closing->py[2];

    // The new strip starts where the last one ends: back to the nearest piece that has its strip.
    std::vector<const obj_roadPart*> taken{closing};
    for (int back = 1; back <= 10 && !taken.back()->bgReady; ++back) {
        const obj_roadPart* before = world().first<obj_roadPart>(
            [place = closing->dig - back](const obj_roadPart& piece) { return piece.dig == place; });
        if (!before)
            break;
        taken.push_back(before);
    }
    std::ranges::reverse(taken);
    bg = {taken.front()->py.begin(), taken.front()->py.end()};
    for (const obj_roadPart* piece : std::span(taken).subspan(1)) {
        bg.push_back(piece->py[1]);
        bg.push_back(piece->py[2]);
    }

    obj_roadPart* last = closing;
    for (int i = 1; i <= flat_pieces; ++i)
        last = &lay_piece(closing->position.x + obj_roadPart::width * i, {rv, rv, rv}, 0);
    last->road_end = true;
    // The onlookers line the road from before the piece without ground, which the roller rolls over, to the
    // road block, short of which it comes to rest among them at the end of its race.
    const double road_end = last->position.x + obj_roadPart::width;
    create<RaceFinish>({road_end, rv}, road_depth - 1)
        .line_straight(road_end - closing->position.x + obj_MGroller::stop_before_gap +
                           onlookers_behind_roller,
                       road_end - obj_MGroller::closed_road_rest);
    // The last pieces would wait for a fifth that never comes: the road keeps its grass to its end.
    if (!last->bgReady) {
        last->bg.assign(obj_roadPart::backdrop_heights, rv);
        last->grass = grass;
        last->build_backdrop();
    }
}

void obj_MGRaceMain::on_key_up(Key key) {
    if (key == Key::d && game().device().is_desktop())
        close_road();
    // The way out, as the developers' key has it.
    if (key == Key::back)
        go_straight_to(game(), rm_menu);
}

void obj_MGRaceMain::on_scene_end() {
    remove();
}

void obj_MGRaceMain::on_destroy() {
    sprite_delete_save(grass);
}
