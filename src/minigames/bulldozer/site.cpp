#include "minigames/bulldozer/site.h"

#include "assets/minigames/bulldozer.h"
#include "assets/voice/kids_playground.h"
#include "frame/audio/voice.h"
#include "frame/dialogs/home_button.h"
#include "frame/drawing/backdrop.h"
#include "frame/drawing/loaded_sprites.h"
#include "frame/scenes/screen_fit.h"
#include "minigames/bulldozer/bulldozer.h"
#include "minigames/bulldozer/horn.h"
#include "minigames/bulldozer/props.h"
#include "minigames/bulldozer/workers.h"
#include "platform/graphics/painter.h"
#include "platform/graphics/sprites.h"
#include "platform/input/input.h"
#include "platform/runtime.h"

#include <optional>
#include <span>

namespace {

constexpr double builder_depth = -50;
constexpr double controls_depth = -15000;
constexpr double home_depth = -16000;
constexpr Vec2 horn_from_corner{112, 112};
constexpr Vec2 bulldozer_start{171, 275};
constexpr double bulldozer_depth = -100;
constexpr Vec2 backdrop_place{512, 287.5};
constexpr double backdrop_depth = 500;
constexpr double prop_depth = -50;
constexpr double tip_rise = 30;
constexpr double tip_bob_step = 0.04;
constexpr Colour tip_tint = rgb(0xff2c2c);
constexpr std::string_view tip_file = "spr/mg_windows/spr_tip.png";

struct Row {
    Sprite sprite;
    Vec2 at;
    bool solid;
    double angle;
};

// clang-format off
const Row layout_0[] = {
    {spr_tractor_pipes, {284, 443}, true, 0},
    {spr_tractor_pliti, {864, 272}, true, 0},
    {spr_tractor_fence, {910, 562}, false, 0},
    {spr_tractor_brics, {721, 562}, false, 0},
    {spr_tractor_sand, {419, 580}, false, 0},
    {spr_tractor_hatch, {294, 149}, false, 0},
    {spr_tractor_hatch, {683, 281}, false, 0},
    {spr_tractor_exavator, {541, 109}, true, 90},
    {spr_tractor_fence, {311, 12}, false, 0},
    {spr_tractor_target, {683, 116}, false, 0},
    {spr_tractor_truck, {822, 106}, false, 90},
};
const Row layout_1[] = {
    {spr_tractor_pipes_2, {511, 129}, true, 0},
    {spr_tractor_truck, {664, 100}, false, 90},
    {spr_tractor_slab, {974, 22}, true, 0},
    {spr_tractor_slab, {975, 385}, true, 0},
    {spr_tractor_slab, {976, 749}, true, 0},
    {spr_tractor_sand_2, {672, 267}, true, 0},
    {spr_tractor_hatch, {294, 171}, false, 0},
    {spr_tractor_target, {685, 448}, false, 0},
    {spr_tractor_fence, {52, 165}, false, 0},
    {spr_tractor_fence, {444, 20}, false, 0},
    {spr_tractor_fence, {723, 552}, true, 0},
    {spr_tractor_crane_base, {434, 462}, true, 0},
    {spr_tractor_sand_3, {409, 603}, false, 0},
};

/// The walls of each layout enclose the site, with lanes well over the bulldozer's width from its start
/// to the pile and on to the truck; round ones keep it off the heaps at the edge. Each edge stands where the
/// picture shows the site end, or `edge_margin` inside the view where the view ends first, so that nothing
/// of the bulldozer (its blade's corners and a full load reach past its body's shape) ever leaves the
/// picture. The barriers, the bricks and the pegged-out plot that the layouts leave without a fixture are
/// walled over, so that the bulldozer stops at them instead of driving across.
enum class Edge { none, left, top, bottom };
struct WallRow {
    Vec2 at;
    Vec2 size;     ///< of a rectangle
    double radius; ///< of a circle, when above 0
    Edge edge = Edge::none; ///< stands along that edge of the site, where the view decides its place
};
constexpr double edge_margin = 30;
constexpr double edge_thickness = 120;
/// Where the bare earth of both backdrops meets the grass on the left. A display wider than the scene
/// shows that edge, and the left wall stands there instead.
constexpr double earth_left = -50;
/// The inner edges of the rows of cones along the top and the bottom of both sites, which a display taller
/// than the scene shows: the top and bottom walls stand there instead.
constexpr double cones_top = -18;
constexpr double cones_bottom = 593;
/// The inner face of the wall along the right, before the paved strip that both sites draw there.
constexpr double right_face = 1084 - edge_margin - edge_thickness / 2;
constexpr double edge_cones_depth = 400; ///< over the backdrop, under every prop
/// How far the bulldozer's picture, turned any way, stays from a button in a corner of the site.
constexpr double button_clearance = 20;
/// The corners of the blade reach past the body's shape, so these walls stand a little wider than the props.
constexpr Vec2 fence_size{148, 64};
/// The barrier at the second site's left edge is walled close to its picture on its upper side, so that a
/// bulldozer running along the top past it slides on into the corner instead of catching on the air over it.
constexpr Vec2 fence_left_size{148, 52};
constexpr Vec2 bricks_size{140, 104}; ///< over the stack, which is drawn 26 units above its place
const WallRow walls_lvl_1[] = {
    {{512, 0}, {1300, edge_thickness}, 0, Edge::top}, {{512, 575}, {1300, edge_thickness}, 0, Edge::bottom},
    {{-60 + edge_margin, 287.5}, {edge_thickness, 900}, 0, Edge::left},
    {{right_face + edge_thickness / 2, 287.5}, {edge_thickness, 900}, 0},
    {{419, 545}, {}, 70},
    {{910, 562}, fence_size, 0}, {{311, 12}, fence_size, 0},
    {{721, 536}, bricks_size, 0},
    {{892, 378}, {160, 114}, 0}, ///< the plot pegged out with a rope on the open sand, the blade's corners kept off it
};
const WallRow walls_lvl_2_3[] = {
    {{512, 0}, {1300, edge_thickness}, 0, Edge::top}, {{512, 575}, {1300, edge_thickness}, 0, Edge::bottom},
    {{-60 + edge_margin, 287.5}, {edge_thickness, 900}, 0, Edge::left},
    {{right_face + edge_thickness / 2, 287.5}, {edge_thickness, 900}, 0},
    {{409, 565}, {}, 55},
    {{52, 171}, fence_left_size, 0}, {{444, 20}, fence_size, 0},
};
// clang-format on

/// The walls along the left, top and bottom stand at the site's drawn edge where the view shows it, else
/// `edge_margin` inside the view.
Vec2 wall_place(const WallRow& wall, const Rect& view) {
    const double half = edge_thickness / 2;
    switch (wall.edge) {
    case Edge::left: return {std::max(view.left, earth_left - edge_margin) + edge_margin - half, wall.at.y};
    case Edge::top: return {wall.at.x, std::max(view.top + edge_margin, cones_top) - half};
    case Edge::bottom: return {wall.at.x, std::min(view.bottom - edge_margin, cones_bottom) + half};
    case Edge::none: break;
    }
    return wall.at;
}

/// The first site closes its right-hand side off from the builders' yard with a column of cones, from the row
/// along the top to the row along the bottom, or from corner to corner of the cones that guard the buttons.
constexpr double right_cones_x = 1007;
constexpr double right_cones_top = -30.5, right_cones_bottom = 605.5; ///< the backdrop's rows of cones

/// Where an edge wall stands inside the view rather than at the site's drawn edge, a row of cones fills the
/// strip between the wall's face and the screen's edge. The rows along the top and the bottom end on the
/// right at `top_end` and `bottom_end`.
void set_out_edge_cones(World& world, const Rect& view, double top_end, double bottom_end) {
    const double left_face = view.left + edge_margin, top_face = view.top + edge_margin;
    const double bottom_face = view.bottom - edge_margin;
    const bool left = left_face > earth_left, top = top_face > cones_top, bottom = bottom_face < cones_bottom;
    const double half = edge_margin / 2;
    // The rows meet in a shared cone at a corner, and end where the site's own edges take over: at the
    // grass, at the rows of cones that the backdrop draws, and at the wall before the paved strip.
    const double from_x = left ? view.left + half : std::max(view.left, earth_left);

    if (left)
        world.create<obj_traktor_edge_cones>(
            {}, edge_cones_depth,
            Rect{view.left, top ? view.top + half : std::max(view.top, cones_top - half), left_face,
                 bottom ? view.bottom - half : std::min(view.bottom, cones_bottom + half)});
    if (top)
        world.create<obj_traktor_edge_cones>({}, edge_cones_depth,
                                             Rect{from_x, view.top, std::min(view.right, top_end), top_face});
    if (bottom)
        world.create<obj_traktor_edge_cones>(
            {}, edge_cones_depth, Rect{from_x, bottom_face, std::min(view.right, bottom_end), view.bottom});
}

Vec2 horn_place(const Rect& view) {
    return Vec2{view.right, view.bottom} - horn_from_corner;
}

/// Where the home button (at the top) or the horn button (at the bottom) reaches over the site, a corner of
/// cones walls it off, so that the child never loses the bulldozer under a button nor reaches for it there.
/// The wall is the corner between the cones' outer faces and the site's edges; the cones stand inside it.
/// The result is the corner cone where its column meets the row across to the site's right-hand side, when
/// they are set out; `row_end` is where that row ends on the right.
std::optional<Vec2> guard_button(World& world, const Rect& view, const Rect& button, bool top,
                                 double row_end) {
    const double top_face = std::max(view.top + edge_margin, cones_top);
    const double bottom_face = std::min(view.bottom - edge_margin, cones_bottom);
    const double outer = edge_margin + button_clearance;
    const double left = button.left - outer;
    const Rect guard =
        top ? Rect{left, view.top - edge_thickness, right_face + edge_thickness, button.bottom + outer}
            : Rect{left, button.top - outer, right_face + edge_thickness, view.bottom + edge_thickness};
    if (button.left - button_clearance >= right_face ||
        (top ? guard.bottom <= top_face : guard.top >= bottom_face))
        return std::nullopt;
    world.create<obj_traktor_wall_rect>(guard.centre(), 0, guard.size()).body.set_enabled(true);
    // The column and the row meet in one corner cone.
    const double inner = top ? guard.bottom - edge_margin : guard.top + edge_margin;
    const double half = edge_margin / 2;
    world.create<obj_traktor_edge_cones>(
        {}, edge_cones_depth,
        top ? Rect{left, top_face - half, left + edge_margin, guard.bottom - half}
            : Rect{left, guard.top + half, left + edge_margin, bottom_face + half});
    // A row too short to hold a second cone is left to the corner's own.
    if (row_end - (left + half) >= edge_margin)
        world.create<obj_traktor_edge_cones>({}, edge_cones_depth,
                                             top ? Rect{left + half, inner, row_end, guard.bottom}
                                                 : Rect{left + half, guard.top, row_end, inner});
    return Vec2{left + half, top ? (inner + guard.bottom) / 2 : (guard.top + inner) / 2};
}

} // namespace

