#include "minigames/truck/frames.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <numbers>
#include <optional>
#include <utility>
#include <vector>

#include "assets/kit.h"
#include "assets/minigames/truck.h"
#include "assets/stages/service.h"
#include "frame/analytics/events.h"
#include "minigames/truck/cargo.h"
#include "minigames/truck/course.h"
#include "minigames/truck/moving.h"
#include "minigames/truck/truck.h"
#include "minigames/truck/truck_game.h"
#include "platform/graphics/painter.h"
#include "platform/input/input.h"
#include "platform/skeleton/skeleton.h"

namespace {

constexpr double shelf_inset = 11;
/// A grip for the tyres that carries the truck up a ramp fast enough to clear the chasm from a standstill.
constexpr double block_friction = 8;
constexpr double slanted_thickness = 40;
constexpr double post_inset = 60;
constexpr double post_width = 1.2; ///< of the column's picture
constexpr double chasm_seen = 800;
constexpr double chasm_passed = 100;
constexpr double border_height = 400;
constexpr double border_width = 20;
// The wheel stop's kerb and pad, from its foot on the deck.
constexpr Vec2 ground_size{1440, 70};

constexpr double bevel = 6;

constexpr double lamp_cable = 500;
constexpr double lamp_swing = 2.5; ///< degrees either way
constexpr Frames lamp_period = 170;

/// The forklift's round: it drives across, stops to raise and lower its load, and drives back.
constexpr Frames fork_drive = 260, fork_stop = 110;
constexpr double fork_reach = 420; ///< either side of the strip's middle
constexpr double fork_floor = 410; ///< its wheels' floor, below the strip's middle
constexpr double fork_scale = 0.5;
// The cat on the floor lane, right of where the forklift turns back.
constexpr Vec2 cat_place{600, 392};
constexpr Vec2 cat_tail{30, -8};
constexpr Vec2 cat_eye{-34, -19};
constexpr double cat_scale = 0.7;
constexpr double cat_sway = 150, cat_breath = 180;
constexpr Frames cat_look_round = 420, cat_look = 150;
/// The hall's air between the course and the back wall dims it a little.
constexpr Colour fork_haze = rgb(0xf0e4d8);
/// The storeman, a rig, is dimmed a little more and toward the far wall's blue, since a wash would show the
/// hall through his limbs.
constexpr Colour porter_haze = rgb(0xd9dfea);
/// The air of the hall, laid over what works at the back wall, so that it reads as far behind the course.
constexpr Colour hall_air = rgb(0xeee0cc);
constexpr double hall_air_share = 0.42;
/// The goods that stand on the floor behind the course are seen through a little of the same air, so that
/// the truck driving over them stays the boldest thing on the screen; those in front of the course stay
/// sharp.
constexpr double goods_air_share = 0.3;
constexpr double course_depth = 3;
constexpr std::array floor_goods{spr_shelves_0,     spr_shelves_1,     spr_shelves_2,
                                 spr_shelves_3,     spr_shelves_box_1, spr_shelves_box_2,
                                 spr_shelves_box_3, spr_shelves_box_4, spr_shelves_box_5};
constexpr double fork_lift = 56;     ///< how high the load rises at a stop
constexpr double fork_wheel_y = -22; ///< the axles above the floor
constexpr std::array fork_wheels{-34.0, 58.0};
constexpr double fork_wheel_radius = 20;

/// Two sparrows hop on the crane's runway, high above every truck, between two of its rods and clear of
/// the lamps' cables, the clock and the hoist's run.
constexpr std::array perch_x{-430.0, -300.0};
constexpr double perch_above_rail = 21; ///< the runway's top, above the line the hoist runs on
constexpr Frames hop_round = 110, hop_time = 12;
constexpr double bird_scale = 0.75;
constexpr double hop_length = 28, hop_height = 16;
constexpr int hops_each_way = 3;
/// How far a sparrow gets from its place, hopping, and half its size.
constexpr double perch_reach = hop_length * hops_each_way / 2 + 30;

/// The wall clock hangs under the gallery, above the sign by the door and clear of the trucks on the blocks
/// of the final stretch, at four fifths of its drawn size. Where a rope lift's gantry and rods or a
/// diagonal lift's column stand in front of it, it hangs at the first of the other places along the gallery
/// clear of them all, and where there is none, the strip has no clock.
constexpr Vec2 clock_place{-175, -225};
constexpr std::array clock_other_x{-445.0, 95.0};
constexpr double clock_clear = 250; ///< from the clock's middle to a lift's: half a gantry and the clock
constexpr double clock_clear_of_column = 70; ///< from the clock's middle to a diagonal lift's column
constexpr double clock_scale = 0.8;
constexpr double bar_middle = 35;          ///< the story's progress bar, from the view's left edge
constexpr double clock_clear_of_bar = 110; ///< from the clock's middle to the bar's: half of each and a gap

/// The storeman walks the floor in front of the goods along the wall's foot, behind the forklift's lane.
constexpr double porter_floor = 400;
constexpr double porter_reach = 380;
constexpr double porter_walk = 1.6;
constexpr double porter_stride = 0.55;
constexpr double porter_scale = 0.8;
constexpr Frames porter_rest = 75;
constexpr double porter_hands = -40; ///< the grip's place before his feet, as he is drawn facing left

/// The overhead crane's runway hangs from the roof on rods, under the gallery; its hoist works over the
/// right of the strip, clear of the clock and the door, and lowers its hook at each end of its run.
constexpr double crane_rail_y = -450; ///< below the strip's middle
constexpr double crane_rod_step = 360;
constexpr double crane_middle = 435, crane_reach = 205;
/// The hoist and its swinging goods reach this far either side of the hoist's line; the run is shortened,
/// or the runway left bare, to keep them off a rope lift's gantry, the diagonal lifts' columns and the
/// ceiling lamps, whose cords come down across the runway.
constexpr double crane_half_width = 95;
constexpr double lamp_half_width = 56; ///< the shade and its glow
constexpr double crane_least_reach = 60;
constexpr double gantry_half_width = 200, column_half_width = 18;
constexpr Frames crane_drive = 230, crane_lower = 70, crane_hold = 40;
constexpr double crane_cable = 24, crane_drop = 30;
/// The hoist, its hook and the goods work further back than the course, and are drawn smaller.
constexpr double crane_scale = 0.75;
constexpr Vec2 crane_drum{0, 94}; ///< where the cables leave the hoist
constexpr double crane_cable_apart = 14;
constexpr Vec2 crane_lamp{-92, 28};
constexpr double crane_hook_eye = 104; ///< the hook's point below its top
/// The lowest that the goods reach below the runway, at the hoist's scale, lowered.
constexpr double crane_load_reach = 450;
/// The load swings as a pendulum of about three seconds, a little damped, kicked by the hoist's starts.
constexpr double crane_stiffness = 0.0045, crane_damping = 0.012, crane_kick = 0.8;
constexpr Colour crane_wire = rgb(0x55627f);

double ease(double t) {
    return t * t * (3 - 2 * t);
}

/// A sprite of the back of the hall, and over it the hall's air in its shape.
void draw_far(Painter& painter, Sprite sprite, Vec2 at, Look look) {
    painter.sprite(sprite, at, look);
    look.paint = Paint::flat;
    look.tint = hall_air;
    look.alpha = hall_air_share;
    painter.sprite(sprite, at, look);
}

void draw_sparrows(Painter& painter, Vec2 perch, Frames clock) {
    for (std::size_t bird = 0; bird < perch_x.size(); ++bird) {
        const Frames time = clock + Frames(bird) * 47;
        const Frames hop = time / hop_round, into = time % hop_round;
        const int leg = int(hop % (2 * hops_each_way));
        const bool onwards = leg < hops_each_way;
        const double done = onwards ? leg : 2 * hops_each_way - leg;
        const double flight = std::min(1.0, double(into) / hop_time);
        const double x = hop_length * (done + (onwards ? flight : -flight)) - hop_length * hops_each_way / 2;
        const double rise = into < hop_time ? hop_height * std::sin(std::numbers::pi * flight) : 0;
        const bool pecks = (into > 40 && into < 52) || (into > 70 && into < 80);
        // Faces left as drawn; it looks the way it hops.
        const double facing = onwards ? -1 : 1;
        painter.sprite(spr_truck_bird, perch + Vec2{perch_x[bird] + x, -rise},
                       {.frame = double(into < hop_time),
                        .scale = {facing * bird_scale, bird_scale},
                        .angle = pecks ? -22 * facing : 0});
    }
}

} // namespace

