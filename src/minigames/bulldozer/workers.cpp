#include "minigames/bulldozer/workers.h"

#include "assets/minigames/bulldozer.h"
#include "frame/drawing/loaded_sprites.h"
#include "minigames/bulldozer/bulldozer.h"
#include "minigames/bulldozer/props.h"
#include "minigames/bulldozer/site.h"
#include "platform/graphics/painter.h"
#include "platform/skeleton/skeleton.h"

#include <algorithm>
#include <cmath>
#include <numbers>

namespace {

/// The art faces down the screen at angle 0.
constexpr double art_facing = 270;
constexpr double facing_ease = 0.3;
constexpr int footprint_every = 4;
constexpr double ahead_on_path = 0.02;
constexpr double walk_speed = 3;
constexpr double flee_boost = 10;
constexpr double leap_reach = 95; ///< about the bulldozer's half diagonal
constexpr double leap_height = 0.3;
constexpr Vec2 leap_shadow{20, 28};
/// The bulldozer's body about its centre, along its heading and across it: it reaches back 80 and the blade
/// forward 95, and its tracks are 100 apart at their outer edges.
constexpr double body_back = 80;
constexpr double body_front = 95;
constexpr double body_side = 50;
/// How far a worker's drawn figure reaches from his place, hands and helmet included.
constexpr double worker_reach = 50;

double dot(Vec2 a, Vec2 b) {
    return a.x * b.x + a.y * b.y;
}

Path path_of(const World& world, Vec2 from, Vec2 to) {
    const auto* builder = site_builder(world);
    return builder ? builder->path_between(from, to) : Path{};
}

// The standing worker's hands: x and y of limbs 2 to 5, keyed at frames 0, 6 and 12.
constexpr double limb_values[8][3] = {
    {-21.3464966, -21.3464966, -21.09},
    {4.05535126, 11.0553513, 4.06},
    {-24.08841, -24.08841, -24.08841},
    {2.05535126, 15.0553513, 2.05535126},
    {23, 23, 23},
    {16.0553513, 5.05535126, 16.0553513},
    {21.1290436, 21.1290436, 21.1290436},
    {12.0553513, 5.05535126, 12.0599995},
};

struct BeamTrack {
    std::vector<double> keys;
    std::vector<double> x;
    std::vector<double> y;
};
// clang-format off
const BeamTrack beam_tracks[7] = {
    {{0, 6, 11.9998}, {-28.217453, -24.217453, -28.217453}, {-60.6013947, -60.6013947, -60.6013947}},
    {{0, 4, 9, 11.9998}, {-26.17163, -24.17163, -27.17163, -26.17163}, {60, 60, 60, 60}},
    {{0, 5, 8, 11.9998}, {0, 0, 0, 0}, {-6.834358, -4, -4, -6.834358}},
    {{0, 4, 8, 11.9998}, {-48.217453, -48.217453, -47.9609566, -48.217453}, {69.72, 72.05535, 65.06, 69.72}},
    {{0, 4, 8, 11.9998}, {-50.9593658, -50.9593658, -50.9593658, -50.9593658}, {71.72, 76.05535, 63.05535, 71.72}},
    {{0, 6, 12}, {-48.217453, -48.217453, -47.9609566}, {-56.94465, -49.94465, -56.94}},
    {{0, 6, 12}, {-50.9593658, -50.9593658, -50.9593658}, {-58.94465, -45.94465, -58.94465}},
};
// clang-format on

void draw_part(Painter& painter, Sprite part, Vec2 at, Vec2 offset, Vec2 scale, double angle) {
    painter.sprite(part, at + rotated(scaled(offset, scale), angle), {.scale = scale, .angle = angle});
}

/// A head turns with its worker, but once the worker faces up the screen it turns half a turn less:
/// the shoulders look the same either way, and the face never stands on its head.
double upright(double angle) {
    return std::cos(to_radians(angle)) < 0 ? angle - 180 : angle;
}

void draw_head(Painter& painter, Sprite head, Vec2 at, Vec2 scale, double angle) {
    painter.sprite(head, at, {.scale = scale, .angle = upright(angle)});
}

void draw_head_part(Painter& painter, Sprite head, Vec2 at, Vec2 offset, Vec2 scale, double angle) {
    draw_head(painter, head, at + rotated(scaled(offset, scale), angle), scale, angle);
}

/// While the truck takes the load and drives off, whoever stands about hops and waves both hands.
bool site_cheers(const World& world) {
    const auto* truck = world.first<obj_tractor_truck>();
    return truck && truck->cargo_alpha > 0;
}

/// How much larger than its place a worker is drawn, so that from above it reads as a person at a glance.
constexpr double figure_size = 1.2;

/// One worker from above: legs and boots under the shoulders, sleeves from the shoulders to the gloves, the
/// hard hat and face over them. Offsets are the figure's own, facing down the screen at angle 0.
struct Figure {
    Sprite head = spr_tractor_worker_head;
    Sprite arm = spr_tractor_worker_arm;
    std::array<Vec2, 2> hands{Vec2{-22, 8}, Vec2{22, 8}};
    double stride = 0; ///< from -1 to 1: the left boot steps ahead at 1, the right at -1
    double spread = 0; ///< how far the boots stand apart beyond their rest, for a hop
};

constexpr std::array<Vec2, 2> shoulders{Vec2{-19, -1}, Vec2{19, -1}};
constexpr std::array<Vec2, 2> hips{Vec2{-8, 6}, Vec2{8, 6}};
constexpr double step_reach = 7;
constexpr double sleeve_length = 16;

void draw_figure(Painter& painter, Vec2 at, Vec2 scale, double angle, const Figure& figure) {
    for (const int side : {0, 1}) {
        const double sign = side == 0 ? 1 : -1;
        const Vec2 hip = hips[std::size_t(side)] +
                         Vec2{(side == 0 ? -1 : 1) * figure.spread, step_reach * sign * figure.stride};
        draw_part(painter, spr_tractor_worker_leg, at, hip, scale, angle);
    }
    for (const int side : {0, 1}) {
        const Vec2 shoulder = shoulders[std::size_t(side)];
        const Vec2 hand = figure.hands[std::size_t(side)];
        const double reach = std::max(distance(shoulder, hand), 1.0);
        const double turn = direction(shoulder, hand) - 270;
        painter.sprite(figure.arm, at + rotated(scaled(shoulder, scale), angle),
                       {.scale = Vec2{scale.x, scale.y * reach / sleeve_length}, .angle = angle + turn});
    }
    draw_head(painter, figure.head, at, scale, angle);
    draw_part(painter, spr_tractor_worker_hand_1, at, figure.hands[0], scale, angle);
    draw_part(painter, spr_tractor_worker_hand_2, at, figure.hands[1], scale, angle);
}

/// The start a worker gives at the horn or at the bulldozer coming near: a little jump with both hands
/// thrown up, from 1 at the start down to 0.
double startle_share(const SiteWorker& worker) {
    return worker.startle_share();
}

Vec2 startle_scale(const SiteWorker& worker) {
    const double share = startle_share(worker);
    return uniform(1 + 0.22 * std::sin(share * std::numbers::pi));
}

void throw_up_hands(Figure& figure, double startle) {
    const double share = std::min(1.0, 3 * std::sin(startle * std::numbers::pi));
    const std::array<Vec2, 2> raised{Vec2{-25, -17}, Vec2{25, -17}};
    for (const int side : {0, 1})
        figure.hands[std::size_t(side)] +=
            (raised[std::size_t(side)] - figure.hands[std::size_t(side)]) * share;
}

/// A worker standing about shifts its weight from foot to foot, swings its hands, looks slowly about the
/// site, and now and then wipes its brow: never quite still.
void draw_idle(Painter& painter, const SiteWorker& worker) {
    constexpr double pace = 0.09;
    constexpr double look_pace = 0.2;
    constexpr double look_reach = 14;
    constexpr std::int64_t wipe_every = 260;
    constexpr double wipe_length = 64;
    const std::int64_t frame = worker.runtime().frame_number();
    const double t = double(frame) * pace + double(worker.id()) * 1.7;
    const Vec2 breath = breathing(worker) * figure_size;
    Figure figure;
    figure.hands = {Vec2{-22, 8 + 2.5 * std::sin(t)}, Vec2{22, 8 - 2.5 * std::sin(t)}};
    figure.stride = 0.45 * std::sin(t * 0.5);
    const double wiping = double((frame + std::int64_t(worker.id()) * 53) % wipe_every);
    if (wiping < wipe_length) {
        const double share = std::sin(std::numbers::pi * wiping / wipe_length);
        const Vec2 brow{-9 + 4 * std::sin(wiping * 0.5), -15};
        figure.hands[0] += (brow - figure.hands[0]) * std::min(1.0, 1.6 * share);
    }
    throw_up_hands(figure, startle_share(worker));
    const double look = look_reach * std::sin(t * look_pace);
    draw_figure(painter, worker.position + rotated({std::sin(t) * 1.2, 0}, worker.angle),
                scaled(breath, startle_scale(worker)), worker.angle + look, figure);
}

void draw_cheering(Painter& painter, const Entity& worker, Sprite head) {
    constexpr double pace = 0.33;
    const double t = double(worker.runtime().frame_number()) * pace + double(worker.id());
    const double up = std::abs(std::sin(t * 0.5));
    const Vec2 hop = worker.scale * figure_size * (1 + 0.16 * up);
    const double wave = 7 * std::sin(t);
    Figure figure{.head = head};
    figure.hands = {Vec2{-32 + wave / 2, -14 + wave}, Vec2{32 + wave / 2, -14 - wave}};
    figure.spread = 4 * up;
    draw_figure(painter, worker.position, hop, worker.angle, figure);
}

} // namespace

