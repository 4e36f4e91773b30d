/*
 * Moves and draws the site's workers, and the manholes and pipe they hide in. Each worker is a
 * small state machine run from `on_step`: it measures its distance to the bulldozer and calls its
 * own `on_horn` when that is too short, so nearness and the horn lead to the same flight. Workers
 * who flee across the grid get their route through `path_of`, and the end of the path picks their
 * next state. `on_draw` then works from the state, angle and limb values the step has left. A
 * manhole and its worker share the hatch's cover: the worker opens and shuts it by a flag and also
 * draws it.
 */
#include "minigames/bulldozer/workers.h"

#include "assets/minigames/bulldozer.h"
#include "frame/drawing/loaded_sprites.h"
#include "minigames/bulldozer/bulldozer.h"
#include "minigames/bulldozer/props.h"
#include "minigames/bulldozer/site.h"
#include "platform/graphics/painter.h"
#include "platform/log.h"
#include "platform/skeleton/skeleton.h"

#include <algorithm>
#include <cmath>
#include <functional>
#include <numbers>

namespace {

/// The art faces down the screen at angle 0.
constexpr double art_facing = 270;
// The share of the remaining turn that one call of `face` makes: a gap of 90 degrees shrinks to
// 63, then to 44.1. It takes a call every frame to come round.
constexpr double facing_ease = 0.3;
constexpr int footprint_every = 4;
// A share of the whole path, not pixels. Walkers look at the point this far ahead of them, since
// the point they stand on would give no direction.
constexpr double ahead_on_path = 0.02;
constexpr double walk_speed = 3;
// Added to `walk_speed` in proportion to how near the bulldozer is; the full 10 would apply at
// distance 0.
constexpr double flee_boost = 10;
/// Where the beam pair's shadows fall as they hop, at the top of the hop.
constexpr Vec2 hop_shadow{20, 28};
/// How far the bulldozer is from a worker while there is none.
constexpr double no_bulldozer = 1e9;

// How near the bulldozer each worker hears its horn.
constexpr double standing_hears = 180, wheelbarrow_hears = 170, beam_pair_hears = 280, hatch_hears = 150,
                 hatch_lvl_2_hears = 148, crane_worker_hears = 180;
/// The keyed rounds of the workers' limbs take this many frames; the standing workers play theirs this fast.
constexpr double stay_round = 12, stay_speed = 0.7;

// The beam pair walk down the site this fast and back up a step to the left, turned round; when they jump
// aside from the bulldozer they hop to that side of the road, with their sequence played faster, and walk on
// faster after it, with it slower.
constexpr double beam_walk = 2, beam_walk_after_jump = 4;
// Added to the pair's starting x, whereas the two `aside` values below are x positions on the site
// in their own right.
constexpr double up_the_site_offset = -50;
constexpr double aside_going_down = 995, aside_going_up = 963;
// A hop's position on its curves grows by `jump_step` a frame, so a hop lasts about twenty frames.
constexpr double jump_step = 0.05, jumping_sequence = 1.2, after_jump_sequence = 0.75;
constexpr double facing_down = 0, facing_up = 180;

// The manhole workers hop in and out a tenth of the way a frame, wait a while below, and stay below while
// the bulldozer is this near the other hatch.
constexpr double hatch_hop_step = 0.1;
constexpr Frames below_for = 60;
constexpr double exit_watched = 150;
/// In the pipe, the wheelbarrow's worker holds this frame of his jump once it has played.
constexpr int jump_held_frame = 13;

// Callers tell that there is no way by a length of 0, and each has its own answer to it: wait on
// the spot or go straight.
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

// One moving part of the pair: `x[i]` and `y[i]` are its place at frame `keys[i]`, so the three
// lists must be equally long. The row's index is the part's number in `on_draw`: 0 and 1 are the
// heads, 2 the beam, 3 and 4 the hands beside head 1, 5 and 6 those beside head 0.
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
    // The offset is scaled first and then turned about `at`, so the parts keep their places
    // relative to each other while the worker turns or grows in a hop.
    painter.sprite(part, at + rotated(scaled(offset, scale), angle), {.scale = scale, .angle = angle});
}

