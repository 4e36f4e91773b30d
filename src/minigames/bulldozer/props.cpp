#include "minigames/bulldozer/props.h"

#include "assets/minigames/bulldozer.h"
#include "assets/vehicles.h"
#include "frame/analytics/activity.h"
#include "frame/analytics/events.h"
#include "frame/audio/sounds.h"
#include "frame/run/story.h"
#include "frame/scenes/curtain.h"
#include "frame/scenes/scene_change.h"
#include "minigames/bulldozer/bulldozer.h"
#include "minigames/bulldozer/site.h"
#include "platform/graphics/painter.h"
#include "platform/graphics/sprites.h"
#include "platform/runtime.h"

namespace {

constexpr double pile_radius = 48;
// Its wheels and its bed, outlines and all, so that what pushes against it stops at what is drawn.
constexpr Rect truck_shape{-92, -42, 64, 42};
constexpr Rect excavator_shape{-62, -54, 62, 54};
constexpr double excavator_hearing = 153;
constexpr double excavator_step = 0.012;
constexpr int track_line_period = 15;
constexpr double track_lines_from = -71;
constexpr double track_lines_to = 22;
constexpr double swing_step = 0.01;
/// The crane swings short of its limit by up to half the way, and waits between these many frames at each
/// end.
constexpr int swing_short_least = 2, swing_short_most = 20;
constexpr int crane_waits_least = 50, crane_waits_most = 130;
/// The excavator's track lines: as many as fit, and no more than this.
constexpr int most_track_lines = 10;
/// While it waits, the excavator's cab sways this many degrees either way, at this pace a frame.
constexpr double cab_sway = 6, cab_sway_pace = 0.04;
/// The truck pulls away in its own dust, half the time from one side of its back or the other; behind it the
/// dust settles over its lane, this far to either side and this far below its back.
constexpr Vec2 truck_dust_from{-80, 34};
constexpr double lane_half_width = 55, lane_below = 60;
constexpr double settling_chance = 0.6;
/// The rocks pour off the blade into the bed, a few a frame, with some dust.
constexpr double bed_behind = 35;
constexpr Vec2 bed_spread{30, 40};
constexpr int rocks_a_pour = 2;
constexpr double pour_dust_chance = 0.3;
/// The menu entry stored as the one played last when the site's story ends.
constexpr int site_entry = 4;
/// Where the crane's worker lands in the sand, and the dust flies up.
constexpr Emitter pe_dust{.region = {670 - 46, 245 - 45, 670 + 46, 245 + 45},
                          .shape = Emitter::Shape::ellipse};
constexpr int dust_count = 50;
constexpr Vec2 worker_in_sand{678, 242};
constexpr double cement_damping = 4;

/// The sand that flies up as the crane's worker lands.
const ParticleType pt_sand_dust{
    .sprite = particle_shapes::sphere,
    .size = {1, 1, 0, 0.2},
    .colour = {rgb(0xfdd38e), rgb(0xfbbb4d), rgb(0xfccc7c)},
    .alpha = {1, 1, 0},
    .speed = {1, 3},
    .direction = {0, 360},
    .orientation = {0, 360},
    .life = {20, 30},
};
/// Over the burst, the finest sand hangs on as a pale cloud that billows out and thins, and a few grains
/// are flung clear of it: together they read as dust thrown up, not as a lump of colour.
const ParticleType pt_sand_haze{
    .sprite = particle_shapes::puff,
    .size = {0.9, 1.4, 0.012},
    .colour = {rgb(0xfcf4e2), rgb(0xf8ebcf), rgb(0xf3e2c0)},
    .alpha = {0.35, 0.2, 0},
    .speed = {0.5, 1.3, -0.02},
    .direction = {0, 360},
    .orientation = {0, 360},
    .life = {26, 40},
};
constexpr int haze_count = 10;
const ParticleType pt_sand_grains{
    .sprite = particle_shapes::disc,
    .size = {0.06, 0.11, -0.001},
    .colour = {rgb(0xd9a760), rgb(0xc8914a)},
    .alpha = {1, 1, 0},
    .speed = {2.5, 4.5, -0.15},
    .direction = {0, 360},
    .life = {14, 22},
};
constexpr int grain_count = 18;

// The sand heap's outline, about the middle of its picture.
const Polygon sand_outline[] = {
    {{63, -36}, {64, 3}, {61, 25}},
    {{61, 25}, {71, 44}, {58, 65}},
    {{63, -36}, {61, 25}, {58, 65}, {36, 65}, {-24, -76}, {16, -84}, {44, -59}},
    {{-24, -76}, {36, 65}, {-10, 83}, {-40, 75}, {-62, -19}, {-63, -50}},
    {{-62, -19}, {-40, 75}, {-67, 50}, {-67, 16}},
};

obj_tractor* the_bulldozer(const World& world) {
    return world.first<obj_tractor>();
}

/// The dust that the loaded truck leaves hanging over its lane, drifting and thinning as it settles.
const ParticleType pt_settling_dust{
    .sprite = particle_shapes::puff,
    .size = {0.5, 0.9, 0.006},
    .colour = rgb(0xf6e6c4),
    .alpha = {0.5, 0.35, 0},
    .speed = {0.12, 0.35},
    .direction = {0, 360},
    .orientation = {0, 360},
    .life = {60, 90},
};

} // namespace