void set_up_bulldozer_site(Game& game) {
    setup_view_uw(game);
    World& world = game.world();
    world.physics().start(site_physics);
    const Rect view = game.state().fitted_view();
    world.create<obj_tractor_creation_controll>({0, 0}, builder_depth);
    world.create<obj_traktor_control>(view.corner(), controls_depth);
    world.create<obj_tractor_horn_btn>(horn_place(view), controls_depth)
        .keep_to_edges({Edges::Across::right, Edges::Down::bottom});
    obj_home_btn& home = create_home_button(game);
    home.depth = home_depth;
    // On the first site the rows that guard the buttons run on to the right-hand column of cones and turn
    // into it, so that the column and the rows share their corner cones instead of standing side by side.
    // The rows along the top and the bottom end where they meet the columns of those cones.
    const bool right_cones = site_builder(world)->lvl == 0;
    const double row_end = right_cones ? right_cones_x : right_face;
    const auto upper = guard_button(world, view, home.box(), true, row_end);
    const auto lower = guard_button(world, view, world.first<obj_tractor_horn_btn>()->box(), false, row_end);
    set_out_edge_cones(world, view, upper ? upper->x : row_end, lower ? lower->x : row_end);
    if (right_cones) {
        const double half = edge_margin / 2;
        const double from = upper ? upper->y : std::max(right_cones_top, view.top + half);
        const double to = lower ? lower->y : std::min(right_cones_bottom, view.bottom - half);
        world.create<obj_traktor_edge_cones>({}, edge_cones_depth,
                                             Rect{right_cones_x - half, from, right_cones_x + half, to});
    }
}