/// A head turns with its worker, but once the worker faces up the screen it turns half a turn less:
/// the shoulders look the same either way, and the face never stands on its head.
double upright(double angle) {
    // The cosine is negative between 90 and 270 degrees: 180 becomes 0 and 200 becomes 20, while
    // 45 stays 45.
    return std::cos(to_radians(angle)) < 0 ? angle - 180 : angle;
}

void draw_head(Painter& painter, Sprite head, Vec2 at, Vec2 scale, double angle) {
    painter.sprite(head, at, {.scale = scale, .angle = upright(angle)});
}

// The offset turns by the full angle and only the sprite itself by `upright`, so the head stays in
// its place on the body.
void draw_head_part(Painter& painter, Sprite head, Vec2 at, Vec2 offset, Vec2 scale, double angle) {
    draw_head(painter, head, at + rotated(scaled(offset, scale), angle), scale, angle);
}

/// The legs and sleeves that the beam pair walk and carry on, under their hands and heads.
constexpr std::array<Vec2, 2> shoulders{Vec2{-19, -1}, Vec2{19, -1}};
constexpr std::array<Vec2, 2> hips{Vec2{-8, 6}, Vec2{8, 6}};
// How far a leg swings either way from its hip, before scaling, at full stride.
constexpr double step_reach = 7;
// The length the sleeve is taken to have at scale 1; a reach of 32 therefore stretches it to twice
// its length.
constexpr double sleeve_length = 16;

/// Where a worker's limb sequence reports a track it refuses: the game's debug log.
std::function<void(const std::string&)> debug_log(const Entity& worker) {
    // The callback holds the worker by reference, so it must not outlive that worker.
    return [&worker](const std::string& line) { worker.runtime().log().debug(line); };
}

/// A worker standing about, drawn as its own sprite, breathes gently.
void draw_standing_sprite(Painter& painter, const Actor& worker, Sprite sprite) {
    painter.sprite(sprite, worker.position, {.scale = breathing(worker), .angle = worker.angle});
}

} // namespace

// Looked up afresh on each call and null when there is no bulldozer, so callers have to check the
// result.
obj_tractor* SiteWorker::bulldozer() const {
    return world().first<obj_tractor>();
}

double SiteWorker::distance_to_bulldozer() const {
    const auto* found = bulldozer();
    return found ? distance(position, found->position) : no_bulldozer;
}

// Subtracting `art_facing` turns a heading on the screen into a sprite angle: heading 270, down
// the screen, asks for angle 0.
void SiteWorker::face(double direction) {
    angle += facing_ease * angle_between(angle, direction - art_facing);
}

// Leaves a print on every fourth call. The prints go into the bulldozer's own particle system, so
// there are none without a bulldozer, though the counter still runs.
void SiteWorker::footprints() {
    if (++particle_counter % footprint_every != 0)
        return;
    if (auto* found = bulldozer())
        found->part_sys.emit(pt_tractor_wheels, position);
}

// The standing worker.

obj_tractor_human_standard_stay::obj_tractor_human_standard_stay(const Birth& birth)
    : SiteWorker(birth), seq(stay_round, stay_speed, [this] { seq.start_play(); }) {
    radius_to_hear_horn = standing_hears;
    for (int track = 0; track < 8; ++track) {
        const auto& values = limb_values[track];
        limbs[std::size_t(track)] =
            seq_element({0, stay_round / 2, stay_round}, {values[0], values[1], values[2]});
        seq.add_element(limbs[std::size_t(track)], debug_log(*this));
    }
    seq.start_play();
}

void obj_tractor_human_standard_stay::on_create() {
    set_sprite(spr_tractor_human_worker);
    // The same callback serves both journeys, and the state tells which one has ended: a flight
    // ends in waiting, the way home in standing about.
    path.on_end = [this] {
        if (state == State::run_away)
            state = State::wait_tractor_pass;
        else if (state == State::come_back)
            state = State::nothing;
    };
}