obj_tractor_decor::obj_tractor_decor(const Birth& birth, Sprite shown) : Actor(birth) {
    set_sprite(shown);
}

void obj_tractor_target_rocks::on_create() {
    set_sprite(spr_tractor_target);
    body.add({.shape = Circle{pile_radius}, .density = 0, .group = 1, .sensor = true});
}

void obj_tractor_target_rocks::on_draw(Painter& painter) {
    if (alpha <= 0)
        return;
    // The blade eats into the pile from its own side: what is left stays solid rock, smaller and farther from
    // the blade, and only its last few stones thin away.
    constexpr double retreat = 30;
    constexpr double solid_until = 1.0 / 3;
    Look look = heap_look(alpha, angle);
    look.alpha = std::min(1.0, alpha / solid_until);
    Vec2 at = position;
    if (const auto* bulldozer = the_bulldozer(world()); bulldozer && bulldozer->position != position)
        at += polar(retreat * (1 - alpha), direction(bulldozer->position, position));
    painter.sprite(sprite(), at, look);
}

obj_tractor_truck::obj_tractor_truck(const Birth& birth)
    : Actor(birth), engine(game(), {.idle_sound_file = snd_all_caterpillars_idle,
                                    .move_sound_file = snd_all_caterpillars_move}) {}

void obj_tractor_truck::on_create() {
    set_sprite(spr_tractor_truck);
    parked_at = position;
    body.add({.shape = truck_shape, .density = 0, .friction = 0, .restitution = 0, .group = 1});
}

bool obj_tractor_truck::in_reach_of_blade() const {
    const auto* bulldozer = the_bulldozer(world());
    return bulldozer && circle_touches(bulldozer->position, obj_tractor::horn_distance, box()) &&
           std::abs(angle_between(bulldozer->angle, direction(bulldozer->position, position))) <= unload_cone;
}