Polygon road_slab(double left, double right, double thickness) {
    return {{left, bevel},  {left + bevel, 0},  {right - bevel, 0},
            {right, bevel}, {right, thickness}, {left, thickness}};
}

void obj_platforms_parent::on_create() {
    mt_enable = world().exists<obj_truck_patterns_creator_v2>();
}

void obj_platforms_parent::on_touch_down() {
    if (game().device().is_desktop())
        drag = true;
}

bool obj_platforms_parent::cull() {
    const auto* truck = world().first<obj_truck_pltf_car>();
    if (truck && reference_x() + cull_distance < truck->position.x) {
        remove();
        return true;
    }
    return false;
}

bool obj_platforms_parent::under_all_wheels(const Body& body) const {
    const auto* truck = world().first<obj_truck_pltf_car>();
    return truck && truck->all_wheels_on(body);
}

// The full block.

obj_truck_platdorm_static::obj_truck_platdorm_static(const Birth& birth) : obj_platforms_parent(birth) {}

void obj_truck_platdorm_static::on_create() {
    obj_platforms_parent::on_create();
    set_sprite(spr_platform_full_static_1);
    const auto* controller = world().first<obj_truck_pltf_controller>();
    is_final = controller && controller->is_final;
    // The shelf's picture is drawn by name, with no shelf_spr field.
    const double shelf = game().sprites().size(spr_platfrom_static_shelf).x;
    random_pos_value = random().whole(int(shelf_inset), int(width() - shelf));
    shape();
    if (world().exists<obj_truck_patterns_creator_v2>() || is_final)
        body.teleport({position.x, floor_line - height()});
}