obj_tractor* SiteWorker::bulldozer() const {
    return world().first<obj_tractor>();
}

double SiteWorker::distance_to_bulldozer() const {
    const auto* found = bulldozer();
    return found ? distance(position, found->position) : 1e9;
}

double SiteWorker::leap() const {
    const double d = distance_to_bulldozer();
    return d < leap_reach ? 1 + leap_height * std::sin((1 - d / leap_reach) * std::numbers::pi / 2) : 1;
}

void SiteWorker::draw_leap_shadow(Painter& painter, double radius) const {
    const double height = (leap() - 1) / leap_height;
    if (height > 0)
        painter.circle(position + leap_shadow * height, radius,
                       {.colour = rgb(0x3a2450), .alpha = 0.3 * height});
}

namespace {

/// How far from the bulldozer's middle line, across it, a worker at `along` must stand for his figure to
/// clear the machine: beside the body that is its flank and his reach; beyond its ends, less, by as much
/// as his figure's round edge lets him come round the corner; none once he is a reach away from the ends.
double clearance_across(double along) {
    const double beyond = std::max({0.0, -body_back - along, along - body_front});
    if (beyond >= worker_reach)
        return 0;
    return body_side + std::sqrt(worker_reach * worker_reach - beyond * beyond);
}

/// Whether a worker's figure drawn there would stand on a prop that stops the bulldozer.
bool on_a_prop(const World& world, Vec2 point) {
    constexpr double figure = 18; ///< his shoulders' half breadth
    for (const obj_tractor_decor& prop : world.all<obj_tractor_decor>())
        if (prop.body.exists() && prop.box().grown(figure).contains(point))
            return true;
    return false;
}

} // namespace