void obj_tractor_truck::on_step() {
    if (at_least(cargo_alpha, 1)) {
        engine.play_move_sound();
        body.teleport(body.position() - Vec2{0, drive_off_speed});
        // It pulls away in a cloud of its own dust and smoke.
        if (random().chance(0.5))
            chips.emit(pt_rock_dust,
                       position + rotated({truck_dust_from.x,
                                           random().chance(0.5) ? -truck_dust_from.y : truck_dust_from.y},
                                          angle));
        // Behind it, the dust it raised hangs over its lane and settles.
        const double lane_top = std::max(position.y + lane_below, view().top);
        if (parked_at.y > lane_top && random().chance(settling_chance))
            chips.emit(pt_settling_dust, {parked_at.x + random().real(-lane_half_width, lane_half_width),
                                          random().real(lane_top, parked_at.y + lane_below)});
        if (box().bottom < view().top - gone_above && !game_ended) {
            game_ended = true;
            end_level(true);
        }
    }
    const auto* pile = world().first<obj_tractor_target_rocks>();
    auto* bulldozer = the_bulldozer(world());
    if (bulldozer && pile && at_most(pile->alpha, 0) && in_reach_of_blade()) {
        bulldozer->alpha_cargo -= obj_tractor::scoop_step;
        cargo_alpha += obj_tractor::scoop_step;
        // The rocks pour off the blade into the bed.
        const Vec2 bed =
            position + polar(-bed_behind, angle) +
            Vec2{random().real(-bed_spread.x, bed_spread.x), random().real(-bed_spread.y, bed_spread.y)};
        chips.emit(pt_rock_chips, bed, rocks_a_pour);
        if (random().chance(pour_dust_chance))
            chips.emit(pt_rock_dust, bed);
    }
}

void obj_tractor_truck::end_level(bool with_events) {
    RunState& run = state();
    if (run.endless) {
        if (++run.bulldoser_endless_lvl > RunState::bulldoser_endless_lvl_max)
            run.bulldoser_endless_lvl = 0;
        // The child may be on the way out already, by the home button or the back key: the site it leaves
        // is not built again behind that curtain, which goes on to where it leads.
        const auto* curtain = world().first<obj_scr_trans>();
        if (!curtain || curtain->target() == world().scene())
            world().go_to(rm_tractor_minigame);
        return;
    }
    if (with_events)
        send_event(game(), "funnel", {rm_tractor_minigame, "finish"});
    run.tran_progress[vehicle()] = 0;
    if (progress()[saved::tran_progress] < index_of(vehicle()) + 1) {
        progress().set(saved::tran_progress, index_of(vehicle()) + 1);
        progress().set(saved::last_play, site_entry);
        progress().save_setting();
    }
    run.next_tran = true;
    if (with_events)
        send_active_event(game(), Finished::transport);
    room_goto_f(game(), rm_main);
}

void obj_tractor_truck::on_key_down(Key key) {
    if (key == Key::space && !game_ended) {
        game_ended = true;
        end_level(false);
    }
}

void obj_tractor_truck::on_draw(Painter& painter) {
    // The truck sinks and rocks on its springs as the rocks land in its bed.
    constexpr double spring = 0.025;
    constexpr double pace = 0.9;
    const bool loading = cargo_alpha > 0 && cargo_alpha < 1;
    const Vec2 drawn =
        loading ? scale * (1 + spring * std::sin(double(runtime().frame_number()) * pace)) : scale;
    painter.sprite(sprite(), position, {.scale = drawn, .angle = angle});
    draw_eyes(painter, *this, {55, 0}, position);
    draw_beacon(painter, *this, {46, 0});
    if (cargo_alpha <= 0)
        return;
    // The load is drawn at the truck's scale, turned the other way round, its alpha the load.
    painter.sprite(spr_tractor_track_cargo, position,
                   {.scale = drawn, .angle = -angle, .alpha = std::clamp(cargo_alpha, 0.0, 1.0)});
}

obj_tractor_exavator::obj_tractor_exavator(const Birth& birth) : obj_parent_horn_detection(birth) {
    radius_to_hear_horn = excavator_hearing;
}

void obj_tractor_exavator::on_create() {
    set_sprite(spr_tractor_exavator);
    body.add({.shape = excavator_shape, .density = 0, .friction = 0, .group = 1});
}

void obj_tractor_exavator::on_step() {
    if (!is_hear_horn || curv_pos >= 1)
        return;
    const CurveChannel way = crv_tractor_dig_out.channel("way");
    const CurveChannel tracks = crv_tractor_dig_out.channel("tracks");
    body.teleport({body.position().x, start_position.y + (move_to_y - start_position.y) * way(curv_pos)});
    shift_lines = std::fmod(shift_lines + tracks(curv_pos), track_line_period);
    curv_pos += excavator_step;
}