// Point 0 is for a bulldozer higher on the screen, where y is smaller; point 1 is for one level or
// lower, and also for none.
int obj_tractor_human_standard_stay::flight_point() const {
    const auto* found = bulldozer();
    return found && found->position.y < position.y ? 0 : 1;
}

// Heard only while standing or on the way home. A worker already running or waiting ignores it, so
// repeated horns and the nearness test in `on_step` don't restart the flight.
void obj_tractor_human_standard_stay::on_horn() {
    if (state != State::nothing && state != State::come_back)
        return;
    // Called on each flight that is accepted, not just the first, so an override that must act
    // once has to keep its own flag, as the cement worker does with `cement_in_hand`.
    on_first_flight();
    run_to_point = flight_point();
    const Path way = path_of(world(), position, points_to_run[std::size_t(run_to_point)]);
    state = State::run_away;
    if (way.length() > 0)
        path.start(way, walk_speed);
    else
        path.stop();
    // Kept even when its length is 0: `on_step` looks at it to turn a flight without a route into
    // waiting on the spot.
    flight = way;
}

// Sends the worker home once the bulldozer is farther than `come_back_beyond`. It is also called
// during the flight, so a worker may turn back before reaching its refuge.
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
    // The nearer the bulldozer, the faster the walk: 3 at `dist_to_run` or beyond, 8 at half of
    // it, and close to 13 when it is almost upon the worker. It is set anew each step because the
    // distance changes during the run.
    path.speed = d < dist_to_run ? walk_speed + flee_boost * (1 - d / dist_to_run) : walk_speed;
    if ((state == State::nothing || state == State::come_back) && d < dist_to_run)
        on_horn();
    // The state is read again here because `on_horn` may just have changed it; a flight that found
    // no route becomes waiting in the same step.
    if (state == State::run_away) {
        if (flight.length() == 0)
            state = State::wait_tractor_pass;
        come_back_check();
    } else if (state == State::wait_tractor_pass) {
        come_back_check();
    }
}

void obj_tractor_human_standard_stay::draw_standing(Painter& painter) {
    draw_standing_sprite(painter, *this, sprite());
}

void obj_tractor_human_standard_stay::on_draw(Painter& painter) {
    if (state != State::run_away && state != State::come_back)
        return draw_standing(painter);
    // Limbs are numbered from 2 and take two tracks each: limb 4 reads `limbs[4]` for x and
    // `limbs[5]` for y.
    const auto limb = [this](int number) {
        const std::size_t x = std::size_t(number - 2) * 2;
        return Vec2{limbs[x].current_value, limbs[x + 1].current_value};
    };
    // Painted in this order, with the head after them, so later parts cover earlier ones where
    // they overlap.
    const std::pair<Sprite, int> parts[] = {
        {spr_tractor_worker_hand_2, 4},
        {spr_tractor_worker_hand_1, 5},
        {spr_tractor_worker_hand_2, 3},
        {spr_tractor_worker_hand_1, 2},
    };
    for (const auto& [part, number] : parts)
        draw_part(painter, part, position, limb(number), scale, angle);
    painter.sprite(spr_tractor_worker_head, position, {.scale = scale, .angle = angle});
}

// The cement worker.

obj_tractor_human_with_cement::obj_tractor_human_with_cement(const Birth& birth)
    : obj_tractor_human_standard_stay(birth) {
    points_to_run = {Vec2{101, 390}, Vec2{417, 535}};
}

// Chooses by x rather than y: a bulldozer to the right sends the worker to (101, 390); one to the
// left or level, or none, to (417, 535).
int obj_tractor_human_with_cement::flight_point() const {
    const auto* found = bulldozer();
    return found && found->position.x > position.x ? 0 : 1;
}