void obj_truck_platdorm_static::shape() {
    body.clear();
    body.add({.shape = road_slab(-width() / 2, width() / 2, height()),
              .density = 0,
              .friction = block_friction,
              .restitution = 0,
              .group = road_group});
}

double obj_truck_platdorm_static::width() const {
    return game().sprites().size(sprite()).x;
}

double obj_truck_platdorm_static::height() const {
    return game().sprites().size(sprite()).y;
}

void obj_truck_platdorm_static::set_block_sprite(Sprite picture) {
    if (picture == sprite())
        return;
    set_sprite(picture);
    const Vec2 at = body.position();
    shape();
    body.teleport(at);
}

void obj_truck_platdorm_static::stand_at(double left) {
    body.teleport({left + width() / 2, floor_line - height()});
    place_shelf();
}

void obj_truck_platdorm_static::init_object(const Value& record, double last_x) {
    body.teleport({record[1].number() + last_x, record[2].number()});
    place_shelf();
    set_block_sprite(game().sprites().named(record[3].text()));
}

std::string obj_truck_platdorm_static::get_object_data() const {
    return record_text(
        Value::List{Value(name()), body.position().x, body.position().y, Value(sprite().name)});
}

Vec2 obj_truck_platdorm_static::get_right_top_position() const {
    return body.position() + Vec2{width() / 2, 0};
}

void obj_truck_platdorm_static::on_step() {
    if (drag)
        body.teleport({game().input().pointer().x, floor_line - height()});
    if (cull())
        return;
    if (auto* truck = world().first<obj_truck_pltf_car>(); truck && under_all_wheels(body))
        truck->current_all_whell_collide_platform_id = {};
}

void obj_truck_platdorm_static::on_draw(Painter& painter) {
    painter.sprite(spr_platfrom_static_shelf, {shelf_position, position.y});
    draw_self(painter);
    if (state().debug) {
        body.draw_shapes(painter);
        painter.circle(get_right_top_position(), 10, {rgb(0x2583e0)});
        painter.text(std::to_string(id()), position - Vec2{0, 30}, {.size = 40});
    }
}

// The slanted block.