void obj_tractor_exavator::on_draw(Painter& painter) {
    painter.sprite(sprite(), position, {.frame = 0, .scale = scale, .angle = angle});
    for (int line = 0; line < most_track_lines; ++line) {
        const double along = shift_lines + track_line_period * line + track_lines_from;
        if (along > track_lines_to)
            break;
        painter.sprite(spr_tractor_exavator_line, position + polar(along, angle), {.angle = angle});
    }
    // The cab turns a little to and fro on its tracks while it waits.
    const double sway =
        is_hear_horn ? 0 : cab_sway * std::sin(double(runtime().frame_number()) * cab_sway_pace);
    painter.sprite(sprite(), position, {.frame = 1, .scale = scale, .angle = angle + sway});
    // It looks out of its cab's window, turning with the cab.
    constexpr Vec2 window{3, -19};
    constexpr double eyes_size = 0.75;
    draw_eyes(painter, *this, {window.x * scale.x, window.y * scale.y}, position, angle + sway, eyes_size);
}

void obj_tractor_exavator::on_key_down(Key key) {
    if (key == Key::keypad_6)
        on_horn();
}

obj_tractor_tower_crane::obj_tractor_tower_crane(const Birth& birth)
    : Actor(birth), ps_cran(*this, depth - 2) {}

void obj_tractor_tower_crane::on_create() {
    set_sprite(spr_tractor_crane_main);
    angle = random().whole(int(min_angle), int(max_angle));
    state = random().whole(1) == 0 ? State::move_to_max : State::move_to_min;
    start_angle = angle;
    work_out_span();
    world().layer_depth(layer) = depth - 1;
    Sequence& sequence = create<Sequence>(position, depth - 1, spr_tractor_crane_climb, layer);
    sequence.frame_speed = 0;
    sequence.visible = false;
    sequence.angle = angle;
    sequence.on_message = [this](std::string_view message) { on_message(message); };
    climb = sequence;
}

void obj_tractor_tower_crane::work_out_span() {
    const double limit = state == State::move_to_max ? max_angle : min_angle;
    diff = angle_between(angle, limit);
    diff -= diff / random().whole(swing_short_least, swing_short_most);
}

void obj_tractor_tower_crane::swing() {
    angle = start_angle + diff * crv_tractor_swing(curv_pos);
    curv_pos = std::min(curv_pos + swing_step, 1.0);
}

void obj_tractor_tower_crane::on_step() {
    switch (state) {
    case State::move_to_max:
        if (curv_pos < 1)
            return swing();
        prew_state = State::move_to_max;
        state = State::stay;
        break;
    case State::move_to_min:
        if (curv_pos < 1)
            return swing();
        if (is_fin_move) {
            state = State::nothing;
        } else {
            prew_state = State::move_to_min;
            state = State::stay;
        }
        break;
    case State::stay:
        if (--counter_wait > 0)
            return;
        curv_pos = 0;
        state = prew_state == State::move_to_max ? State::move_to_min : State::move_to_max;
        start_angle = angle;
        work_out_span();
        counter_wait = random().whole(crane_waits_least, crane_waits_most);
        break;
    case State::nothing: break;
    }
}

void obj_tractor_tower_crane::on_late_step() {
    if (climb)
        climb->angle = angle;
}

void obj_tractor_tower_crane::take_worker() {
    if (is_fin_move)
        return;
    diff = angle_between(angle, min_angle);
    curv_pos = 0;
    state = State::move_to_min;
    start_angle = angle;
    is_fin_move = true;
    if (climb) {
        climb->visible = true;
        climb->frame_speed = 1;
    }
    sprite_shown = false;
}