// Puts the bag down once. The flag is cleared before anything else, so later flights leave no
// second bag and `draw_standing` goes back to the plain worker.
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
    draw_standing_sprite(painter, *this, spr_worker_with_hands);
    // The bag's offset turns with the worker: at angle 0, facing down the screen, it lies 22
    // pixels below the centre, in front of him.
    painter.sprite(spr_tractor_cement_val, position + rotated({0, 22}, angle),
                   {.scale = scale, .angle = angle});
}

// The wheelbarrow's worker.

obj_tractor_human_with_wheelbarrow::obj_tractor_human_with_wheelbarrow(const Birth& birth)
    : SiteWorker(birth), skeleton_file(loadSprite(game(), tractor_minigame_loader_json)) {
    radius_to_hear_horn = wheelbarrow_hears;
}

void obj_tractor_human_with_wheelbarrow::on_create() {
    set_sprite(skeleton_file);
    scale = uniform(0.5);
    play("walk");
    // The walk's upper end lies 90 pixels above the view, and is taken from the view as it stands
    // at creation.
    top_y_coord = view().top - 90;
    wheelbarrow = create<obj_tractor_wheelbarrow>(position, depth + 1);
    pipe = create<obj_pipe>({298, 421.5}, depth - 1);
    path.on_end = [this] {
        if (state == State::run_away)
            state = State::nothing;
        else if (state == State::run_in_pipe)
            state = State::stay_in_pipe;
    };
    // Comes last because it needs both `top_y_coord` and the wheelbarrow, which it puts into the
    // worker's hands.
    walk_to(0);
}

// The name is kept because `on_step` and `on_animation_end` decide by it what to do next.
void obj_tractor_human_with_wheelbarrow::play(std::string_view name) {
    animation = name;
    skeleton().play(name);
}

// The curve turns the evenly growing share into a place between `top_y_coord` and
// `bottom_y_coord`: a curve value of 0 is the top, 1 the bottom. During `State::action` the
// wheelbarrow isn't held, since its tipping sets its own angle.
void obj_tractor_human_with_wheelbarrow::walk_to(double share) {
    position.y = top_y_coord + (bottom_y_coord - top_y_coord) * crv_tractor_walk(share);
    if (wheelbarrow && state != State::action)
        hold_wheelbarrow();
}

// Does nothing once the bulldozer has this same wheelbarrow; otherwise the two would both be
// placing it.
void obj_tractor_human_with_wheelbarrow::hold_wheelbarrow() {
    const auto* found = bulldozer();
    if (!wheelbarrow || (found && found->wheelbarrow.get() == wheelbarrow.get()))
        return;
    wheelbarrow->position = position;
    wheelbarrow->angle = angle;
}

// Ignored only once he stands in the pipe. A horn during a run is accepted and plans the route
// again from where he is.
void obj_tractor_human_with_wheelbarrow::on_horn() {
    if (state == State::stay_in_pipe)
        return;
    // Away from the bulldozer: down into the pipe while it is higher up the site, else off the top; low
    // down the site the pipe is always the nearer way out.
    const auto* found = bulldozer();
    constexpr double pipe_line = 378;
    constexpr double higher_by = 20; ///< how much higher up the site the bulldozer must be
    constexpr Vec2 in_pipe{390, 420}, off_the_top{432, -52};
    constexpr double run_speed = 6.8;
    // For a worker at y 200, a bulldozer at 170 sends him into the pipe, as 170 + 20 is less than
    // 200; one at 185 sends him off the top. From y 378 down, or with no bulldozer, it is the
    // pipe.
    const bool into_pipe = position.y >= pipe_line || !found || found->position.y + higher_by < position.y;
    state = into_pipe ? State::run_in_pipe : State::run_away;
    const Vec2 goal = into_pipe ? in_pipe : off_the_top;
    flight = path_of(world(), position, goal);
    if (flight.length() == 0)
        flight = Path({position, goal}); // straight there, over whatever lies between
    path.start(flight, run_speed);
    // He lets go of the wheelbarrow for good: with this empty, the later steps no longer move,
    // fill or tip it.
    wheelbarrow = {};
    play("run");
}