bool SiteWorker::under(const obj_tractor& bulldozer, Vec2 point) {
    const Vec2 offset = point - bulldozer.position;
    const double along = dot(offset, polar(1, bulldozer.angle));
    const double across = dot(offset, polar(1, bulldozer.angle + 90));
    return std::abs(across) < clearance_across(along);
}

Vec2 SiteWorker::drawn_place() const {
    const auto* found = bulldozer();
    if (!found || !under(*found, position))
        return position;
    // Out by the nearer flank, never ahead of the blade: a worker in front of it would be seen pushed along.
    const Vec2 side = polar(1, found->angle + 90);
    const Vec2 offset = position - found->position;
    const double along = dot(offset, polar(1, found->angle));
    const double across = dot(offset, side);
    constexpr double clear = 1;
    const double nearer = across < 0 ? -1 : 1;
    const auto out_by = [&](double flank) {
        return position + side * (flank * (clearance_across(along) - (flank * across) + clear));
    };
    // Nor off the picture, nor on the face of a slab or the pipes beside him: pressed that way, he stands
    // out by the other flank. Where one flank is off the picture and the other on a prop, he stands on the
    // prop, still in sight; where both are off it, he is kept at its edge.
    constexpr double figure = 24; ///< his helmet's half length
    const Rect seen = state().fitted_view().grown(-figure);
    const Vec2 flanks[] = {out_by(nearer), out_by(-nearer)};
    for (const bool props_matter : {true, false})
        for (const Vec2 flank : flanks)
            if (seen.contains(flank) && !(props_matter && on_a_prop(world(), flank)))
                return flank;
    return {std::clamp(flanks[0].x, seen.left, seen.right), std::clamp(flanks[0].y, seen.top, seen.bottom)};
}

double SiteWorker::startle_share() const {
    const double since = double(runtime().frame_number()) - startled_at;
    return std::clamp(1 - since / startle_frames, 0.0, 1.0);
}

void SiteWorker::startle() {
    startled_at = double(runtime().frame_number());
}

void SiteWorker::face(double direction) {
    angle += facing_ease * angle_between(angle, direction - art_facing);
}

void SiteWorker::footprints() {
    if (++particle_counter % footprint_every != 0)
        return;
    if (auto* found = bulldozer())
        found->part_sys.emit(pt_tractor_wheels, position);
}

