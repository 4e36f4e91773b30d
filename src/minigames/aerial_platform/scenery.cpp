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
constexpr bool sways(int frame) {
    return frame == 1 || frame == 2 || frame == 4 || frame == 9;
}
constexpr double sway_degrees = 4;
constexpr Frames sway_period = 100;

/// Butterflies that flit about a place in the grass, each on its own loop.
struct Flight {
    Vec2 around;
    Vec2 reach;
    Frames period;
};
constexpr Flight butterflies[] = {{{330, 110}, {70, 26}, 170}, {{1060, 70}, {90, 30}, 210}};
constexpr Frames wing_beat = 4;

/// Birds that hop about a spot in the grass, there and back, and peck between hops.
struct Hopper {
    Vec2 around;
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

/// Half a depth nearer than its own: in front of what shares its depth, behind what is nearer.
constexpr double kerb_in_front = 0.5;
/// A garland hangs on a bridge's face, in front of the stones and behind the worker and the basket that
/// hang beside it: just behind the worker, who is drawn one depth behind the vehicle.
constexpr double garland_behind = 1.5;

/// The road's foot: scenery that stands below it stands on the front lawn, near the child, and is drawn in
/// full colour with its line, not paled as what grows behind the road.
constexpr double lawn_top = 500;
/// A lawn tree before a goal grows only so tall that the one to rescue, and the pit's near rim, stay in
/// sight above its crown: goals this near across, whose place this much below it stays clear.
constexpr double goal_half_width = 30, goal_clear_below = 24;
constexpr double young_tree_least = 0.5;
/// A house or shop that stands on the lawn has its own paved yard, with walks up either side to the road,
/// so that it stands on its plot and not on the grass; the yard is as wide as the house's own step.
struct Yard {
    Sprite house;
    double width;
};
constexpr Yard yards[] = {{spr_decorBuild2, 1.15}, {spr_decorBuild5, 0.9}};
constexpr double yard_walk_height = 90; ///< of the yard's picture, from the house's foot to the road's
constexpr double lawn_sway_degrees = 1.5, lawn_sway_wave = 700;
constexpr Frames lawn_sway_period = 130;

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
    const double span = 2 * width;
    if (box().right < seen.left)
        position.x += span;
    else if (box().left > seen.right)
        position.x -= span;
}

void obj_platformRoad::on_draw(Painter& painter) {
    const Rect area = box();
    painter.sprite_stretched(sprite(), {area.left - 1, area.top, area.right + 1, area.bottom});
    painter.rectangle({area.left, area.bottom - 1, area.right, area.bottom - 1 + grass_depth},
                      {.colour = grass});
    for (double x = area.left; x < area.right; x += path_tile)
        painter.sprite(spr_ap_path, {x, area.bottom + path_below_road});
    // What lives in the grass keeps off the river that runs under a bridge, rather than being cut at its
    // banks.
    std::vector<std::pair<double, double>> rivers;
    for (const obj_bridge& bridge : world().all<obj_bridge>())
        rivers.emplace_back(bridge.box().left - off_the_river, bridge.box().right + off_the_river);
    const auto in_grass = [&](double from, double to) {
        return std::ranges::none_of(
            rivers, [=](const auto& river) { return to > river.first && from < river.second; });
    };
    for (const Verge& growth : verge) {
        if (!in_grass(area.left + growth.at.x, area.left + growth.at.x))
            continue;
        const double phase = growth.at.x / width * 2 * std::numbers::pi;
        const double sway =
            sways(growth.frame)
                ? sway_degrees * std::sin(2 * std::numbers::pi * sway_clock / sway_period + phase)
                : 0;
        painter.sprite(spr_ap_verge, {area.left + growth.at.x, area.bottom + growth.at.y},
                       {.frame = double(growth.frame), .angle = sway});
    }
    for (const Hopper& bird : birds) {
        const Frames hop = sway_clock / bird.period, into = sway_clock % bird.period;
        const int leg = int(hop % (2 * hops_each_way));
        const bool onwards = leg < hops_each_way;
        const double done = onwards ? leg : 2 * hops_each_way - leg;
        const double flight = std::min(1.0, double(into) / hop_time);
        const double x = hop_length * (done + (onwards ? flight : -flight));
        const double lift = into < hop_time ? hop_height * std::sin(std::numbers::pi * flight) : 0;
        const bool pecks = into > hop_time + 20 && into < hop_time + 36;
        const double home = area.left + bird.around.x;
        if (!in_grass(home, home + hop_length * hops_each_way))
            continue;
        painter.sprite(spr_ap_bird, {area.left + bird.around.x + x, area.bottom + bird.around.y - lift},
                       {.frame = double(pecks), .scale = {onwards ? -bird_size : bird_size, bird_size}});
    }
    for (const Flight& flight : butterflies) {
        const double turn = 2 * std::numbers::pi * sway_clock / flight.period;
        const Vec2 at{area.left + flight.around.x + flight.reach.x * std::sin(turn),
                      area.bottom + flight.around.y + flight.reach.y * std::sin(2 * turn)};
        const double home = area.left + flight.around.x;
        if (!in_grass(home - flight.reach.x, home + flight.reach.x))
            continue;
        painter.sprite(spr_ap_butterfly, at,
                       {.frame = double(sway_clock / wing_beat % 2), .angle = 12 * std::cos(turn)});
    }
}

void obj_platformRoad::on_scene_end() {
    sprite_delete_save(picture);
}