obj_tractor_creation_controll* site_builder(const World& world) {
    return world.first<obj_tractor_creation_controll>();
}

void create_fixture(Entity& entity, Body& body, int kind, double scale, double density, double friction,
                    int group) {
    // The body holds the one shape made here, so clearing it takes the place of fix_grnd_id.
    body.clear();
    const Sprites& sprites = entity.runtime().sprites();
    const Vec2 size = sprites.size(entity.sprite());
    const Vec2 origin = sprites.origin(entity.sprite());
    Fixture fixture{.density = density, .friction = friction, .restitution = 0.02, .group = group};
    if (kind == FixtureKind::circle)
        fixture.shape = Circle{size.x * scale / 2};
    else if (kind == FixtureKind::bounding_box)
        fixture.shape = entity.box().moved(-entity.position);
    else
        fixture.shape = Rect{-origin.x * scale, -origin.y * scale, (size.x - origin.x) * scale,
                             (size.y - origin.y) * scale};
    body.add(fixture);
    body.set_damping(0.1, 0.1);
    body.set_enabled(true);
}

obj_tractor_creation_controll::obj_tractor_creation_controll(const Birth& birth)
    : Actor(birth), spr_tip(loadSprite(game(), tip_file)) {}

void obj_tractor_creation_controll::on_create() {
    lvl = std::clamp(state().endless ? state().bulldoser_endless_lvl : 1, 0,
                     RunState::bulldoser_endless_lvl_max);
    build_layout();
    make_grid();

    if (!state().endless || state().play_voice) {
        tutor_voice_1 = play_file(game(), voice::kids_playground::address_bulldozer_1);
        if (tutor_voice_1) {
            tutor_voice_1_started = true;
            stick_hint.start(file_frames(game(), tutor_voice_1));
        }
    }
    state().play_voice = false;
}