// The standing worker.

obj_tractor_human_standard_stay::obj_tractor_human_standard_stay(const Birth& birth)
    : SiteWorker(birth), seq(12, 0.7, [this] { seq.start_play(); }) {
    radius_to_hear_horn = 180;
    for (int track = 0; track < 8; ++track) {
        const auto& values = limb_values[track];
        limbs[std::size_t(track)] = seq_element({0, 6, 12}, {values[0], values[1], values[2]});
        seq.add_element(limbs[std::size_t(track)]);
    }
    seq.start_play();
}

void obj_tractor_human_standard_stay::on_create() {
    set_sprite(spr_tractor_human_worker);
    path.on_end = [this] {
        if (state == State::run_away)
            state = State::wait_tractor_pass;
        else if (state == State::come_back)
            state = State::nothing;
    };
}

int obj_tractor_human_standard_stay::flight_point() const {
    const auto* found = bulldozer();
    return found && found->position.y < position.y ? 0 : 1;
}

void obj_tractor_human_standard_stay::on_horn() {
    if (state != State::nothing && state != State::come_back)
        return;
    startle();
    on_first_flight();
    run_to_point = flight_point();
    const Path way = path_of(world(), position, points_to_run[std::size_t(run_to_point)]);
    state = State::run_away;
    if (way.length() > 0)
        path.start(way, walk_speed);
    else
        path.stop();
    flight = way;
}

void obj_tractor_human_standard_stay::come_back_check() {
    if (distance_to_bulldozer() <= come_back_beyond)
        return;
    // Without a way round the props it walks straight home: it is no body, and nothing stops it.
    flight = path_of(world(), position, start_position);
    if (flight.length() == 0)
        flight = Path({position, start_position});
    state = State::come_back;
    path.start(flight, walk_speed);
}

void obj_tractor_human_standard_stay::on_step() {
    const bool walking = state == State::run_away || state == State::come_back;
    if (walking) {
        seq.play();
        face(direction(position, flight.at(path.progress() + ahead_on_path)));
        footprints();
    } else if (const auto* found = bulldozer()) {
        face(direction(position, found->position));
    }
    const double d = distance_to_bulldozer();
    path.speed = d < dist_to_run ? walk_speed + flee_boost * (1 - d / dist_to_run) : walk_speed;
    if ((state == State::nothing || state == State::come_back) && d < dist_to_run)
        on_horn();
    if (state == State::run_away) {
        if (flight.length() == 0)
            state = State::wait_tractor_pass;
        come_back_check();
    } else if (state == State::wait_tractor_pass) {
        come_back_check();
    }
}

void obj_tractor_human_standard_stay::draw_standing(Painter& painter) {
    if (site_cheers(world()))
        return draw_cheering(painter, *this, spr_tractor_worker_head);
    draw_idle(painter, *this);
}

void obj_tractor_human_standard_stay::on_draw(Painter& painter) {
    const DrawnAside aside(*this);
    if (state != State::run_away && state != State::come_back)
        return draw_standing(painter);
    const auto limb = [this](int number) {
        const std::size_t x = std::size_t(number - 2) * 2;
        return Vec2{limbs[x].current_value, limbs[x + 1].current_value};
    };
    const Vec2 drawn = scaled(scale * leap() * figure_size, startle_scale(*this));
    draw_leap_shadow(painter, 24);
    // The boots step in time with the swing of the hands, each with the other side's hand.
    constexpr double swing_middle = 8.5;
    constexpr double swing_half = 6.5;
    Figure figure;
    figure.hands = {limb(3), limb(4)};
    figure.stride = std::clamp((swing_middle - limb(3).y) / swing_half, -1.0, 1.0);
    throw_up_hands(figure, startle_share());
    draw_figure(painter, position, drawn, angle, figure);
}

// The cement worker.

obj_tractor_human_with_cement::obj_tractor_human_with_cement(const Birth& birth)
    : obj_tractor_human_standard_stay(birth) {
    points_to_run = {Vec2{101, 390}, Vec2{417, 535}};
}

int obj_tractor_human_with_cement::flight_point() const {
    const auto* found = bulldozer();
    return found && found->position.x > position.x ? 0 : 1;
}

void obj_tractor_human_with_cement::on_first_flight() {
    if (!cement_in_hand)
        return;
    cement_in_hand = false;
    const auto* found = bulldozer();
    auto& bag = create<obj_tractor_cement>(position, (found ? found->depth : depth) - 1);
    bag.body.set_rotation(-angle);
    set_sprite(spr_tractor_human_worker);
}