void obj_platformTownBG::on_create() {
    picture = loadSprite(game(), spr_townBG_png, town_origin);
    set_sprite(picture);
}

void obj_platformTownBG::on_step() {
    const obj_airPlatform* lift = world().first<obj_airPlatform>();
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
        start_position.x += bush_spacing * world().scene_size().x;
        set_sprite(random().pick(front_bushes));
    }
}

void obj_clodBG::on_create() {
    set_sprite(random().pick(clouds));
}

void obj_clodBG::on_step() {
    const obj_airPlatform* lift = world().first<obj_airPlatform>();
    if (lift && lift->position.x - position.x > cloud_left_behind)
        start_position.x += cloud_jump + random().whole(cloud_jump_least, cloud_jump_most);
}

bool obj_platformDec::at_the_kerb() const {
    return sprite() == spr_townLamp;
}

bool obj_platformDec::on_a_bridge() const {
    return sprite() == spr_virevka_1 || sprite() == spr_virevka_2;
}

const double* obj_platformDec::AtTheKerb::draw_depth() const {
    if (!piece.visible)
        return nullptr;
    if (piece.at_the_kerb())
        depth = piece.depth - kerb_in_front;
    else if (const obj_airPlatform* lift = piece.world().first<obj_airPlatform>();
             lift && piece.on_a_bridge())
        depth = lift->depth + garland_behind;
    else
        return nullptr;
    return &depth;
}

Sprite obj_platformDec::picture() const {
    if (position.y <= lawn_top)
        return sprite();
    const Sprite shown = sprite();
    if (shown == spr_decorTree0)
        return spr_ap_lawnTree0;
    if (shown == spr_decorTree1)
        return spr_ap_lawnTree1;
    if (shown == spr_decorTree2)
        return spr_ap_lawnTree2;
    // Its second frame is a fence, which has its line already.
    if (shown == spr_decorBush0 && frame() == 0)
        return spr_ap_lawnBush0;
    // A shop or flats in front of the road stands low, so that the road and the vehicle stay in front.
    if (shown == spr_decorBuild2)
        return spr_ap_lawnStall;
    if (shown == spr_decorBuild5)
        return spr_ap_lawnShed;
    return shown;
}

double obj_platformDec::grown(Sprite lawn_tree) const {
    const Vec2 size = game().sprites().size(lawn_tree);
    const double above = game().sprites().origin(lawn_tree).y;
    double share = 1;
    for (const obj_goalAP& goal : world().all<obj_goalAP>()) {
        const Vec2 at = goal.start_position;
        if (at.y >= position.y || std::abs(at.x - position.x) >= size.x / 2 + goal_half_width)
            continue;
        share = std::min(share, (position.y - at.y - goal_clear_below) / above);
    }
    return std::max(share, young_tree_least);
}

Rect obj_platformDec::drawn_box() const {
    const Sprite shown = picture();
    Vec2 scale = look().scale;
    if (shown == spr_ap_lawnTree0 || shown == spr_ap_lawnTree1 || shown == spr_ap_lawnTree2)
        scale = scale * grown(shown);
    return Placement{position, scale}.bounds(game().sprites().hit_box(shown));
}

bool obj_platformDec::lawn_building() const {
    const Sprite shown = picture();
    return shown == spr_ap_lawnStall || shown == spr_ap_lawnShed;
}

bool obj_platformDec::stands_aside() const {
    if (at_the_kerb() || on_a_bridge())
        return false;
    const Rect mine = drawn_box();
    for (const obj_goalAP& goal : world().all<obj_goalAP>())
        if (goal.visible && !dynamic_cast<const obj_bridge*>(&goal) && goal.depth > depth &&
            mine.overlaps(goal.box()))
            return true;
    for (const obj_platformDec& other : world().all<obj_platformDec>())
        if (&other != this && other.depth > depth && other.lawn_building() &&
            mine.overlaps(other.drawn_box()))
            return true;
    return false;
}

void obj_platformDec::draw_yard(Painter& painter) const {
    const obj_platformRoad* road = world().first<obj_platformRoad>();
    if (position.y <= lawn_top || !road)
        return;
    const auto yard = std::ranges::find(yards, sprite(), &Yard::house);
    if (yard == std::end(yards))
        return;
    const double walk = (position.y - road->box().bottom) / yard_walk_height;
    if (walk > 0)
        painter.sprite(spr_ap_forecourt, position, {.scale = {yard->width * look().scale.x, walk}});
}

void obj_platformDec::on_draw(Painter& painter) {
    if (at_the_kerb() || on_a_bridge() || stands_aside()) {
        draw_selection(painter);
        return;
    }
    const Sprite shown = picture();
    draw_yard(painter);
    Look drawn = look();
    if (shown == spr_ap_lawnTree0 || shown == spr_ap_lawnTree1 || shown == spr_ap_lawnTree2)
        drawn.scale = drawn.scale * grown(shown);
    if (shown != sprite() && shown != spr_ap_lawnStall && shown != spr_ap_lawnShed) {
        // Each in its own time, by its place along the street.
        const double phase = position.x / lawn_sway_wave * 2 * std::numbers::pi;
        drawn.angle +=
            lawn_sway_degrees * std::sin(2 * std::numbers::pi * sway_clock / lawn_sway_period + phase);
    }
    painter.sprite(shown, position, drawn);
    draw_selection(painter);
}