void obj_truck_platform_static_angle::on_create() {
    obj_platforms_parent::on_create();
    set_sprite(spr_platform_static_angle);
    body.add({.shape = road_slab(0, width, slanted_thickness),
              .density = 0,
              .friction = block_friction,
              .restitution = 0,
              .group = road_group});
    auto& cargo = create<obj_truck_box>(position, depth - 1);
    cargo.platform_id = *this;
    box = cargo;
}

void obj_truck_platform_static_angle::on_destroy() {
    if (box)
        box->remove();
}

void obj_truck_platform_static_angle::place(Vec2 at, double rotation) {
    body.teleport(at);
    body.set_rotation(rotation);
}

void obj_truck_platform_static_angle::init_object(const Value& record, double last_x) {
    place({record[1].number() + last_x, record[2].number()}, record[3].number());
    type_chasm = record[4].whole();
}

std::string obj_truck_platform_static_angle::get_object_data() const {
    return record_text(Value::List{Value(name()), body.position().x, body.position().y, body.rotation()});
}

Vec2 obj_truck_platform_static_angle::get_right_top_position() const {
    return body.position() + polar(width, slope());
}

void obj_truck_platform_static_angle::on_step() {
    if (drag) {
        const Vec2 pointer = game().input().pointer();
        if (game().input().shift())
            body.teleport(pointer);
        else
            body.set_rotation(-direction(body.position(), pointer));
    }
    if (cull())
        return;
    auto* truck = world().first<obj_truck_pltf_car>();
    if (!truck)
        return;
    if (under_all_wheels(body))
        truck->current_all_whell_collide_platform_id = {};
    const double truck_x = truck->position.x;
    if (type_chasm == 1 && !chasm_appeared && std::abs(body.position().x - truck_x) < chasm_seen) {
        chasm_appeared = true;
        send_course_event(game(), {"chasm", "appeared"});
    }
    if (type_chasm == 2 && !jump_success && truck_x > body.position().x + chasm_passed) {
        jump_success = true;
        send_course_event(game(), {"chasm", "success"});
    }
}

void obj_truck_platform_static_angle::on_late_step() {
    if (!box)
        return;
    const double a = slope();
    const double half_box = box->size().y / 2;
    box->position = body.position() + polar(width / 2, a) - Vec2{0, half_box};
    box->angle = a;
}

void obj_truck_platform_static_angle::on_draw(Painter& painter) {
    // Two posts carry the ramp from the floor, a little in from its ends.
    const double post_height = game().sprites().size(spr_platform_diagonal_column_bottom).y;
    for (const double along : {post_inset, width - post_inset}) {
        const Vec2 foot = body.position() + polar(along, slope()) + Vec2{0, slanted_thickness - 6};
        painter.sprite(spr_platform_diagonal_column_bottom, foot,
                       {.scale = {post_width, std::max(0.0, floor_line - foot.y) / post_height}});
    }
    draw_self(painter);
    if (state().debug) {
        body.draw_shapes(painter);
        painter.circle(get_right_top_position(), 10, {rgb(0x2583e0)});
        // The chasm's edge: behind the ramp before it, in front of the block after it.
        if (type_chasm == 1 || type_chasm == 2) {
            const Rect edge = Entity::box();
            const double x = type_chasm == 1 ? edge.right : edge.left;
            painter.line({x, edge.top - 100}, {x, edge.bottom + 100}, 2, {rgb(0xe8403f)});
        }
    }
}

// The floor and the borders.

void obj_truck_platform_ground::on_create() {
    body.add({.shape = Rect::around({}, ground_size), .density = 0, .friction = 2, .group = road_group});
}

void obj_truck_platform_ground::on_step() {
    const auto* truck = world().first<obj_truck_pltf_car>();
    if (truck && position.x + cull_distance < truck->position.x)
        remove();
}

void obj_truck_platform_ground::on_draw(Painter& painter) {
    if (state().debug)
        body.draw_shapes(painter);
}

void obj_truck_platform_border::on_create() {
    body.add({.shape = Rect{-border_width / 2, -border_height, border_width / 2, reach_below},
              .density = 0,
              .friction = 0,
              .restitution = 0,
              .group = road_group});
    body.set_enabled(reach_below > 0);
}