void obj_tractor_human_with_cement::draw_standing(Painter& painter) {
    if (!cement_in_hand)
        return obj_tractor_human_standard_stay::draw_standing(painter);
    painter.sprite(spr_worker_with_hands, position, {.scale = breathing(*this), .angle = angle});
    painter.sprite(spr_tractor_cement_val, position + rotated({0, 22}, angle),
                   {.scale = scale, .angle = angle});
}

// The wheelbarrow's worker.

obj_tractor_human_with_wheelbarrow::obj_tractor_human_with_wheelbarrow(const Birth& birth)
    : SiteWorker(birth), skeleton_file(loadSprite(game(), tractor_minigame_loader_json)) {
    radius_to_hear_horn = 170;
}

void obj_tractor_human_with_wheelbarrow::on_create() {
    set_sprite(skeleton_file);
    scale = uniform(0.5);
    play("walk");
    top_y_coord = view().top - 90;
    wheelbarrow = create<obj_tractor_wheelbarrow>(position, depth + 1);
    pipe = create<obj_pipe>({298, 421.5}, depth - 1);
    path.on_end = [this] {
        if (state == State::run_away)
            state = State::nothing;
        else if (state == State::run_in_pipe)
            state = State::stay_in_pipe;
    };
    walk_to(0);
}

void obj_tractor_human_with_wheelbarrow::play(std::string_view name) {
    animation = name;
    skeleton().play(name);
}

void obj_tractor_human_with_wheelbarrow::walk_to(double share) {
    position.y = top_y_coord + (bottom_y_coord - top_y_coord) * crv_tractor_walk(share);
    if (wheelbarrow && state != State::action)
        hold_wheelbarrow();
}

void obj_tractor_human_with_wheelbarrow::hold_wheelbarrow() {
    const auto* found = bulldozer();
    if (!wheelbarrow || (found && found->wheelbarrow.get() == wheelbarrow.get()))
        return;
    wheelbarrow->position = position;
    wheelbarrow->angle = angle;
}

void obj_tractor_human_with_wheelbarrow::on_horn() {
    if (state == State::stay_in_pipe || state == State::run_in_pipe || state == State::run_away ||
        state == State::nothing)
        return;
    const auto* found = bulldozer();
    constexpr double pipe_line = 378;
    const bool into_pipe = position.y >= pipe_line || !found || found->position.y + 20 >= position.y;
    state = into_pipe ? State::run_in_pipe : State::run_away;
    const Vec2 goal = into_pipe ? Vec2{390, 420} : Vec2{432, -52};
    startle();
    flight = path_of(world(), position, goal);
    if (flight.length() == 0)
        flight = Path({position, goal}); // straight there, over whatever lies between
    path.start(flight, 6.8);
    wheelbarrow = {};
    play("run");
}

void obj_tractor_human_with_wheelbarrow::on_step() {
    constexpr double walk_step = 0.005;
    switch (state) {
    case State::move_down:
        face(270);
        if (curv_pos < 1) {
            walk_to(curv_pos);
            curv_pos = std::min(1.0, curv_pos + walk_step);
        } else {
            play("action");
            state = State::action;
            if (wheelbarrow)
                wheelbarrow->start_fill.start(63);
        }
        break;
    case State::action:
        face(270);
        if (wheelbarrow) {
            if (wheelbarrow->fill)
                wheelbarrow->sand_alpha = std::min(1.0, wheelbarrow->sand_alpha + 1.0 / 46);
            if (!wheelbarrow->back_to_angle) {
                if (angle + 30 - wheelbarrow->angle >= 4)
                    wheelbarrow->angle += 4;
                if (!wheelbarrow->tilt_back.running())
                    wheelbarrow->tilt_back.start(140);
            } else if (wheelbarrow->angle > angle) {
                wheelbarrow->angle = std::max(angle, wheelbarrow->angle - 4);
            }
        }
        break;
    case State::move_up:
        face(90);
        if (curv_pos > 0) {
            walk_to(curv_pos);
            curv_pos = std::max(0.0, curv_pos - walk_step);
        } else {
            if (wheelbarrow)
                wheelbarrow->sand_alpha = 0;
            state = State::move_down;
        }
        break;
    case State::run_away:
    case State::run_in_pipe: face(direction(position, flight.at(path.progress() + ahead_on_path))); break;
    case State::stay_in_pipe:
        face(180);
        if (animation != "jump") {
            play("jump");
            if (pipe)
                pipe->shake.start(10);
        } else if (position.x > 360) {
            position.x += (360 - position.x) * 0.1;
        }
        break;
    case State::nothing: face(270); break;
    }
    if (state != State::action && state != State::stay_in_pipe)
        footprints();
    if ((state == State::move_up || state == State::move_down || state == State::action) &&
        distance_to_bulldozer() < 135)
        on_horn();
}