void obj_tractor_tower_crane::on_message(std::string_view message) {
    if (message == "fotsteps_snd") {
        snd_play(game(), snd_human_futsteps_metal);
    } else if (message == "create_particles" && climb) {
        ps_cran.burst(pt_sand_dust, pe_dust, dust_count);
        ps_cran.burst(pt_sand_haze, pe_dust, haze_count);
        ps_cran.burst(pt_sand_grains, pe_dust, grain_count);
        snd_play(game(), snd_human_jump_in_sand);
        climb->remove();
        create<Sequence>(worker_in_sand, depth - 1, spr_tractor_worker_in_sand, layer);
        sprite_shown = true;
    }
}

void obj_tractor_tower_crane::on_draw(Painter& painter) {
    if (sprite_shown)
        draw_self(painter);
}

void obj_tractor_tower_crane::on_key_down(Key key) {
    if (key == Key::space)
        take_worker();
}

obj_tractor_wheelbarrow::obj_tractor_wheelbarrow(const Birth& birth) : Actor(birth) {}

void obj_tractor_wheelbarrow::on_create() {
    set_sprite(spr_tractor_wheelbarrow);
    scale = uniform(0.85);
}

void obj_tractor_wheelbarrow::on_step() {
    auto* bulldozer = the_bulldozer(world());
    if (bulldozer && !bulldozer->wheelbarrow && bulldozer->body.overlaps(box()))
        bulldozer->wheelbarrow = *this;
}

void obj_tractor_wheelbarrow::on_draw(Painter& painter) {
    const auto* bulldozer = the_bulldozer(world());
    if (bulldozer && bulldozer->wheelbarrow.get() == this) {
        // Caught on the blade, it rides up on it, tub on the blade and wheel out in front, its handles
        // short of the bulldozer's eyes; lifted off the ground, it is drawn a little larger over its shadow.
        constexpr Vec2 onto_blade{-6, 38}; ///< across and forward, in its own turn
        constexpr double lifted = 1.2;
        constexpr Vec2 shadow{8, 10};
        const Vec2 drawn = scale * lifted;
        const Vec2 at = position + rotated(scaled(onto_blade, scale), angle);
        painter.sprite(
            sprite(), at + shadow,
            {.scale = drawn, .angle = angle, .tint = rgb(0x3a2450), .alpha = 0.25, .paint = Paint::flat});
        painter.sprite(sprite(), at, {.scale = drawn, .angle = angle});
        if (sand_alpha > 0)
            painter.sprite(spr_tractor_wheelbarrow_sand, at,
                           {.scale = drawn, .angle = angle, .alpha = std::min(1.0, sand_alpha)});
        return;
    }
    draw_self(painter);
    if (sand_alpha <= 0)
        return;
    // The sand heaps up in the tub as it is shovelled in: it grows about the tub's middle, solid from the
    // first shovelful on, and does not fade in.
    constexpr Vec2 tub_middle{0, 21};
    constexpr double first_shovelful = 0.45;
    constexpr double solid_from = 1.0 / 3;
    const double heaped = first_shovelful + (1 - first_shovelful) * std::min(1.0, sand_alpha);
    const Vec2 at = position + rotated(scaled(tub_middle, scale * (1 - heaped)), angle);
    painter.sprite(
        spr_tractor_wheelbarrow_sand, at,
        {.scale = scale * heaped, .angle = angle, .alpha = std::min(1.0, sand_alpha / solid_from)});
}

obj_tractor_decore_sand::obj_tractor_decore_sand(const Birth& birth)
    : obj_tractor_decor(birth, spr_tractor_sand_2) {}

void obj_tractor_decore_sand::on_create() {
    const Vec2 shift = runtime().sprites().size(sprite()) / 2 - runtime().sprites().origin(sprite());
    for (const Polygon& outline : sand_outline) {
        Polygon moved;
        for (const Vec2 corner : outline)
            moved.push_back(corner + shift);
        body.add({.shape = moved, .density = 0, .friction = 0, .restitution = 0, .group = 1});
    }
}

