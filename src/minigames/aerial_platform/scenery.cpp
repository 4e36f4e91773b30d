/*
 * Keeps the street's scenery going for as long as the platform drives, and draws the road with the
 * life in the grass below it. The road jumps by its own `position` when it leaves the view. Town,
 * bushes and clouds jump by `start_position` once the platform has left them behind, because the
 * platform's camera step works out their `position` from it. The plants and animals are no actors:
 * the road draws them from fixed tables and one clock, so they travel with its piece.
 */
#include "minigames/aerial_platform/scenery.h"

#include "assets/frame/effects.h"
#include "assets/minigames/aerial_platform.h"
#include "minigames/aerial_platform/goals.h"
#include "minigames/aerial_platform/platform.h"
#include "minigames/aerial_platform/street_map.h"
#include "platform/graphics/painter.h"

#include <algorithm>
#include <cmath>
#include <numbers>
#include <vector>

namespace {

constexpr Vec2 road_origin{1440, 60};
constexpr Colour grass = rgb(0x93d44b);
constexpr double grass_depth = 350;

/// What grows in the grass below a stretch of road, from its left end and its foot, on both sides of a
/// footpath. The flowers sway, each in its own time.
struct Verge {
    // From the road's left edge and its bottom edge, so y counts down into the grass.
    Vec2 at;
    int frame;
};
constexpr Verge verge[] = {
    {{60, 40}, 0},    {{250, 86}, 1},   {{410, 70}, 2},    {{700, 90}, 4},   {{880, 30}, 0},
    {{1150, 84}, 1},  {{1380, 45}, 3},  {{300, 160}, 1},   {{820, 150}, 0},  {{990, 165}, 2},
    {{460, 130}, 4},  {{1220, 150}, 0}, {{140, 172}, 5},   {{1080, 168}, 5}, {{650, 175}, 6},
    {{520, 272}, 3},  {{1300, 276}, 4}, {{1420, 266}, 0},  {{200, 274}, 1},  {{900, 270}, 2},
    {{590, 186}, 7},  {{1340, 186}, 7}, {{760, 120}, 8},   {{40, 140}, 9},   {{1010, 60}, 8},
    {{1180, 120}, 9}, {{900, 112}, 10}, {{1110, 106}, 11}, {{380, 262}, 11},
};
// Tells by the picture's number which growths sway; a new picture in the sheet stands still until
// it is named here.
constexpr bool sways(int frame) {
    return frame == 1 || frame == 2 || frame == 4 || frame == 9;
}
constexpr double sway_degrees = 4;
constexpr Frames sway_period = 100;

/// Butterflies that flit about a place in the grass, each on its own loop.
struct Flight {
    Vec2 around;
    // How far it strays to either side of `around`, across and down.
    Vec2 reach;
    Frames period;
};
constexpr Flight butterflies[] = {{{330, 110}, {70, 26}, 170}, {{1060, 70}, {90, 30}, 210}};
constexpr Frames wing_beat = 4;

/// Birds that hop about a spot in the grass, there and back, and peck between hops.
struct Hopper {
    Vec2 around;
    // Has to be longer than `hop_time`, and at least 48 for a whole peck, which runs from frame 33
    // to 47.
    Frames period; ///< of one hop and the pecking after it
};
constexpr Hopper birds[] = {{{560, 120}, 70}, {{1230, 190}, 90}};
constexpr Frames hop_time = 12;
constexpr double hop_length = 22, hop_height = 14;
constexpr int hops_each_way = 4;
constexpr double bird_size = 0.8;

constexpr double off_the_river = 50;    ///< what grows or hops in the grass, from a bridge's edge
constexpr double path_below_road = 200; ///< below the feet of the trees along it, seen on squarer screens
constexpr double path_tile = 240;

constexpr Vec2 town_origin{2882, 305};
constexpr double town_left_behind = 1024;

constexpr double bush_left_behind = 1024;
constexpr double bush_spacing = 4; ///< scene widths

constexpr double cloud_left_behind = 512;
constexpr double cloud_jump = 1536;
constexpr int cloud_jump_least = 100, cloud_jump_most = 200;

constexpr Sprite front_bushes[] = {spr_front_bush, spr_front_bush2, spr_front_bush3};
constexpr Sprite clouds[] = {spr_cloud_1,     spr_cloud_2,     spr_cloud_3,     spr_cloud_4,    spr_cloud_5,
                             spr_dustCloud_1, spr_dustCloud_2, spr_dustCloud_3, spr_dustCloud_4};

constexpr Sprite decor[] = {spr_decorBar,    spr_decorBar2,   spr_decorBuild0, spr_decorBuild1,
                            spr_decorBuild2, spr_decorBuild3, spr_decorBuild4, spr_decorBuild5,
                            spr_decorBuild6, spr_decorBuild7, spr_decorBush0,  spr_decorFinish,
                            spr_decorTree0,  spr_decorTree1,  spr_decorTree2,  spr_decorStolb,
                            spr_decorStair,  spr_townLamp,    spr_virevka_1,   spr_virevka_2};

} // namespace