void obj_tractor_creation_controll::build_layout() {
    const Rect view = state().fitted_view();
    const std::span<const WallRow> walls[] = {walls_lvl_1, walls_lvl_2_3};
    for (int layer = 0; layer <= RunState::bulldoser_endless_lvl_max; ++layer)
        for (const WallRow& wall : walls[layer]) {
            const Vec2 at = wall_place(wall, view);
            obj_traktor_wall& made =
                wall.radius > 0
                    ? static_cast<obj_traktor_wall&>(create<obj_traktor_wall_circle>(at, 0, wall.radius))
                    : create<obj_traktor_wall_rect>(at, 0, wall.size);
            if (layer == lvl)
                made.body.set_enabled(true);
        }

    if (lvl == 0) {
        create<obj_tractor_human_with_wheelbarrow>({433, 128}, -110);
        create<obj_tractor_human_standard_stay>({775, 402}, -90);
    } else {
        create<obj_tractor_humans_with_beam>({883, 0}, -110);
        create<obj_tractor_human_with_cement>({308, 386}, -102);
        create<obj_tractor_human_on_cran>({554, 424}, -102);
    }
    create<Backdrop>(backdrop_place, backdrop_depth, lvl == 0 ? spr_tractor_bg_1_png : spr_tractor_bg_2_png);
    create<obj_tractor>(bulldozer_start, bulldozer_depth);

    for (const Row& row : lvl == 0 ? std::span<const Row>(layout_0) : std::span<const Row>(layout_1)) {
        Actor* made = nullptr;
        if (row.sprite == spr_tractor_exavator)
            made = &create<obj_tractor_exavator>(row.at, -85);
        else if (row.sprite == spr_tractor_truck)
            made = &create<obj_tractor_truck>(row.at, -150);
        else if (row.sprite == spr_tractor_hatch)
            made = &create<obj_tractor_hatch_hole>(row.at, prop_depth);
        else if (row.sprite == spr_tractor_target)
            made = &create<obj_tractor_target_rocks>(row.at, prop_depth);
        else if (row.sprite == spr_tractor_sand_2)
            made = &create<obj_tractor_decore_sand>(row.at, prop_depth);
        else if (row.sprite == spr_tractor_crane_base) {
            auto& base = create<obj_tractor_decor>(row.at, prop_depth, row.sprite);
            if (row.solid)
                create_fixture(base, base.body, FixtureKind::circle, 1, 0, 0, 1);
            create<obj_tractor_tower_crane>(row.at, -200);
            continue;
        } else {
            auto& prop = create<obj_tractor_decor>(row.at, prop_depth, row.sprite);
            if (row.solid)
                create_fixture(prop, prop.body, FixtureKind::sprite_box, 1, 0, 0, 1);
            made = &prop;
        }
        made->angle = row.angle;
        for (Component* member : made->members())
            if (auto* body = dynamic_cast<Body*>(member); body && body->exists())
                body->set_rotation(-row.angle);
    }
}