void obj_tractor_cement::on_create() {
    set_sprite(spr_tractor_cement_val);
    body.add(
        {.shape = Rect{-20, -17, 20, 17}, .density = 2, .friction = 0.4, .restitution = 0.05, .group = 1});
    body.set_damping(cement_damping, cement_damping);
}

obj_traktor_wall_rect::obj_traktor_wall_rect(const Birth& birth, Vec2 size) : obj_traktor_wall(birth) {
    body.add({.shape = Rect::around({}, size), .density = 0, .friction = 0, .restitution = 0, .group = 1});
    body.set_enabled(false);
}

obj_traktor_wall_circle::obj_traktor_wall_circle(const Birth& birth, double radius)
    : obj_traktor_wall(birth) {
    // Like the rectangles, it is solid only in its own layout.
    body.add({.shape = Circle{radius}, .density = 0, .friction = 0, .restitution = 0, .group = 1});
    body.set_enabled(false);
}

namespace {
constexpr double cone_spacing = 58;
constexpr Colour cone_orange = rgb(0xf26b2a);
constexpr Colour cone_rim = rgb(0xa8401c);
constexpr Colour cone_white = rgb(0xfdf6ec);
constexpr Colour tape_red = rgb(0xe0473e);
constexpr Colour cone_shadow = rgb(0x5a3b1c);
} // namespace

obj_traktor_edge_cones::obj_traktor_edge_cones(const Birth& birth, const Rect& area)
    : Actor(birth), area(area) {}

double obj_traktor_edge_cones::radius() const {
    return std::min(area.width(), area.height()) / 2 - 1;
}

std::vector<Vec2> obj_traktor_edge_cones::cones() const {
    const bool along = area.width() >= area.height();
    const double length = along ? area.width() : area.height();
    const int count = std::max(2, static_cast<int>(std::ceil(length / cone_spacing)) + 1);
    const double step = length / (count - 1);
    const Vec2 first = along ? Vec2{area.left, area.centre().y} : Vec2{area.centre().x, area.top};
    const Vec2 unit = along ? Vec2{1, 0} : Vec2{0, 1};
    // A barrier standing on the row takes the place of the cones under it, its posts closing the gap.
    std::vector<Rect> barriers;
    for (const obj_tractor_decor& prop : world().all<obj_tractor_decor>())
        if (prop.sprite() == spr_tractor_fence)
            barriers.push_back(prop.box().grown(radius()));
    std::vector<Vec2> centres;
    for (int index = 0; index < count; ++index) {
        const Vec2 centre = first + unit * (step * index);
        if (std::ranges::none_of(barriers, [&](const Rect& barrier) { return barrier.contains(centre); }))
            centres.push_back(centre);
    }
    return centres;
}

void obj_traktor_edge_cones::on_draw(Painter& painter) {
    // Seen from above: a soft shadow, an orange foot with a darker rim, a white band and the orange tip.
    const bool along = area.width() >= area.height();
    const Vec2 first = along ? Vec2{area.left, area.centre().y} : Vec2{area.centre().x, area.top};
    const Vec2 last = along ? Vec2{area.right, area.centre().y} : Vec2{area.centre().x, area.bottom};
    const Vec2 unit = along ? Vec2{1, 0} : Vec2{0, 1};
    const double length = along ? area.width() : area.height();
    const double radius = this->radius();
    painter.line(first, last, 5, {.colour = cone_white});
    for (double at = 0; at < length; at += 24)
        painter.line(first + unit * at, first + unit * std::min(at + 12, length), 5, {.colour = tape_red});
    for (const Vec2 centre : cones()) {
        painter.circle(centre + Vec2{3, 4}, radius, {.colour = cone_shadow, .alpha = 0.25});
        painter.circle(centre, radius, {.colour = cone_rim});
        painter.circle(centre, radius - 2, {.colour = cone_orange});
        painter.circle(centre, radius * 0.62, {.colour = cone_white});
        painter.circle(centre, radius * 0.36, {.colour = cone_orange});
    }
}