// The list lasts as long as the program, so the span may be kept.
std::span<const Sprite> decor_sprites() {
    return decor;
}

void obj_platformRoad::on_create() {
    picture = loadSprite(game(), spr_roadPlatform_png, road_origin);
    set_sprite(picture);
}

void obj_platformRoad::on_step() {
    ++sway_clock;
    // It jumps once it is out of the camera's sight, so that however wide the camera the road goes on.
    const Rect seen = view();
    // Two widths carry a piece past a neighbour of the same width. Both sides are tested, as the
    // platform can also drive backwards.
    const double span = 2 * width;
    if (box().right < seen.left)
        position.x += span;
    else if (box().left > seen.right)
        position.x -= span;
}

void obj_platformRoad::on_draw(Painter& painter) {
    const Rect area = box();
    // One wider on each side, so that neighbouring pieces overlap and no seam shows; the grass
    // likewise starts 1 above the road's bottom.
    painter.sprite_stretched(sprite(), {area.left - 1, area.top, area.right + 1, area.bottom});
    painter.rectangle({area.left, area.bottom - 1, area.right, area.bottom - 1 + grass_depth},
                      {.colour = grass});
    for (double x = area.left; x < area.right; x += path_tile)
        painter.sprite(spr_ap_path, {x, area.bottom + path_below_road});
    // What lives in the grass keeps off the river that runs under a bridge, rather than being cut at its
    // banks.
    std::vector<std::pair<double, double>> rivers;
    // Gathered afresh for each drawing, as the bridges in the scene can change. A bridge from 1000
    // to 1400 keeps 950 to 1450 free.
    for (const obj_bridge& bridge : world().all<obj_bridge>())
        rivers.emplace_back(bridge.box().left - off_the_river, bridge.box().right + off_the_river);
    // True when the stretch touches no river. The bounds themselves still count as grass, and a
    // single point is asked for with `from` equal to `to`.
    const auto in_grass = [&](double from, double to) {
        return std::ranges::none_of(
            rivers, [=](const auto& river) { return to > river.first && from < river.second; });
    };
    for (const Verge& growth : verge) {
        if (!in_grass(area.left + growth.at.x, area.left + growth.at.x))
            continue;
        // The phase runs through one full turn across the road's width, so plants side by side do
        // not sway in step.
        const double phase = growth.at.x / width * 2 * std::numbers::pi;
        const double sway =
            sways(growth.frame)
                ? sway_degrees * std::sin(2 * std::numbers::pi * sway_clock / sway_period + phase)
                : 0;
        painter.sprite(spr_ap_verge, {area.left + growth.at.x, area.bottom + growth.at.y},
                       {.frame = double(growth.frame), .angle = sway});
    }
    for (const Hopper& bird : birds) {
        // Whole division numbers the hop and the remainder is the time within it. With a period of
        // 70, clock 146 is hop 2 at frame 6: half a flight, so x is 22 * 2.5 = 55 and the lift is
        // at its full 14.
        const Frames hop = sway_clock / bird.period, into = sway_clock % bird.period;
        const int leg = int(hop % (2 * hops_each_way));
        const bool onwards = leg < hops_each_way;
        // Counts the hops from home at the start of this leg: 0 to 3 on the way out, then 4 down
        // to 1 on the way back. Each leg so begins where the last one ended, and the eighth ends
        // at home.
        const double done = onwards ? leg : 2 * hops_each_way - leg;
        const double flight = std::min(1.0, double(into) / hop_time);
        const double x = hop_length * (done + (onwards ? flight : -flight));
        const double lift = into < hop_time ? hop_height * std::sin(std::numbers::pi * flight) : 0;
        const bool pecks = into > hop_time + 20 && into < hop_time + 36;
        const double home = area.left + bird.around.x;
        // The whole walk of 88 is tested, not the bird's present place, so that it does not vanish
        // in the middle of its way.
        if (!in_grass(home, home + hop_length * hops_each_way))
            continue;
        painter.sprite(spr_ap_bird, {area.left + bird.around.x + x, area.bottom + bird.around.y - lift},
                       {.frame = double(pecks), .scale = {onwards ? -bird_size : bird_size, bird_size}});
    }
    for (const Flight& flight : butterflies) {
        const double turn = 2 * std::numbers::pi * sway_clock / flight.period;
        // The height swings twice for each swing across, which makes a figure of eight round
        // `around`.
        const Vec2 at{area.left + flight.around.x + flight.reach.x * std::sin(turn),
                      area.bottom + flight.around.y + flight.reach.y * std::sin(2 * turn)};
        const double home = area.left + flight.around.x;
        // Tested over its full sweep: with a reach of 70, from 70 left of its middle to 70 right
        // of it.
        if (!in_grass(home - flight.reach.x, home + flight.reach.x))
            continue;
        painter.sprite(spr_ap_butterfly, at,
                       {.frame = double(sway_clock / wing_beat % 2), .angle = 12 * std::cos(turn)});
    }
}