void obj_tractor_human_with_wheelbarrow::on_step() {
    // `curv_pos` runs from 0 to 1 on the way down and back to 0 on the way up, so each way takes
    // about 200 steps.
    constexpr double walk_step = 0.005;
    // Headings: down the site, up it, and along it to the pipe.
    constexpr double down = 270, up = 90, left = 180;
    // It fills the wheelbarrow this long after it stops, the sand showing over so many frames, and tips it
    // back up this long after, a few degrees a frame up to this much past its own lean.
    constexpr Frames fill_after = 63, sand_frames = 46, tilt_back_after = 140;
    constexpr double tip_step = 4, tip_most = 30;
    // In the pipe it jumps, shaking it a moment, and slides back inside its mouth, a share of the way a
    // frame.
    constexpr Frames pipe_shake = 10;
    constexpr double pipe_mouth = 360, slide_back = 0.1;
    /// It runs from a bulldozer this near while it works.
    constexpr double too_near = 135;
    switch (state) {
    case State::move_down:
        face(down);
        // The clamp at 1 matters: the step after it starts the work, and `move_up` later begins
        // from exactly that value.
        if (curv_pos < 1) {
            walk_to(curv_pos);
            curv_pos = std::min(1.0, curv_pos + walk_step);
        } else {
            play("action");
            state = State::action;
            if (wheelbarrow)
                wheelbarrow->start_fill.start(fill_after);
        }
        break;
    case State::action:
        face(down);
        if (wheelbarrow) {
            if (wheelbarrow->fill)
                wheelbarrow->sand_alpha = std::min(1.0, wheelbarrow->sand_alpha + 1.0 / double(sand_frames));
            // Tips by 4 degrees while at least 4 are left of the 30: from his own angle it goes 4,
            // 8 and so on to 28, where the remaining 2 stop it.
            if (!wheelbarrow->back_to_angle) {
                if (angle + tip_most - wheelbarrow->angle >= tip_step)
                    wheelbarrow->angle += tip_step;
                // Started only when it isn't already running; restarting it on each step would
                // keep it from ever running out.
                if (!wheelbarrow->tilt_back.running())
                    wheelbarrow->tilt_back.start(tilt_back_after);
            } else if (wheelbarrow->angle > angle) {
                // Comes back by 4 degrees a step, and the maximum stops it at the worker's own
                // angle instead of swinging past.
                wheelbarrow->angle = std::max(angle, wheelbarrow->angle - tip_step);
            }
        }
        break;
    case State::move_up:
        face(up);
        if (curv_pos > 0) {
            walk_to(curv_pos);
            curv_pos = std::max(0.0, curv_pos - walk_step);
        } else {
            // The sand vanishes at the top end of the walk, so the next trip down starts with an
            // empty wheelbarrow.
            if (wheelbarrow)
                wheelbarrow->sand_alpha = 0;
            state = State::move_down;
        }
        break;
    case State::run_away:
    case State::run_in_pipe: face(direction(position, flight.at(path.progress() + ahead_on_path))); break;
    case State::stay_in_pipe:
        face(left);
        // The first step in the pipe starts the jump and the shake; the stored name keeps later
        // steps from starting them again, and they slide him instead.
        if (animation != "jump") {
            play("jump");
            if (pipe)
                pipe->shake.start(pipe_shake);
        } else if (position.x > pipe_mouth) {
            // Arriving at x 390, he is 30 from the mouth, then 27, then 24.3: quick at first and
            // ever slower.
            position.x += (pipe_mouth - position.x) * slide_back;
        }
        break;
    case State::nothing: face(down); break;
    }
    if (state != State::action && state != State::stay_in_pipe)
        footprints();
    // Nearness counts only while he works. In the running states it would plan the route again on
    // each step.
    if ((state == State::move_up || state == State::move_down || state == State::action) &&
        distance_to_bulldozer() < too_near)
        on_horn();
}