obj_truck_platform_left_border::obj_truck_platform_left_border(const Birth& birth)
    : obj_truck_platform_border(birth) {
    reach_below = border_height;
}

void obj_truck_platform_border::hold(Vec2 foot, bool active) {
    if (active)
        body.teleport(foot);
    if (body.enabled() != active)
        body.set_enabled(active);
}

void obj_truck_platform_border::on_draw(Painter& painter) {
    if (state().debug)
        body.draw_shapes(painter);
}

// Decorations.

std::string obj_truck_decor_object::get_object_data() const {
    return record_text(Value::List{position.x, position.y, Value(sprite().name), depth});
}

void obj_truck_decor_object::on_step() {
    const auto* truck = world().first<obj_truck_pltf_car>();
    if (truck && position.x + cull_distance < truck->position.x)
        remove();
}

void obj_truck_decor_object::on_draw(Painter& painter) {
    draw_self(painter);
    if (depth > course_depth && std::ranges::find(floor_goods, sprite()) != floor_goods.end())
        painter.sprite(sprite(), position,
                       {.tint = hall_air, .alpha = goods_air_share, .paint = Paint::flat});
    if (state().debug)
        painter.text(std::to_string(int(depth)), position, {.size = 40});
}

void obj_truck_hall_lamp::on_step() {
    ++clock;
    const auto* truck = world().first<obj_truck_pltf_car>();
    if (truck && position.x + cull_distance < truck->position.x)
        remove();
}

void obj_truck_hall_lamp::on_draw(Painter& painter) {
    // The lamp swings about the top of its cable; neighbours swing out of step, each by where it hangs.
    const double phase = position.x / 97;
    const double swing = lamp_swing * std::sin(2 * std::numbers::pi * clock / lamp_period + phase);
    const Vec2 cable_top = position - Vec2{0, lamp_cable};
    painter.sprite(spr_truck_lamp_1, cable_top + rotated({0, lamp_cable}, swing), {.angle = swing});
}

void obj_truck_hall_life::on_step() {
    // The strips laid for the start are seen at once, and their clock must not hang behind the bar.
    const auto* truck = world().first<obj_truck_pltf_car>();
    if (clock++ == 0 && truck && world().exists<obj_progressBar_truck_game>())
        bar_middle_x = truck->view_left_at_rest() + bar_middle;
    if (truck && position.x + cull_distance < truck->position.x)
        remove();
}

void obj_truck_hall_life::on_draw(Painter& painter) {
    draw_clock(painter);
    draw_cat(painter);
    draw_forklift(painter);
}

void obj_truck_hall_life::draw_cat(Painter& painter) const {
    // The warehouse cat sits on the floor by the wall's foot, breathing, its tail swaying, and now and then
    // it opens its eyes.
    const double time = double(clock + Frames(std::abs(position.x) / 5));
    const double sway = std::sin(2 * std::numbers::pi * time / cat_sway);
    const double breathing = 0.5 - 0.5 * std::cos(2 * std::numbers::pi * time / cat_breath);
    const Vec2 at = position + cat_place;
    const Vec2 size{cat_scale * (1 + 0.012 * breathing), cat_scale * (1 + 0.05 * breathing)};
    painter.sprite(spr_garage_cat_tail, at + cat_tail * cat_scale,
                   {.scale = {cat_scale, cat_scale}, .angle = 6 * sway, .tint = fork_haze});
    painter.sprite(spr_garage_cat, at, {.scale = size, .tint = fork_haze});
    const Frames blink = Frames(time) % cat_look_round;
    if (blink < cat_look) {
        const double open = std::min({1.0, blink / 4.0, (cat_look - blink) / 4.0});
        painter.sprite(spr_garage_cat_eye, at + Vec2{cat_eye.x * size.x, cat_eye.y * size.y},
                       {.scale = {cat_scale, cat_scale * std::max(0.15, open)}, .tint = fork_haze});
    }
}