void obj_tractor_human_with_wheelbarrow::on_animation_end() {
    if (animation == "jump") {
        skeleton().set_frame(13);
    } else if (animation == "action") {
        state = State::move_up;
        play("walk");
        if (wheelbarrow) {
            wheelbarrow->back_to_angle = false;
            wheelbarrow->fill = false;
        }
    }
}

void obj_tractor_human_with_wheelbarrow::on_draw(Painter& painter) {
    const bool kept_out = state == State::stay_in_pipe && drawn_place() != position;
    const DrawnAside aside(*this);
    const Vec2 own = scale;
    scale = scaled(own * figure_size, startle_scale(*this));
    if (kept_out) {
        // His dive crouches him small to fit the pipe's mouth; while the bulldozer stands over the mouth he
        // waits beside it at his full height, hopping on the spot.
        const Vec2 crouch = skeleton().local("whole").scale;
        if (crouch.x > 0 && crouch.y > 0)
            scale = Vec2{scale.x / crouch.x, scale.y / crouch.y};
    }
    if (state == State::run_away || state == State::run_in_pipe) {
        draw_leap_shadow(painter, 24);
        scale = scale * leap();
    }
    draw_self(painter);
    scale = own;
}

// The beam pair.

obj_tractor_humans_with_beam::obj_tractor_humans_with_beam(const Birth& birth)
    : SiteWorker(birth), seq(12, anim_speed, [this] { seq.start_play(); }) {
    radius_to_hear_horn = 280;
    for (int track = 0; track < 7; ++track) {
        const BeamTrack& row = beam_tracks[track];
        limbs[std::size_t(track) * 2] = seq_element(row.keys, row.x);
        limbs[(std::size_t(track) * 2) + 1] = seq_element(row.keys, row.y);
    }
    for (seq_element& limb : limbs)
        seq.add_element(limb);
    seq.start_play();
}

void obj_tractor_humans_with_beam::on_create() {
    set_sprite(spr_humans_bbox);
}

void obj_tractor_humans_with_beam::turn(bool down) {
    walking_down = down;
    current_x_offset = down ? 0 : -50;
    position.x = start_position.x + current_x_offset;
    angle = down ? 0 : 180;
    seq.spd = anim_speed;
    now_is_top = false;
    speed_humans = 2;
}

void obj_tractor_humans_with_beam::on_step() {
    constexpr double turn_beyond = 150;
    const Rect camera = view();
    if (walking_down) {
        position.y += speed_humans;
        if (box().top > camera.bottom + turn_beyond)
            turn(false);
    } else {
        position.y -= speed_humans;
        if (box().bottom < camera.top - turn_beyond)
            turn(true);
    }
    seq.play();
    const CurveChannel bump = crv_tractor_jump_aside.channel("bump");
    const CurveChannel aside = crv_tractor_jump_aside.channel("aside");
    scale = uniform(1 + bump(curv_pos));
    if (distance_to_bulldozer() < radius_to_jump)
        on_horn();
    if (now_jump) {
        const double base = start_position.x + current_x_offset;
        const double target = walking_down ? 995 : 963;
        position.x = base + (target - base) * aside(curv_pos);
        speed_humans = 0;
        seq.spd = 1.2;
        curv_pos += 0.05;
        if (curv_pos >= 1) {
            now_is_top = true;
            speed_humans = 4;
            seq.spd = 0.75;
            now_jump = false;
            curv_pos = 0;
        }
    }
}

void obj_tractor_humans_with_beam::on_horn() {
    if (!now_jump && !now_is_top)
        now_jump = true;
}

void obj_tractor_humans_with_beam::on_key_down(Key key) {
    if (key == Key::space)
        on_horn();
}