void obj_tractor_human_with_wheelbarrow::on_animation_end() {
    if (animation == "jump") {
        // Holding a frame leaves him in the pose of the jump for as long as he stays in the pipe.
        skeleton().set_frame(jump_held_frame);
    } else if (animation == "action") {
        state = State::move_up;
        play("walk");
        // Both flags are cleared for the next trip, or the wheelbarrow would neither wait for its
        // sand nor tip.
        if (wheelbarrow) {
            wheelbarrow->back_to_angle = false;
            wheelbarrow->fill = false;
        }
    }
}

// The beam pair.

obj_tractor_humans_with_beam::obj_tractor_humans_with_beam(const Birth& birth)
    : SiteWorker(birth), seq(stay_round, anim_speed, [this] { seq.start_play(); }) {
    radius_to_hear_horn = beam_pair_hears;
    for (int track = 0; track < 7; ++track) {
        const BeamTrack& row = beam_tracks[track];
        // Part n keeps its x in `limbs[2n]` and its y in `limbs[2n + 1]`, which `on_draw` relies
        // on.
        limbs[std::size_t(track) * 2] = seq_element(row.keys, row.x);
        limbs[(std::size_t(track) * 2) + 1] = seq_element(row.keys, row.y);
    }
    for (seq_element& limb : limbs)
        seq.add_element(limb, debug_log(*this));
    seq.start_play();
}

void obj_tractor_humans_with_beam::on_create() {
    set_sprite(spr_humans_bbox);
}

// Starts a new pass in the given direction. The x jumps at once, so it is called when the pair are
// out of view. Clearing `now_is_top` allows one hop again, and the speeds return to those of a
// plain walk.
void obj_tractor_humans_with_beam::turn(bool down) {
    walking_down = down;
    current_x_offset = down ? 0 : up_the_site_offset;
    position.x = start_position.x + current_x_offset;
    angle = down ? facing_down : facing_up;
    seq.spd = anim_speed;
    now_is_top = false;
    speed_humans = beam_walk;
}

void obj_tractor_humans_with_beam::on_step() {
    constexpr double turn_beyond = 150;
    const Rect camera = view();
    if (walking_down) {
        position.y += speed_humans;
        // The whole box has to be 150 pixels past the camera's edge, so the leap in x and the half
        // turn happen out of sight.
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
        const double target = walking_down ? aside_going_down : aside_going_up;
        // An `aside` of 0 is their lane and 1 the target. After the hop nothing sets x until
        // `turn`, so they walk on along the side of the road.
        position.x = base + (target - base) * aside(curv_pos);
        // Takes effect from the next step, as this step's walking is already done; they stand
        // still along the road until the hop ends.
        speed_humans = 0;
        seq.spd = jumping_sequence;
        curv_pos += jump_step;
        if (curv_pos >= 1) {
            // Stays set until `turn`, which is what limits them to one hop in a pass.
            now_is_top = true;
            speed_humans = beam_walk_after_jump;
            seq.spd = after_jump_sequence;
            now_jump = false;
            curv_pos = 0;
        }
    }
}

// Only raises the flag; `on_step` carries out the hop. It may be called on each frame while the
// bulldozer is near, and the two checks keep a hop from starting over.
void obj_tractor_humans_with_beam::on_horn() {
    if (!now_jump && !now_is_top)
        now_jump = true;
}

void obj_tractor_humans_with_beam::on_key_down(Key key) {
    if (key == Key::space)
        on_horn();
}