// Gives back the picture that `on_create` loaded.
void obj_platformRoad::on_scene_end() {
    sprite_delete_save(picture);
}

void obj_platformTownBG::on_create() {
    picture = loadSprite(game(), spr_townBG_png, town_origin);
    set_sprite(picture);
}

void obj_platformTownBG::on_step() {
    const obj_airPlatform* lift = world().first<obj_airPlatform>();
    // Moves the start and not the place, so the jump shows when the platform next places the
    // scenery. Without a platform the town stays put.
    if (lift && lift->position.x - position.x > town_left_behind)
        start_position.x += 2 * width;
}

void obj_platformTownBG::on_scene_end() {
    sprite_delete_save(picture);
}

void obj_platformFrontBush::on_create() {
    set_sprite(random().pick(front_bushes));
}

void obj_platformFrontBush::on_step() {
    const obj_airPlatform* lift = world().first<obj_airPlatform>();
    if (lift && lift->position.x - position.x > bush_left_behind) {
        // Measured in scene widths, so the gap between bushes grows with the scene; the new
        // picture keeps the same bush from coming round again and again.
        start_position.x += bush_spacing * world().scene_size().x;
        set_sprite(random().pick(front_bushes));
    }
}

void obj_clodBG::on_create() {
    set_sprite(random().pick(clouds));
}

void obj_clodBG::on_step() {
    const obj_airPlatform* lift = world().first<obj_airPlatform>();
    // The random part on top of 1536 breaks up the even spacing. The cloud keeps its picture and
    // the drift it has gathered.
    if (lift && lift->position.x - position.x > cloud_left_behind)
        start_position.x += cloud_jump + random().whole(cloud_jump_least, cloud_jump_most);
}

// The selection is drawn second, so that it lies over the picture.
void obj_platformDec::on_draw(Painter& painter) {
    draw_self(painter);
    draw_selection(painter);
}