void obj_tractor_humans_with_beam::on_draw(Painter& painter) {
    const DrawnAside aside(*this);
    const auto track = [this](int number) {
        return Vec2{limbs[std::size_t(number) * 2].current_value,
                    limbs[(std::size_t(number) * 2) + 1].current_value};
    };
    const std::pair<Sprite, int> parts[] = {
        {spr_tractor_worker_hand_2, 6},     {spr_tractor_worker_hand_1, 5},
        {spr_tractor_worker_hand_2, 4},     {spr_tractor_worker_hand_1, 3},
        {spr_tractor_worker_beam, 2},       {spr_tractor_worker_head_white, 1},
        {spr_tractor_worker_head_white, 0},
    };
    // While they hop aside, each of the two casts its shadow on the ground below, as the others do when
    // they leap, so that the hop reads as a hop up onto the plates and not as a slide across them.
    constexpr double hop_top = 0.25;
    constexpr double hop_shadow_radius = 22;
    const double height = std::clamp((scale.x - 1) / hop_top, 0.0, 1.0);
    if (height > 0)
        for (const int head : {0, 1})
            painter.circle(position + rotated(scaled(track(head), scale), angle) + leap_shadow * height,
                           hop_shadow_radius, {.colour = rgb(0x3a2450), .alpha = 0.3 * height});
    // Each of the two walks on its own legs, in step with the bob of its hands, and reaches its near arm
    // down to them.
    const std::pair<int, int> people[] = {{0, 5}, {1, 3}};
    for (const auto& [head, hand] : people) {
        const Vec2 at = track(head);
        const double rest = beam_tracks[hand].y.front();
        const double stride = std::clamp((track(hand).y - rest) / 4, -1.0, 1.0);
        for (const int side : {0, 1}) {
            const double sign = side == 0 ? 1 : -1;
            draw_part(painter, spr_tractor_worker_leg, position,
                      at + hips[std::size_t(side)] + Vec2{0, step_reach * sign * stride}, scale, angle);
        }
        const Vec2 shoulder = at + shoulders[0];
        const Vec2 grip = (track(hand) + track(hand + 1)) / 2;
        const double reach = std::max(distance(shoulder, grip), 1.0);
        painter.sprite(spr_tractor_worker_arm_white, position + rotated(scaled(shoulder, scale), angle),
                       {.scale = Vec2{scale.x, scale.y * reach / sleeve_length},
                        .angle = angle + direction(shoulder, grip) - 270});
    }
    for (const auto& [part, number] : parts)
        if (part == spr_tractor_worker_head_white)
            draw_head_part(painter, part, position, track(number), scale, angle);
        else
            draw_part(painter, part, position, track(number), scale, angle);
}

// The manhole workers.

obj_tractor_human_hatch::obj_tractor_human_hatch(const Birth& birth, obj_tractor_hatch_hole& hatch)
    : SiteWorker(birth), id_hatch(hatch) {
    radius_to_hear_horn = 150;
    set_sprite(spr_tractor_human_worker);
}

void obj_tractor_human_hatch::on_horn() {
    if (state == State::nothing && !human_in_hatch) {
        startle();
        state = State::move_down;
    }
}

bool obj_tractor_human_hatch::bulldozer_near_exit() const {
    const auto* other = world().first<obj_tractor_hatch_hole>(
        [this](const obj_tractor_hatch_hole& hole) { return !id_hatch || hole.id_num != id_hatch->id_num; });
    const auto* found = bulldozer();
    return other && found && distance(found->position, other->position) < 150;
}

void obj_tractor_human_hatch::climb() {
    curv_pos = 0;
    state = State::move_up;
    come_out();
}

void obj_tractor_human_hatch::come_out() {
    auto* other = world().first<obj_tractor_hatch_hole>(
        [this](const obj_tractor_hatch_hole& hole) { return !id_hatch || hole.id_num != id_hatch->id_num; });
    if (other)
        id_hatch = *other;
    if (id_hatch) {
        position = id_hatch->position;
        id_hatch->draw_cover = false;
    }
}

void obj_tractor_human_hatch::on_step() {
    if (!id_hatch)
        return;
    const Vec2 hole = id_hatch->position;
    const Vec2 offset = -out_of_hatch;
    switch (state) {
    case State::move_down:
        if (curv_pos < 1) {
            position = hole + out_of_hatch + offset * crv_tractor_jump_in.channel("way")(curv_pos);
            scale = uniform(1 + crv_tractor_jump_in.channel("bump")(curv_pos));
            curv_pos += 0.1;
        } else {
            human_in_hatch = true;
            state = State::nothing;
            id_hatch->draw_cover = true;
            wait.start(60);
        }
        break;
    case State::move_up:
        if (curv_pos < 1) {
            position = hole - offset * crv_tractor_climb_out.channel("way")(curv_pos);
            scale = uniform(1 + crv_tractor_climb_out.channel("bump")(curv_pos));
            curv_pos += 0.1;
        } else {
            curv_pos = 0;
            human_in_hatch = false;
            state = State::nothing;
            scale = uniform(1);
        }
        break;
    case State::nothing: break;
    }
    if (state == State::nothing && !human_in_hatch && distance_to_bulldozer() < dist_to_run)
        on_horn();
    if (human_in_hatch) {
        face(art_facing);
        if (wait.running() && bulldozer_near_exit())
            wait.start(stretched_wait());
    } else if (const auto* found = bulldozer()) {
        face(direction(position, found->position));
    }
}