void obj_tractor_humans_with_beam::on_draw(Painter& painter) {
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
    // The hop's height is read back from the scale: at 1.125 it is 0.5, which puts the shadow at
    // (10, 14) with an alpha of 0.15.
    const double height = std::clamp((scale.x - 1) / hop_top, 0.0, 1.0);
    if (height > 0)
        for (const int head : {0, 1})
            painter.circle(position + rotated(scaled(track(head), scale), angle) + hop_shadow * height,
                           hop_shadow_radius, {.colour = rgb(0x3a2450), .alpha = 0.3 * height});
    // Each of the two walks on its own legs, in step with the bob of its hands, and reaches its near arm
    // down to them.
    const std::pair<int, int> people[] = {{0, 5}, {1, 3}};
    for (const auto& [head, hand] : people) {
        const Vec2 at = track(head);
        const double rest = beam_tracks[hand].y.front();
        // The hand's distance from its first key, over 4 and clamped, drives the legs. Hand 5 is 7
        // from rest at its middle key, which clamps to 1: one leg goes to +7 and the other to -7.
        const double stride = std::clamp((track(hand).y - rest) / 4, -1.0, 1.0);
        for (const int side : {0, 1}) {
            const double sign = side == 0 ? 1 : -1;
            draw_part(painter, spr_tractor_worker_leg, position,
                      at + hips[std::size_t(side)] + Vec2{0, step_reach * sign * stride}, scale, angle);
        }
        const Vec2 shoulder = at + shoulders[0];
        const Vec2 grip = (track(hand) + track(hand + 1)) / 2;
        // Kept at 1 or more so that the sleeve never shrinks to nothing when hand and shoulder
        // meet.
        const double reach = std::max(distance(shoulder, grip), 1.0);
        // The direction from shoulder to grip is measured before the pair's turn, so their angle
        // is added; 270 is taken off because the sleeve hangs down the screen at angle 0.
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
    radius_to_hear_horn = hatch_hears;
    set_sprite(spr_tractor_human_worker);
}

// Ignored during a hop in or out and while he is below, so `curv_pos` is never disturbed halfway.
void obj_tractor_human_hatch::on_horn() {
    if (state == State::nothing && !human_in_hatch)
        state = State::move_down;
}

// The exit is the other hatch, the one `come_out` moves him to. With no other hatch or no
// bulldozer the answer is no.
bool obj_tractor_human_hatch::bulldozer_near_exit() const {
    const auto* other = world().first<obj_tractor_hatch_hole>(
        [this](const obj_tractor_hatch_hole& hole) { return !id_hatch || hole.id_num != id_hatch->id_num; });
    const auto* found = bulldozer();
    return other && found && distance(found->position, other->position) < exit_watched;
}

// The jump in leaves `curv_pos` at its end, so it has to go back to 0 before the climb.
void obj_tractor_human_hatch::climb() {
    curv_pos = 0;
    state = State::move_up;
    come_out();
}

// Swaps his hatch for the other one, so he surfaces there and dives from there next time. If there
// is no other, he comes up where he went in.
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
    // The curve's "way" goes from 0 to 1 in both hops: going in, it leads from `out_of_hatch`
    // beside the hole to the hole; coming out, subtracting the negated offset leads from the hole
    // to that place.
    const Vec2 offset = -out_of_hatch;
    switch (state) {
    case State::move_down:
        if (curv_pos < 1) {
            position = hole + out_of_hatch + offset * crv_tractor_jump_in.channel("way")(curv_pos);
            scale = uniform(1 + crv_tractor_jump_in.channel("bump")(curv_pos));
            curv_pos += hatch_hop_step;
        } else {
            human_in_hatch = true;
            state = State::nothing;
            id_hatch->draw_cover = true;
            wait.start(below_for);
        }
        break;
    case State::move_up:
        if (curv_pos < 1) {
            position = hole - offset * crv_tractor_climb_out.channel("way")(curv_pos);
            scale = uniform(1 + crv_tractor_climb_out.channel("bump")(curv_pos));
            curv_pos += hatch_hop_step;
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
        // The wait is lengthened only while it still runs; once it is over and he is climbing, a
        // bulldozer at the exit can't start it again.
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
    // The order makes the picture: the other covers first, then the worker over them, and last his
    // own hatch's cover, which can slide over him.
    for (const obj_tractor_hatch_hole& hole : world().all<obj_tractor_hatch_hole>())
        if (!id_hatch || hole.id() != id_hatch->id())
            hole.draw_cover_sprite(painter);
    if (!human_in_hatch)
        draw_standing_sprite(painter, *this, sprite());
    if (id_hatch)
        id_hatch->draw_cover_sprite(painter);
}

obj_tractor_human_hatch_lvl_2::obj_tractor_human_hatch_lvl_2(const Birth& birth,
                                                             obj_tractor_hatch_hole& hatch)
    : obj_tractor_human_hatch(birth, hatch) {
    radius_to_hear_horn = hatch_lvl_2_hears;
}

// He comes up where he went down, so his own distance to the bulldozer is the one to watch.
bool obj_tractor_human_hatch_lvl_2::bulldozer_near_exit() const {
    return distance_to_bulldozer() < radius_to_check_move_up;
}

// Opens the cover but keeps the same hatch, unlike the worker who crosses to the other one.
void obj_tractor_human_hatch_lvl_2::come_out() {
    if (id_hatch)
        id_hatch->draw_cover = false;
}

// The crane's worker.

obj_tractor_human_on_cran::obj_tractor_human_on_cran(const Birth& birth) : SiteWorker(birth) {
    radius_to_hear_horn = crane_worker_hears;
}

void obj_tractor_human_on_cran::on_create() {
    set_sprite(spr_tractor_human_worker);
    world().layer_depth(layer) = depth;
    // A separate sequence shows his running; it stays hidden while he stands, and his own sprite
    // is drawn instead.
    Sequence& sequence = create<Sequence>(position, depth, spr_tractor_walker, layer);
    sequence.visible = false;
    walker = sequence;
    start = position;
    last = position;
}

void obj_tractor_human_on_cran::on_horn() {
    running = true;
}

void obj_tractor_human_on_cran::on_step() {
    if (running) {
        if (pos < 1) {
            // A straight run from `start` to `move_to`, without the path grid, in about twenty
            // steps.
            position = start + (move_to - start) * pos;
            pos += 0.05;
        } else {
            // At the end the crane takes over, and the sequence is removed before the worker who
            // refers to it. The return keeps the rest of the step from working on a removed
            // worker.
            if (auto* crane = world().first<obj_tractor_tower_crane>())
                crane->take_worker();
            if (walker)
                walker->remove();
            remove();
            return;
        }
        // The first running step leaves him at `start`, and two equal points have no direction
        // between them.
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
    // Set at the end of the step, since the heading above needs the place from the step before.
    last = position;
}

void obj_tractor_human_on_cran::on_late_step() {
    if (!walker)
        return;
    // The sequence is a separate entity, so place and angle are copied to it after the step has
    // settled them.
    walker->position = position;
    walker->angle = upright(angle);
}

void obj_tractor_human_on_cran::on_draw(Painter& painter) {
    if (!running)
        draw_standing_sprite(painter, *this, sprite());
}

// The manholes and the pipe.

void obj_tractor_hatch_hole::on_create() {
    set_sprite(spr_tractor_hatch);
    id_num = world().count<obj_tractor_hatch_hole>();
    hatch_cup_position = position;
    const auto* builder = site_builder(world());
    // Without a builder the hatch behaves as in layout 1. There each hatch has its own worker; in
    // layout 0 only the hatch numbered 2 has one, and he uses the other as his way out.
    const int layout = builder ? builder->lvl : 1;
    if (layout == 0 && id_num == 2) {
        create<obj_tractor_human_hatch>(position + obj_tractor_human_hatch::out_of_hatch, depth - 1, *this);
        draw_cover = false;
        // The cover is put straight into its open place, or it would be seen sliding there as the
        // scene begins.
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
    // Each draw covers 0.4 of the way left, so a cover 50 pixels off is 30 away after one and 18
    // after two. Only the hole is drawn here; the cover is left to the worker.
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
    // Stopped and set to its last frame, the pipe holds that pose when its animation ends.
    frame_speed = 0;
    set_frame(frame_count() - 1);
}