void obj_truck_hall_life::draw_forklift(Painter& painter) const {
    // Each strip's forklift starts its round at another point of it.
    const Frames round = 2 * (fork_drive + fork_stop);
    const Frames at = (clock + Frames(std::abs(position.x) / 3)) % round;
    const Frames leg = at % (fork_drive + fork_stop);
    const bool outwards = at < fork_drive + fork_stop;
    const bool driving = leg < fork_drive;
    const double along = driving ? ease(double(leg) / fork_drive) : 1;
    const double share = outwards ? along : 1 - along;
    const double x = -fork_reach + 2 * fork_reach * share;
    // Faces left as drawn: mirrored while it drives to the right and during the stop after it.
    const double facing = outwards ? -1 : 1;
    const double lift = driving ? 0 : fork_lift * std::sin(std::numbers::pi * (leg - fork_drive) / fork_stop);
    const double bob = driving ? 1.5 * std::sin(leg * 0.9) : 0;
    const Vec2 foot = position + Vec2{x, fork_floor};
    const Look look{.scale = {facing * fork_scale, fork_scale}, .tint = fork_haze};
    draw_far(painter, spr_truck_forklift_load, foot + Vec2{0, -lift * fork_scale}, look);
    draw_far(painter, spr_truck_forklift, foot + Vec2{0, bob}, look);
    const double roll = (x / (fork_wheel_radius * fork_scale)) * 180 / std::numbers::pi;
    for (double wheel : fork_wheels)
        draw_far(painter, spr_truck_forklift_wheel,
                 foot + Vec2{facing * wheel * fork_scale, fork_wheel_y * fork_scale},
                 {.scale = {fork_scale, fork_scale}, .angle = roll, .tint = fork_haze});
}

std::optional<double> obj_truck_hall_life::clock_x() const {
    // The editor's buttons stand at the top right of whatever the camera shows, over the gallery where
    // the clock hangs: wherever it went, a pan would slide it under them.
    if (world().exists<obj_truck_patterns_creator_v2>())
        return std::nullopt;
    const auto clear = [this](double x) {
        for (const obj_truck_platform_up_down_static& lift : world().all<obj_truck_platform_up_down_static>())
            if (std::abs(lift.position.x - x) < clock_clear)
                return false;
        for (const obj_truck_platform_diagonal_static& diagonal :
             world().all<obj_truck_platform_diagonal_static>())
            if (std::abs(diagonal.position.x - x) < clock_clear_of_column)
                return false;
        return !bar_middle_x || std::abs(*bar_middle_x - x) >= clock_clear_of_bar;
    };
    if (clear(position.x + clock_place.x))
        return position.x + clock_place.x;
    for (const double other : clock_other_x)
        if (clear(position.x + other))
            return position.x + other;
    return std::nullopt;
}

void obj_truck_hall_life::draw_clock(Painter& painter) const {
    const std::optional<double> x = clock_x();
    if (!x)
        return;
    const Vec2 middle{*x, position.y + clock_place.y};
    painter.sprite(spr_truck_clock, middle, {.scale = {clock_scale, clock_scale}, .tint = fork_haze});
    // The long hand ticks round once a minute, the short one once an hour, from the hour the strip shows.
    const double start = std::fmod(std::abs(position.x) / 7, 360);
    const Frames ticked = clock / seconds(1);
    const double seconds = ticked;
    painter.sprite(spr_truck_clock_hand, middle,
                   {.scale = {clock_scale, clock_scale}, .angle = start * 12 + seconds * 6});
    painter.sprite(spr_truck_clock_hand, middle,
                   {.scale = {clock_scale, 0.62 * clock_scale}, .angle = start + seconds / 10});
}

Frames crane_round() {
    return 2 * (crane_drive + 2 * crane_lower + crane_hold);
}

double obj_truck_hall_crane::hoist_x(Frames at) const {
    // Each strip's crane starts its round at another point of it.
    at = (at + Frames(std::abs(position.x) / 4)) % crane_round();
    const Frames leg = at % (crane_round() / 2);
    const bool outwards = at < crane_round() / 2;
    const double along = leg < crane_drive ? ease(double(leg) / crane_drive) : 1;
    const double share = outwards ? along : 1 - along;
    return position.x + run_middle - run_reach + 2 * run_reach * share;
}