void obj_tractor_human_hatch::on_key_down(Key key) {
    if (key == Key::space)
        on_horn();
}

void obj_tractor_human_hatch::on_draw(Painter& painter) {
    const DrawnAside aside(*this);
    for (const obj_tractor_hatch_hole& hole : world().all<obj_tractor_hatch_hole>())
        if (!id_hatch || hole.id() != id_hatch->id())
            hole.draw_cover_sprite(painter);
    if (!human_in_hatch && site_cheers(world()))
        draw_cheering(painter, *this, spr_tractor_worker_head);
    else if (!human_in_hatch)
        draw_idle(painter, *this);
    if (id_hatch)
        id_hatch->draw_cover_sprite(painter);
}

bool obj_tractor_human_hatch_lvl_2::bulldozer_near_exit() const {
    return distance_to_bulldozer() < radius_to_check_move_up;
}

void obj_tractor_human_hatch_lvl_2::come_out() {
    if (id_hatch)
        id_hatch->draw_cover = false;
}

// The crane's worker.

obj_tractor_human_on_cran::obj_tractor_human_on_cran(const Birth& birth) : SiteWorker(birth) {
    radius_to_hear_horn = 180;
}

void obj_tractor_human_on_cran::on_create() {
    set_sprite(spr_tractor_human_worker);
    world().layer_depth(layer) = depth;
    Sequence& sequence = create<Sequence>(position, depth, spr_tractor_walker, layer);
    sequence.visible = false;
    walker = sequence;
    walker_scale = sequence.scale;
    start = position;
    last = position;
}

void obj_tractor_human_on_cran::on_horn() {
    if (!running) {
        startle();
        running = true;
    }
}

void obj_tractor_human_on_cran::on_step() {
    if (running) {
        if (pos < 1) {
            position = start + (move_to - start) * pos;
            pos += 0.05;
        } else {
            if (auto* crane = world().first<obj_tractor_tower_crane>())
                crane->take_worker();
            if (walker)
                walker->remove();
            remove();
            return;
        }
        if (position != last)
            face(direction(last, position));
        footprints();
        if (walker) {
            walker->visible = true;
            if (walker->frame_speed == 0)
                walker->frame_speed = 1;
        }
    } else {
        if (const auto* found = bulldozer())
            face(direction(position, found->position));
        if (walker)
            walker->visible = false;
        if (distance_to_bulldozer() < dist_to_run)
            on_horn();
    }
    last = position;
}

void obj_tractor_human_on_cran::on_late_step() {
    if (!walker)
        return;
    walker->position = drawn_place();
    walker->angle = upright(angle);
    walker->scale = scaled(walker_scale * leap() * figure_size, startle_scale(*this));
}

void obj_tractor_human_on_cran::on_draw(Painter& painter) {
    const DrawnAside aside(*this);
    if (!running && site_cheers(world()))
        draw_cheering(painter, *this, spr_tractor_worker_head);
    else if (!running)
        draw_idle(painter, *this);
}

// The manholes and the pipe.

void obj_tractor_hatch_hole::on_create() {
    set_sprite(spr_tractor_hatch);
    id_num = world().count<obj_tractor_hatch_hole>();
    hatch_cup_position = position;
    const auto* builder = site_builder(world());
    const int layout = builder ? builder->lvl : 1;
    if (layout == 0 && id_num == 2) {
        create<obj_tractor_human_hatch>(position + obj_tractor_human_hatch::out_of_hatch, depth - 1, *this);
        draw_cover = false;
        hatch_cup_position = open_cover_place();
    } else if (layout == 1) {
        create<obj_tractor_human_hatch_lvl_2>(position + obj_tractor_human_hatch::out_of_hatch, depth - 1,
                                              *this);
        draw_cover = false;
        hatch_cup_position = open_cover_place();
    }
}

void obj_tractor_hatch_hole::on_draw(Painter& painter) {
    const Vec2 goal = draw_cover ? position : open_cover_place();
    hatch_cup_position += (goal - hatch_cup_position) * 0.4;
    draw_self(painter);
}

void obj_tractor_hatch_hole::draw_cover_sprite(Painter& painter) const {
    painter.sprite(spr_tractor_cap_luk, hatch_cup_position);
}

obj_pipe::obj_pipe(const Birth& birth)
    : Actor(birth), skeleton_file(loadSprite(game(), tractor_minigame_pipe_json)) {
    set_sprite(skeleton_file);
    frame_speed = 0;
    angle = -90;
    scale = uniform(0.5);
}

void obj_pipe::on_animation_end() {
    frame_speed = 0;
    set_frame(frame_count() - 1);
}