void obj_tractor_creation_controll::make_grid() {
    const Vec2 size = world().scene_size();
    grid = std::make_unique<PathGrid>(grid_corner, size - grid_corner, grid_cell);
    std::vector<const Body*> blocking;
    for (obj_tractor_decor& prop : world().all<obj_tractor_decor>())
        if (prop.body.exists() && prop.body.enabled())
            blocking.push_back(&prop.body);
    for (obj_tractor_truck& truck : world().all<obj_tractor_truck>())
        blocking.push_back(&truck.body);
    for (obj_tractor_target_rocks& pile : world().all<obj_tractor_target_rocks>())
        blocking.push_back(&pile.body);
    grid->block([&](const Rect& cell) {
        return std::ranges::any_of(blocking, [&](const Body* body) { return body->overlaps(cell); });
    });
}

Path obj_tractor_creation_controll::path_between(Vec2 from, Vec2 to) const {
    return grid ? grid->find(from, to, true) : Path{};
}

void obj_tractor_creation_controll::on_step() {
    if (show_help || --help_counter > 0)
        return;
    show_help = true;
    help_sin_pos = 0;
    const auto* pile = world().first<obj_tractor_target_rocks>();
    const auto* truck = world().first<obj_tractor_truck>();
    if (pile && is_above(pile->alpha, 0))
        help_coords = pile->position;
    else if (truck)
        help_coords = truck->position;
    help_timer.start(help_showing);
}

void obj_tractor_creation_controll::hide_help() {
    show_help = false;
    help_counter = help_wait;
}

void obj_tractor_creation_controll::on_stick_hint() {
    tutor_voice_2 = play_file(game(), voice::kids_playground::address_bulldozer_2);
    if (const auto* stick = world().first<obj_traktor_control>()) {
        Handle<obj_help_hand> hand = set_help(game(), stick->pressed_xy);
        if (hand)
            hand->depth = stick->depth - 1;
    }
    if (tutor_voice_2)
        stick_hint.start(file_frames(game(), tutor_voice_2) + seconds(8));
}

void obj_tractor_creation_controll::on_horn_hint() {
    if (const auto* horn = world().first<obj_tractor_horn_btn>()) {
        play_file(game(), voice::kids_playground::address_bulldozer_3);
        // The button is drawn toward its corner from its place: the hand taps its middle.
        Handle<obj_help_hand> hand = set_help(game(), horn->box().centre());
        if (hand)
            hand->depth = horn->depth - 1;
    }
    stick_hint.start(seconds(8));
}

void obj_tractor_creation_controll::on_draw(Painter& painter) {
    if (const auto* bulldozer = world().first<obj_tractor>())
        bulldozer->part_sys.draw(painter);
    if (grid && runtime().input().key(Key::left_alt).held)
        for (int row = 0; row < grid->rows(); ++row)
            for (int column = 0; column < grid->columns(); ++column)
                if (grid->blocked(column, row))
                    painter.rectangle(grid->cell_area(column, row).grown(-1),
                                      {.colour = rgb(0xff0000), .alpha = 0.3});
}

void obj_tractor_creation_controll::on_draw_end(Painter& painter) {
    if (!show_help || world().exists<obj_help_hand>())
        return;
    const double bob = crv_tractor_tip_bob(help_sin_pos);
    painter.sprite(spr_tip, help_coords - Vec2{0, tip_rise * bob}, {.tint = tip_tint});
    help_sin_pos += tip_bob_step;
    if (help_sin_pos > 1)
        help_sin_pos = 0;
}

void obj_tractor_creation_controll::on_scene_end() {
    if (state().room_next_ != rm_tractor_minigame)
        state().play_voice = true;
    remove();
}