void obj_truck_hall_crane::choose_run() {
    // The hoist works over the office bays alone. The editor's buttons stand at the top right of whatever
    // the camera shows, under the runway: the hoist and its hanging goods would work behind them, so in
    // the editor the runway is left bare.
    if (bay != HallBay::office || world().exists<obj_truck_patterns_creator_v2>()) {
        runs = false;
        return;
    }
    // The widest stretch of the run that no tall part stands in.
    double left = position.x + crane_middle - crane_reach - crane_half_width;
    double right = position.x + crane_middle + crane_reach + crane_half_width;
    std::vector<std::pair<double, double>> taken;
    for (const obj_truck_platform_up_down_static& lift : world().all<obj_truck_platform_up_down_static>())
        taken.emplace_back(lift.position.x - gantry_half_width, lift.position.x + gantry_half_width);
    for (const obj_truck_platform_diagonal_static& diagonal :
         world().all<obj_truck_platform_diagonal_static>())
        taken.emplace_back(diagonal.position.x - column_half_width, diagonal.position.x + column_half_width);
    for (double lamp = nearest_lamp_x(left) - lamp_step; lamp <= right + lamp_step; lamp += lamp_step)
        taken.emplace_back(lamp - lamp_half_width, lamp + lamp_half_width);
    std::sort(taken.begin(), taken.end());
    double best_left = 0, best_right = -1;
    for (const auto& [from, to] : taken) {
        const double gap_right = std::min(from, right);
        if (gap_right - left > best_right - best_left)
            best_left = left, best_right = gap_right;
        left = std::max(left, to);
    }
    if (right - left > best_right - best_left)
        best_left = left, best_right = right;
    const double reach = (best_right - best_left) / 2 - crane_half_width;
    const bool now_runs = reach >= crane_least_reach;
    const double middle = (best_left + best_right) / 2 - position.x;
    if (now_runs != runs || (now_runs && (middle != run_middle || reach != run_reach))) {
        swing = swing_speed = 0;
        clock = 0;
    }
    runs = now_runs;
    run_middle = middle;
    run_reach = std::max(0.0, reach);
}

double obj_truck_hall_crane::cable(Frames at) const {
    at = (at + Frames(std::abs(position.x) / 4)) % crane_round();
    const Frames leg = at % (crane_round() / 2) - crane_drive;
    if (leg < 0)
        return crane_cable * crane_scale;
    const double down = leg < crane_lower ? ease(double(leg) / crane_lower)
                        : leg < crane_lower + crane_hold
                            ? 1
                            : 1 - ease(double(leg - crane_lower - crane_hold) / crane_lower);
    return (crane_cable + crane_drop * down) * crane_scale;
}

bool obj_truck_hall_crane::drives_into_bar() const {
    // The story's bar stands at the screen's left edge over the hall. The hoist does not carry its goods
    // in behind it: it waits where it is until the view has moved on, or drives on when its run turns
    // away from the bar.
    const auto* bar = world().first<obj_progressBar_truck_game>();
    if (!bar)
        return false;
    return goods_behind(bar->covered(), hoist_x(clock + 1)) > goods_behind(bar->covered(), hoist_x(clock));
}

double obj_truck_hall_crane::goods_behind(const Rect& covered, double hoist) const {
    const Rect goods = goods_at(hoist);
    if (!goods.overlaps(covered))
        return 0;
    return std::min(goods.right, covered.right) - std::max(goods.left, covered.left);
}

Rect obj_truck_hall_crane::goods_at(double hoist) const {
    const double top = position.y + crane_rail_y;
    return {hoist - crane_half_width, top, hoist + crane_half_width, top + crane_load_reach * crane_scale};
}

bool obj_truck_hall_crane::perch_clear() const {
    // The sparrows keep off a stretch of the runway that a rope lift's rods pass in front of.
    const double left = position.x + perch_x.front() - perch_reach;
    const double right = position.x + perch_x.back() + perch_reach;
    for (const obj_truck_platform_up_down_static& lift : world().all<obj_truck_platform_up_down_static>())
        if (lift.position.x + gantry_half_width > left && lift.position.x - gantry_half_width < right)
            return false;
    return true;
}

void obj_truck_hall_crane::on_step() {
    const auto* truck = world().first<obj_truck_pltf_car>();
    if (truck && position.x + cull_distance < truck->position.x)
        return remove();
    choose_run();
    waiting = runs && drives_into_bar();
    if (!waiting)
        ++clock;
    // The load lags behind the hoist as it speeds up and runs on as it slows down.
    const double push = waiting ? 0 : hoist_x(clock + 1) - 2 * hoist_x(clock) + hoist_x(clock - 1);
    swing_speed += -crane_stiffness * swing - crane_damping * swing_speed - crane_kick * push;
    swing += swing_speed;
}

void obj_truck_hall_crane::on_draw(Painter& painter) {
    const Vec2 rail{position.x, position.y + crane_rail_y};
    for (double rod = -720 + crane_rod_step / 2; rod < 720; rod += crane_rod_step)
        painter.sprite(spr_truck_crane_hanger, rail + Vec2{rod, 0});
    painter.sprite(spr_truck_crane_beam, rail - Vec2{720, 0});
    if (bay == HallBay::door && perch_clear())
        draw_sparrows(painter, rail - Vec2{0, perch_above_rail}, clock);
    if (!runs)
        return;

    const Vec2 hoist{hoist_x(clock), rail.y};
    const Vec2 drum = hoist + crane_drum * crane_scale;
    const Vec2 hook = drum + rotated({0, cable(clock)}, swing);
    const double apart = crane_cable_apart * crane_scale;
    for (double side : {-apart, apart})
        painter.line(drum + Vec2{side, 0}, hook + rotated({side, 0}, swing), 4 * crane_scale, {crane_wire});
    const Look small{.scale = {crane_scale, crane_scale}};
    painter.sprite(spr_truck_crane_hoist, hoist, small);
    // Its beacon blinks while it runs.
    const bool running = !waiting && std::abs(hoist_x(clock + 1) - hoist_x(clock)) > 0.05;
    painter.sprite(spr_truck_crane_lamp, hoist + crane_lamp * crane_scale,
                   {.frame = double(running && clock / 10 % 2 == 0), .scale = small.scale});
    const Look hanging{.scale = small.scale, .angle = swing};
    const Vec2 eye = hook + rotated({0, crane_hook_eye * crane_scale}, swing);
    painter.sprite(strip / 2 % 2 == 0 ? spr_truck_crane_load : spr_truck_crane_load_2, eye, hanging);
    painter.sprite(spr_truck_crane_hook, hook, hanging);
}

void obj_truck_hall_porter::on_create() {
    set_sprite(spr_worker);
    home_x = position.x;
    position.y += porter_floor;
    // Each strip's storeman sets out from another place along it.
    walked = std::fmod(std::abs(home_x) * 0.37, 2 * porter_reach) - porter_reach;
}

void obj_truck_hall_porter::on_step() {
    const auto* truck = world().first<obj_truck_pltf_car>();
    if (truck && position.x + cull_distance < truck->position.x)
        return remove();
    if (resting > 0) {
        --resting;
        frame_speed = 1;
        skeleton().keep_playing("idle");
        scale = {heading < 0 ? porter_scale : -porter_scale, porter_scale};
        if (resting == 0)
            heading = -heading;
        return;
    }
    walked += heading * porter_walk;
    if (std::abs(walked) >= porter_reach) {
        walked = std::copysign(porter_reach, walked);
        resting = porter_rest;
    }
    position.x = home_x + walked;
    // Drawn facing left: mirrored while he walks to the right.
    scale = {heading < 0 ? porter_scale : -porter_scale, porter_scale};
    frame_speed = porter_stride;
    skeleton().keep_playing("walk");
}

void obj_truck_hall_porter::on_draw(Painter& painter) {
    const double facing = heading < 0 ? 1 : -1;
    draw_far(painter, spr_truck_pallet_jack, position + Vec2{facing * porter_hands * porter_scale, 0},
             {.scale = {facing * porter_scale, porter_scale}, .tint = fork_haze});
    // He is dimmed by the hall's air, not washed over as the forklift is.
    Look dimmed = look();
    dimmed.tint = porter_haze;
    painter.skeleton(skeleton(), position, dimmed);
}
