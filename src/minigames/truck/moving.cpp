/*
 * Runs the moving lifts of the truck course, each made of a frame that stands still and a separate
 * part that carries the truck. The frame keeps its travel as a share, move_pos, which move_part
 * advances, eases and hands to the frame's own place_part. In play a frame rests with move_speed
 * at 0 until its part's on_late_step finds the truck on it. At an end the frame asks the part's
 * check_ev_stage, then turns, pauses and goes back. Removing a frame removes its part, which in
 * turn takes its sound and its wall along.
 */
#include "minigames/truck/moving.h"

#include "assets/minigames/truck.h"
#include "frame/audio/sounds.h"
#include "minigames/truck/course.h"
#include "minigames/truck/truck.h"
#include "minigames/truck/truck_game.h"
#include "platform/graphics/painter.h"
#include "platform/input/input.h"

#include <algorithm>
#include <cmath>

namespace {

// The slab's top lies at 0, so a part's own y is the height at which the wheels roll; the
// thickness only reaches downwards.
constexpr double part_thickness = 40;
constexpr double part_friction = 8;
constexpr double seen_from = 800;
// near and far are ref_dist and max_dist.
constexpr SoundEmitter falloff{.near = 200, .far = 1100};
// Steps between the truck's arrival and the first movement: move_part counts 3, 2, 1 down and
// moves the part in the fourth step.
constexpr Frames start_delay = 3;
constexpr double rail_inset = 190;
constexpr double rail_drop = 4;
// rail_speed over the drawn width gives save_move_speed; offset_platform served the course editor only.
constexpr double rail_speed = 12;
/// The frames' pause at each end of the travel; the diagonal lift's is shorter.
constexpr Frames end_pause = 60, diagonal_end_pause = 30;
/// A step may carry the travel this little past an end, which then turns it; it starts back from just
/// inside the end.
constexpr double past_end = 0.01;
constexpr double back_from_end = 0.99;
/// On the low level a part with a truck on it stops once it is past this share of its travel; a diagonal lift
/// laid the other way, once it is below the other.
constexpr double far_share = 0.6, diagonal_back_far_share = 0.4;
// Measured from the floor line, so the rope lift's lower stop lies at 1000 - 370 = 630.
constexpr double final_low_stop = -370;
constexpr double ledge_left = 55;
constexpr double ledge_right = 49;
constexpr double ledge_thickness = 34;
// The two ends of the travel from the ledge, for a lift with move_index 1. Their x is multiplied
// by -move_index, which puts them left of the ledge for 1 and right of it for -1.
constexpr Vec2 diagonal_upper{230, 7};
constexpr Vec2 diagonal_lower{474, 118};
// The ledge's distance from the chaining point when the lift climbs towards it. Less the 474 of
// the lower end, it leaves the part's middle 175 beyond that point.
constexpr double diagonal_span = 649;
constexpr double diagonal_step_in = 50;
// The ropes are drawn with spr_platform_up_down_rope, with no rope_spr field.
constexpr Vec2 rope_pos_1{-134, -832};
constexpr Vec2 rope_pos_2{124, -833};
constexpr double rope_below_part = 46;
constexpr double roller_drop = 15;
// The tray runs on two small wheels, each on a short strut, in the slot of the track below it.
constexpr double carriage_reach = 118;
constexpr double strut_top = 34;
constexpr double strut_width = 0.75;
constexpr double strut_tall = 46;
constexpr double carriage_wheel_drop = 80;
constexpr double carriage_wheel_size = 0.5;
// Shared by the part, which draws its gear there, and by the frame, which lays the track under
// that gear; a change moves both together.
constexpr double gear_reach = 95;
constexpr double gear_drop = 55;
constexpr double column_top_y = 18;
constexpr double left_column_drop = 202;
constexpr double right_column_drop = 64;
constexpr double left_column_shift = 339;
constexpr double arm_start_look = 1000;
// The gantry of a rope lift hangs from the roof on its rods, above the highest view.
constexpr double gantry_top = 860;
constexpr double roof_y = -520;
// A rod keeps this far from a lamp's cord, beyond the shade's half width and its own; on the bar it
// hangs no farther out than its end, and keeps some way apart from the other rod.
constexpr double lamp_clearance = 78;
constexpr double rod_outmost = 182;
constexpr double rod_inmost = 40;
// The diagonal lift's gear rolls on a track that runs past its lower end, over the left column, and up
// into the motor at the ledge.
constexpr double track_below_gear = 37;
constexpr double track_past_low_end = 40;
constexpr double track_into_motor = 90;
// The rail stands on two posts a little in from its ends, the way the ramps do.
constexpr double rail_post_inset = 20;
constexpr double rail_post_top = 94;
constexpr double rail_post_width = 1.2;
constexpr double rail_longest_span = 330; ///< a rack's width, about
constexpr double rail_clamp_rise = 4;
constexpr double rail_clamp_tall = 14;
constexpr double rail_clamp_width = 2.2;

} // namespace

// The parts.

obj_platform_moving_parent::obj_platform_moving_parent(const Birth& birth, std::string_view kind_word,
                                                       Sound sound)
    : Actor(birth), name_platform_event(kind_word), sound_id(sound) {}

obj_platform_moving_parent::~obj_platform_moving_parent() = default;

// The slab is centred on the part, and its density is 0 because the frame places it by teleport. A
// wall is made only if the level is low at this moment, so the other methods must cope with a part
// that has none.
void obj_platform_moving_parent::on_create() {
    body.add({.shape = road_slab(-width() / 2, width() / 2, part_thickness),
              .density = 0,
              .friction = part_friction,
              .restitution = 0,
              .group = road_group});
    if (difficulty() == Difficulty::low)
        right_border_collide = create<obj_truck_platform_right_border>(position, -500);
}

// The loop and the wall are the part's own: left behind, the sound would go on playing and the
// wall would stand in the course with nothing to move it.
void obj_platform_moving_parent::on_destroy() {
    if (audio_emmiter)
        game().audio().stop(audio_emmiter);
    if (right_border_collide)
        right_border_collide->remove();
}

void obj_platform_moving_parent::on_early_step() {
    auto* truck = world().first<obj_truck_pltf_car>();
    // Standing across the seam between two parts, the truck goes with the one that bears its middle: held by
    // the other, it would stay behind as that one went back from under it, and tip into the gap.
    if (truck && truck->an_antiwheel_on(body)) {
        // Only the x of the hull's middle counts, with both edges included; the height plays no
        // part.
        const auto bears = [&](const obj_platform_moving_parent& part) {
            const Rect top = part.box();
            const double middle = truck->gear.hull.position().x;
            return middle >= top.left && middle <= top.right;
        };
        const obj_platform_moving_parent* held = truck->current_colide_obj.get();
        // With the hull's middle at 500, a part spanning 455 to 700 takes the truck from one
        // spanning 100 to 450, while a holder spanning 300 to 520 keeps it from a neighbour that
        // starts at 530. If the middle is over a gap and neither bears it, the part whose step
        // runs last has it.
        if (!held || bears(*this) || !bears(*held))
            truck->current_colide_obj = *this;
    }
    if (right_border_collide && static_pl_id) {
        // The wall's foot follows the part's lower right corner in each step, and the wall is
        // switched off again as soon as the frame's speed is 0.
        const Rect edge = box();
        // Only the low level holds the truck on a moving part, though its level may change under it.
        right_border_collide->hold({edge.right, edge.bottom},
                                   static_pl_id->move_speed != 0 && difficulty() == Difficulty::low);
    }
    // A muted loop needs no position; once sound_on has raised the gain, the next early step
    // brings the emitter up to the part again.
    if (emitter_enabled)
        game().audio().set_emitter(audio_emmiter, {position, falloff.near, falloff.far});
    // The flag is set with the first sighting, so the event goes out once per part however often
    // the truck comes and goes.
    if (truck && !platform_appeared && std::abs(position.x - truck->position.x) < seen_from) {
        platform_appeared = true;
        send_course_event(game(), {name_platform_event, "appeared"});
    }
    if (truck && truck->all_wheels_on(body))
        truck->current_all_whell_collide_platform_id = *this;
}

// Starts the frame when the truck's back_antiwheel_on answers for this body. seted_move_speed lets
// that happen once: a part stopped at its far end on the low level therefore stays stopped with
// the truck still on it, until set_start_position clears the flag.
void obj_platform_moving_parent::on_late_step() {
    auto* truck = world().first<obj_truck_pltf_car>();
    if (!truck || seted_move_speed || !static_pl_id || !truck->back_antiwheel_on(body))
        return;
    static_pl_id->move_speed = static_pl_id->start_speed();
    static_pl_id->sleep_counter = start_delay;
    seted_move_speed = true;
}

// move_part may call this in every moving step, so the two flags split the work: audio_started
// covers the one start of the loop, emitter_enabled the gain. If the sound can't be started,
// neither flag is set and the next call tries again.
void obj_platform_moving_parent::sound_on() {
    if (!static_pl_id || static_pl_id->move_speed == 0)
        return;
    if (!audio_started) {
        audio_emmiter = snd_play(game(), sound_id, {.loop = true, .priority = 1});
        if (!audio_emmiter)
            return;
        audio_started = true;
        // The emitter is placed and the gain put to 0 before the loop is let through below, so
        // that it isn't heard from a wrong place first.
        game().audio().set_emitter(audio_emmiter, {position, falloff.near, falloff.far});
        game().audio().set_gain(audio_emmiter, 0);
    }
    if (!emitter_enabled) {
        game().audio().set_gain(audio_emmiter, 1);
        emitter_enabled = true;
    }
}

// Only mutes the loop, which runs on so that sound_on can bring it back without a new start. The
// early return matters because the pause calls this in each of its steps.
void obj_platform_moving_parent::sound_off() {
    if (!emitter_enabled)
        return;
    game().audio().set_gain(audio_emmiter, 0);
    emitter_enabled = false;
}

// Runs when move_part finds the travel past an end, before the speed is reversed. The position is
// then below 0 or at least 1, so the shares used here only tell which end it is.
void obj_platform_moving_parent::check_ev_stage() {
    auto* truck = world().first<obj_truck_pltf_car>();
    if (!truck || !static_pl_id)
        return;
    const bool all = truck->all_wheels_on(body);
    // The hull counts as well as the wheels, so a truck lying tipped on the part also holds it at
    // the far end.
    const bool some = truck->any_wheel_on(body) || truck->gear.hull.overlaps(body);
    const auto* diagonal = dynamic_cast<const obj_truck_platform_diagonal_static*>(static_pl_id.get());
    const double at = static_pl_id->move_pos;
    // A lift laid the other way starts near 1 and has its far end at 0: there 1.01 isn't far but
    // -0.01 is, the reverse of the other frames.
    const bool far = diagonal && diagonal->move_index < 0 ? at < diagonal_back_far_share : at > far_share;
    // move_part negates the speed right after this call, and a negated 0 is still 0, so the part
    // stays at this end after its pause.
    if (difficulty() == Difficulty::low && some && far)
        static_pl_id->move_speed = 0;
    // A stage needs all the wheels on the part, and each turn marks at most one. The size check
    // keeps the index inside the array once every stage has been marked.
    if (all && current_check_stage < int(array_stages_move.size())) {
        array_stages_move[current_check_stage] = 1;
        truck->check_event_for_id = *this;
        ++current_check_stage;
    }
}

void obj_platform_moving_parent::on_draw(Painter& painter) {
    draw_self(painter);
    if (state().debug) {
        body.draw_shapes(painter);
        const auto kind = [](const Handle<obj_platforms_parent>& frame) {
            return frame ? std::string(frame->name()) : std::string("none");
        };
        painter.text(kind(prew_element) + " / " + kind(next_element), {position.x, box().top - 50},
                     {.size = 40, .horizontal = Align::centre});
    }
}

obj_truck_platform_up_down_move::obj_truck_platform_up_down_move(const Birth& birth)
    : obj_platform_moving_parent(birth, "up_down", snd_track_beam_2) {
    set_sprite(spr_platform_up_down_move);
}

obj_truck_platform_left_right_move::obj_truck_platform_left_right_move(const Birth& birth)
    : obj_platform_moving_parent(birth, "left_right", snd_track_beam_1) {
    set_sprite(spr_platform_left_right_move);
}

void obj_truck_platform_left_right_move::on_draw(Painter& painter) {
    const Rect edge = box();
    // One degree for each unit of the travel, negative as the part goes right. With a distance of
    // 600, half way gives -300 for the rollers at the edges and -600 for the small wheels, which
    // at half the size turn twice as far.
    const double turn = -distance * position_on_travel;
    const double strut_height = game().sprites().size(spr_platform_diagonal_column_top).y;
    for (const double side : {-carriage_reach, carriage_reach}) {
        painter.sprite(spr_platform_diagonal_column_top, {position.x + side, position.y + strut_top},
                       {.scale = {strut_width, strut_tall / strut_height}});
        painter.sprite(spr_platform_left_right_roller, {position.x + side, position.y + carriage_wheel_drop},
                       {.scale = uniform(carriage_wheel_size), .angle = turn / carriage_wheel_size});
    }
    // Drawn before the base's drawing, so that the part's picture covers the inner halves of the
    // rollers.
    painter.sprite(spr_platform_left_right_roller, {edge.left, position.y + roller_drop}, {.angle = turn});
    painter.sprite(spr_platform_left_right_roller, {edge.right, position.y + roller_drop}, {.angle = turn});
    obj_platform_moving_parent::on_draw(painter);
}

obj_truck_platform_rotated_move::obj_truck_platform_rotated_move(const Birth& birth)
    : obj_platform_moving_parent(birth, "rotated", snd_track_beam_3) {
    set_sprite(spr_circle_platform_move);
}

obj_truck_platform_diagonal_move_part::obj_truck_platform_diagonal_move_part(const Birth& birth)
    : obj_platform_moving_parent(birth, "diagonal", snd_track_beam_0) {
    set_sprite(spr_platform_diagonal_move);
}

void obj_truck_platform_diagonal_move_part::on_draw(Painter& painter) {
    obj_platform_moving_parent::on_draw(painter);
    const double mirror = scale.x < 0 ? -1 : 1;
    // The gear makes two full turns over the travel, and mirror reverses both its side and its
    // turning for a lift laid the other way.
    painter.sprite(spr_platform_diagonal_1, position + Vec2{gear_reach * mirror, gear_drop},
                   {.angle = 720 * position_on_travel * -mirror});
}

// The frames' travel.

void obj_truck_moving_frame::init_next() {
    // The neighbours are passed on to the part, so this has an effect only after the part has been
    // made and both links of the frame are set.
    if (!platform)
        return;
    platform->prew_element = prew_platform;
    platform->next_element = next_platform;
}

void obj_truck_moving_frame::on_destroy() {
    if (platform)
        platform->remove();
}

// One step of the travel, run once per frame of the game. Inside 0 to 1 the part is placed and
// then the share advanced; outside it, the step is spent on turning. With speed 0 the share stays
// put and the part is simply placed again.
void obj_truck_moving_frame::move_part() {
    if (!platform)
        return;
    if (sleep_counter == 0) {
        if (move_pos >= 0 && move_pos < 1) {
            place_part(eased(move_pos));
            platform->position_on_travel = move_pos;
            if (sounds_at(move_pos))
                platform->sound_on();
            // At a speed of 0.03 a share of 0.99 would become 1.02 and is held at 1.01, still past
            // the end so that the next step turns it. Without the margin at the lower end, a share
            // held at exactly 0 would count as inside and never turn.
            move_pos = std::clamp(move_pos + move_speed, -past_end, 1 + past_end);
        } else {
            // Must come before the reversal and the new position, because it reads the share that
            // passed the end and may set the speed to 0.
            platform->check_ev_stage();
            move_speed = -move_speed;
            // The turning step itself uses up one count: with 60, another 59 steps pass idle and
            // the part moves in the 60th step after the turn.
            sleep_counter = sleep_time;
            // The range above includes 0 but not 1. Put back at 1, the travel would turn again
            // after the pause, so the way back begins at 0.99.
            move_pos = move_pos < 0 ? 0 : back_from_end;
        }
    }
    // The pause runs down from the frame an end is reached in.
    if (sleep_counter > 0) {
        --sleep_counter;
        platform->sound_off();
    }
}

void obj_truck_moving_frame::draw_travel(Painter& painter, Vec2 from, Vec2 to) const {
    if (!state().debug)
        return;
    for (const Vec2 end : {from, to})
        painter.circle(end, 8, {rgb(0xe8403f)});
    painter.line(from, to, 2, {rgb(0xe8403f)});
    painter.circle(get_right_top_position(), 10, {rgb(0x2583e0)});
}

// Together with on_step this moves the part once per frame, in one phase or the other; the
// swinging arm is the frame here that sets moves_early.
void obj_truck_moving_frame::on_early_step() {
    if (moves_early)
        move_part();
}

// The editor's changes come before the movement, so the part is placed by the new values in the
// same step. The culling comes last, as it may remove the frame.
void obj_truck_moving_frame::on_step() {
    if (drag)
        edit();
    if (!moves_early)
        move_part();
    cull();
}

// The rope lift.

obj_truck_platform_up_down_static::obj_truck_platform_up_down_static(const Birth& birth)
    : obj_truck_moving_frame(birth) {
    set_sprite(spr_platform_up_down);
}

// On the final block or in the course editor the lift lays itself out from where it was made.
// Otherwise it has no part yet, and stand_from or init_object has to give it one.
void obj_truck_platform_up_down_static::on_create() {
    obj_truck_moving_frame::on_create();
    const auto* controller = world().first<obj_truck_pltf_controller>();
    is_final = controller && controller->is_final;
    if (is_final || world().exists<obj_truck_patterns_creator_v2>())
        stand_from(position);
}

void obj_truck_platform_up_down_static::stand_from(Vec2 chaining) {
    position = {chaining.x + game().sprites().size(spr_platform_up_down).x / 2, floor_line};
    // Both stops are offsets from the floor line. Chained at a height of 500, the top is -500 and
    // the bottom -370, so the part travels 130 down, from 500 to 630.
    move_y_top = -(floor_line - chaining.y);
    move_y_bottom = final_low_stop;
    set_up_part();
}

void obj_truck_platform_up_down_static::set_up_part() {
    // Equals bottom less top as long as the top isn't below the frame's position. It may be
    // negative: with a top of -300 and a bottom of -370 it is -70, and the part rises from its
    // start.
    distance_move = std::abs(move_y_top) + move_y_bottom;
    sleep_time = end_pause;
    move_pos = 0;
    move_speed = 0;
    sleep_counter = 0;
    // The part is made once and reused when the frame is laid out again. Its first position
    // doesn't matter, as place_part moves it before this method ends.
    if (!platform) {
        auto& part = create<obj_truck_platform_up_down_move>(position - Vec2{0, 120}, depth - 1);
        part.static_pl_id = *this;
        platform = part;
    }
    place_part(0);
}

// The distance has to change with the bottom, since place_part reads only the top and the
// distance. The part itself moves when it is next placed.
void obj_truck_platform_up_down_static::set_move_y_bottom(double value) {
    move_y_bottom = value;
    distance_move = std::abs(move_y_top) + move_y_bottom;
}

// Only x is shifted by the course's origin; the two stops are relative to the frame's own y and
// are taken as they are.
void obj_truck_platform_up_down_static::init_object(const Value& record, double last_x) {
    position = {record[1].number() + last_x, record[2].number()};
    move_y_top = record[3].number();
    move_y_bottom = record[4].number();
    set_up_part();
}

std::string obj_truck_platform_up_down_static::get_object_data() const {
    return record_text(Value::List{Value(name()), position.x, position.y, move_y_top, move_y_bottom});
}

// The next frame joins at the part's right edge with the part at its bottom stop, wherever the
// part is now.
Vec2 obj_truck_platform_up_down_static::get_right_top_position() const {
    const double half = platform ? platform->width() / 2 : 0;
    return {position.x + half, position.y + move_y_bottom};
}

// Clearing seted_move_speed is what lets the truck start the lift again; the speed of 0 keeps it
// waiting until then.
void obj_truck_platform_up_down_static::set_start_position() {
    if (!platform)
        return;
    platform->seted_move_speed = false;
    move_speed = 0;
    move_pos = 0;
    platform->body.teleport({position.x, position.y + move_y_top});
    platform->sound_off();
}

void obj_truck_platform_up_down_static::place_part(double travel) {
    if (platform)
        platform->body.teleport({position.x, position.y + move_y_top + distance_move * travel});
}

double obj_truck_platform_up_down_static::eased(double at) const {
    return crv_truck_lift(at);
}

void obj_truck_platform_up_down_static::edit() {
    move_y_bottom = game().input().pointer().y - position.y;
    distance_move = std::abs(move_y_top) + move_y_bottom;
    sleep_counter = 0;
    move_pos = 0;
}

// Finds how far from the middle both rods hang. A lamp in the way on one side moves both, so that
// the pair stays even.
double obj_truck_platform_up_down_static::rod_reach() const {
    const double lamp = std::abs(nearest_lamp_x(position.x) - position.x);
    if (lamp + lamp_clearance <= hanger_reach || lamp - lamp_clearance >= hanger_reach)
        return hanger_reach;
    // Of the nearest places clear of the lamp on either side, held to the bar's limits, the one
    // farther from the cord wins, and a tie goes outwards. For a lamp 120 out, the choice is 182
    // or 42, which are 62 and 78 away, so 42 is taken.
    const double out = std::min(rod_outmost, lamp + lamp_clearance);
    const double in = std::max(rod_inmost, lamp - lamp_clearance);
    return out - lamp >= lamp - in ? out : in;
}

void obj_truck_platform_up_down_static::on_draw(Painter& painter) {
    const double rod_height = game().sprites().size(spr_platform_diagonal_column_top).y;
    // With the frame at 1000 the gantry lies at 140, and a rod from the roof at -520 is 660 long.
    const double rod_length = position.y - gantry_top - roof_y;
    const double reach = rod_reach();
    for (const double side : {-reach, reach})
        painter.sprite(spr_platform_diagonal_column_top, {position.x + side, roof_y},
                       {.scale = {1, rod_length / rod_height}});
    draw_self(painter);
    if (!platform)
        return;
    // Each rope hangs from its anchor down to the part: the lower end of the rope's picture, as long as that.
    const double bottom = platform->position.y + rope_below_part;
    const Vec2 rope = game().sprites().size(spr_platform_up_down_rope);
    for (const Vec2 anchor : {rope_pos_1, rope_pos_2}) {
        const Vec2 top = position + anchor;
        // With the part at 700, the rope's end is at 746 and the left anchor at 168, which gives
        // 578. The clamp keeps the cut-out inside the picture, and gives no rope when the part is
        // above the anchor.
        const double length = std::clamp(bottom - top.y, 0.0, rope.y);
        painter.sprite_part(spr_platform_up_down_rope, Rect{0, rope.y - length, rope.x, rope.y},
                            {top.x - rope.x / 2, top.y});
    }
    draw_travel(painter, position + Vec2{0, move_y_top}, position + Vec2{0, move_y_bottom});
}

// The rail.

obj_truck_platform_left_right_static::obj_truck_platform_left_right_static(const Birth& birth)
    : obj_truck_moving_frame(birth) {
    set_sprite(spr_platform_left_right);
    width = game().sprites().size(spr_platform_left_right).x;
}

void obj_truck_platform_left_right_static::on_create() {
    obj_truck_moving_frame::on_create();
    if (world().exists<obj_truck_patterns_creator_v2>())
        stand_from(position);
}

// Unlike the rope lift, the rail is placed by its left end. The inset keeps the part's middle 190
// in from both ends of the drawn rail.
void obj_truck_platform_left_right_static::stand_from(Vec2 chaining) {
    position = chaining;
    min_x = position.x + rail_inset;
    max_x = position.x + drawn_width() - rail_inset;
    set_up_part();
}

// A share of the travel per step, so a longer rail takes more steps: drawn 1200 wide it gives
// 0.01, or about 100 steps from end to end.
double obj_truck_platform_left_right_static::start_speed() const {
    return rail_speed / drawn_width();
}

void obj_truck_platform_left_right_static::set_up_part() {
    distance = max_x - min_x;
    sleep_time = end_pause;
    move_pos = 0;
    move_speed = 0;
    sleep_counter = 0;
    if (!platform) {
        auto& part = create<obj_truck_platform_left_right_move>({min_x, position.y - rail_drop}, depth - 1);
        part.static_pl_id = *this;
        platform = part;
    }
    // The cast holds because this frame makes its part of that type and no other. The part needs
    // the distance to turn its rollers.
    static_cast<obj_truck_platform_left_right_move&>(*platform).distance = distance;
    place_part(0);
}

// The travel's ends are places in the course, not offsets, so they are shifted by the origin along
// with the position.
void obj_truck_platform_left_right_static::init_object(const Value& record, double last_x) {
    position = {record[1].number() + last_x, record[2].number()};
    min_x = record[3].number() + last_x;
    max_x = record[4].number() + last_x;
    scale.x = record[5].number(1);
    set_up_part();
}

std::string obj_truck_platform_left_right_static::get_object_data() const {
    return record_text(Value::List{Value(name()), position.x, position.y, min_x, max_x, scale.x});
}

Vec2 obj_truck_platform_left_right_static::get_right_top_position() const {
    return {position.x + drawn_width() + 3, position.y};
}

void obj_truck_platform_left_right_static::set_start_position() {
    if (!platform)
        return;
    platform->seted_move_speed = false;
    move_speed = 0;
    move_pos = 0;
    platform->body.teleport({min_x, position.y - rail_drop});
    platform->sound_off();
}

void obj_truck_platform_left_right_static::on_draw(Painter& painter) {
    // The beam stands on a post at each end and on more between them, never a longer span than a rack's,
    // each post clamped to the beam's underside.
    const double post_height = game().sprites().size(spr_platform_diagonal_column_bottom).y;
    const double clamp_height = game().sprites().size(spr_platform_diagonal_column_top).y;
    const double top = position.y + rail_post_top;
    const double first = position.x + rail_post_inset * scale.x;
    const double last = position.x + (width - rail_post_inset) * scale.x;
    // Rounded up, so that no span is longer than 330: posts 1152 apart from first to last get 4
    // spans of 288 and five posts. At least one span is kept, so the division below is never by 0.
    const int spans = std::max(1, int(std::ceil((last - first) / rail_longest_span)));
    for (int post = 0; post <= spans; ++post) {
        const double x = first + (last - first) * post / spans;
        // A rail so low that its underside is past the floor line gets posts of no height instead
        // of upturned ones.
        painter.sprite(spr_platform_diagonal_column_bottom, {x, top},
                       {.scale = {rail_post_width, std::max(0.0, floor_line - top) / post_height}});
        painter.sprite(spr_platform_diagonal_column_top, {x, top - rail_clamp_rise},
                       {.scale = {rail_clamp_width, rail_clamp_tall / clamp_height}});
    }
    draw_self(painter);
    draw_travel(painter, {min_x, position.y - 4}, {max_x, position.y - 4});
}

void obj_truck_platform_left_right_static::place_part(double travel) {
    if (platform)
        platform->body.teleport({min_x + distance * travel, position.y - rail_drop});
}

double obj_truck_platform_left_right_static::eased(double at) const {
    return crv_truck_slide(at);
}

void obj_truck_platform_left_right_static::edit() {
    const Vec2 pointer = game().input().pointer();
    sleep_counter = 0;
    move_pos = 0;
    // With shift held the whole rail goes with the pointer; without it the left end stays and the
    // right end is pulled, to a drawn width of 100 to 3000.
    if (game().input().shift()) {
        position = pointer;
        min_x = position.x + rail_inset;
        max_x = position.x + drawn_width() - rail_inset;
        if (platform)
            platform->body.teleport({min_x, position.y - rail_drop});
        return;
    }
    scale.x = std::clamp(pointer.x - position.x, 100.0, 3000.0) / width;
    max_x = position.x + drawn_width() - rail_inset;
    distance = max_x - min_x;
    if (platform)
        static_cast<obj_truck_platform_left_right_move&>(*platform).distance = distance * 2;
    // In the editor the rail runs without a truck. While the drag lasts, the share is put back to
    // 0 in each step, so the part sets off only after the release.
    move_speed = rail_speed / drawn_width();
}

// The swinging arm.

obj_truck_platform_rotated_static::obj_truck_platform_rotated_static(const Birth& birth)
    : obj_truck_moving_frame(birth) {
    moves_early = true;
    set_sprite(spr_circle_platform_1);
}

void obj_truck_platform_rotated_static::on_create() {
    obj_truck_moving_frame::on_create();
    if (world().exists<obj_truck_patterns_creator_v2>())
        stand_from(position);
}

void obj_truck_platform_rotated_static::stand_from(Vec2 chaining) {
    heigth = game().sprites().size(spr_circle_platform_1).y;
    position.y = floor_line;
    max_angle = 320;
    // Sizes the post so that the arm's centre ends up 1 below the chaining height. Chained at 600,
    // the scaled height is 399 + post_top; aim_from takes post_top off again, which leaves
    // center_y at -399 and the centre at 601.
    scale.y = (floor_line - (chaining.y + 5 - post_top)) / heigth + 4 / heigth;
    temp_last_xy = chaining;
    aim_from(chaining);
    set_up_part();
}

// Needs the post's scale first. The start angle is taken from a point 1000 to the right at the
// centre's height, because the frame's own x is only worked out from that angle afterwards.
void obj_truck_platform_rotated_static::aim_from(Vec2 chaining) {
    center_y = -heigth * scale.y + post_top;
    min_angle = direction(Vec2{chaining.x + arm_start_look, position.y + center_y}, chaining);
    const double half_part = game().sprites().size(spr_circle_platform_1).x / 2;
    position.x = chaining.x + std::abs(radius * std::cos(to_radians(min_angle))) + half_part;
}

void obj_truck_platform_rotated_static::set_up_part() {
    sleep_time = end_pause;
    move_pos = 0;
    move_speed = 0;
    sleep_counter = 0;
    if (!platform) {
        auto& part = create<obj_truck_platform_rotated_move>(position + Vec2{142, center_y}, depth - 1);
        part.static_pl_id = *this;
        platform = part;
    }
    // Also runs for a part that already exists, so laying the frame out again brings it back to
    // the start.
    platform->body.teleport(start_of_travel());
}

void obj_truck_platform_rotated_static::init_object(const Value& record, double last_x) {
    position = {record[1].number() + last_x, record[2].number()};
    center_y = record[3].number();
    min_angle = record[4].number();
    max_angle = record[5].number();
    scale.y = record[6].number(1);
    set_up_part();
}

std::string obj_truck_platform_rotated_static::get_object_data() const {
    return record_text(
        Value::List{Value(name()), position.x, position.y, center_y, min_angle, max_angle, scale.y});
}

// The next frame joins at the right edge of the part where the forward sweep ends, at max_angle.
Vec2 obj_truck_platform_rotated_static::get_right_top_position() const {
    const double half = platform ? platform->width() / 2 : 0;
    return pivot() + polar(radius, max_angle) + Vec2{half, 0};
}

void obj_truck_platform_rotated_static::set_start_position() {
    if (!platform)
        return;
    platform->seted_move_speed = false;
    move_speed = 0;
    move_pos = 0;
    platform->body.teleport(start_of_travel());
    platform->sound_off();
}

void obj_truck_platform_rotated_static::place_part(double travel) {
    if (!platform)
        return;
    // The sign of the speed picks the arc, so that the arm goes round in full circles instead of
    // swinging back. From 180 to 320 the way out sweeps 140; the way back sweeps 220, from -40,
    // which is 320 again, up to 180. The angle grows on both ways.
    double angle_now = min_angle;
    if (move_speed >= 0) {
        // When the end angle is the smaller one, the sweep passes through 360: from 200 to 20 it
        // is 180.
        const double sweep = min_angle < max_angle ? max_angle - min_angle : 360 - min_angle + max_angle;
        angle_now = min_angle + sweep * travel;
    } else {
        const double sweep = min_angle < max_angle ? 360 - max_angle + min_angle : min_angle - max_angle;
        angle_now = min_angle - sweep * travel;
    }
    platform->body.teleport(pivot() + polar(radius, angle_now));
}

double obj_truck_platform_rotated_static::eased(double at) const {
    return crv_truck_slide(at);
}

void obj_truck_platform_rotated_static::edit() {
    const Vec2 pointer = game().input().pointer();
    sleep_counter = 0;
    move_pos = 0;
    if (game().input().shift()) {
        // The post's top is pulled to the pointer's height, and the arm is aimed anew from the
        // remembered chaining point, which moves the frame's x too.
        scale.y = (floor_line - pointer.y) / heigth;
        aim_from(temp_last_xy);
        if (platform)
            platform->body.teleport(start_of_travel());
        return;
    }
    max_angle = direction(pivot(), pointer);
    dist_angle = max_angle - min_angle;
    // A positive speed makes place_part take the forward arc, the one that ends at the angle just
    // chosen.
    move_speed = std::abs(move_speed);
}

void obj_truck_platform_rotated_static::on_draw(Painter& painter) {
    // Taken from where the part is, so the arm points at it on either arc; min_angle serves only
    // while there is no part.
    const double arm = platform ? direction(pivot(), platform->position) : min_angle;
    painter.sprite(spr_circle_platform_hld, {position.x + 1, pivot().y}, {.angle = arm});
    draw_self(painter);
    painter.sprite(spr_circle_platform_holder, pivot(), {.angle = arm});
    painter.sprite(spr_circle_platform_2, pivot(), {.angle = arm});
    draw_travel(painter, pivot() + polar(radius, min_angle), pivot() + polar(radius, max_angle));
    if (state().debug && platform) {
        const Vec2 part = platform->position;
        painter.circle(part, 6, {rgb(0x2583e0)});
        painter.line(part - Vec2{100, 0}, part + Vec2{100, 0}, 2, {rgb(0x2583e0)});
    }
}

// The diagonal lift.

obj_truck_platform_diagonal_static::obj_truck_platform_diagonal_static(const Birth& birth)
    : obj_truck_moving_frame(birth) {
    set_sprite(spr_platform_diagonal);
    // Set once here, as set_up doesn't touch the pause.
    sleep_time = diagonal_end_pause;
}

void obj_truck_platform_diagonal_static::on_create() {
    obj_truck_moving_frame::on_create();
}

// The end that meets the last frame is the lower one for a move_index of 1 and the upper one for
// -1. Chained at (0, 600), the first gives a ledge at (649, 482) and a travel from (175, 600) to
// (419, 489); the second a ledge at (50, 600) and a travel between (524, 718) and (280, 607).
void obj_truck_platform_diagonal_static::stand_from(Vec2 chaining) {
    const Vec2 at = move_index > 0 ? chaining + Vec2{diagonal_span, -diagonal_lower.y}
                                   : chaining + Vec2{diagonal_step_in, 0};
    position = at;
    max_pos = at + Vec2{-diagonal_upper.x * move_index, diagonal_upper.y};
    min_pos = at + Vec2{-diagonal_lower.x * move_index, diagonal_lower.y};
    set_up();
}

void obj_truck_platform_diagonal_static::set_up() {
    scale.x = move_index;
    // Laying the lift out again would otherwise add a second ledge to the first.
    body.clear();
    // The ledge is uneven, 55 to one side and 49 to the other, and so has to be mirrored with the
    // picture.
    const double left = move_index > 0 ? -ledge_left : -ledge_right;
    const double right = move_index > 0 ? ledge_right : ledge_left;
    body.add({.shape = road_slab(left, right, ledge_thickness),
              .density = 0,
              .friction = part_friction,
              .restitution = 0,
              .group = road_group});
    body.teleport(position);
    move_speed = 0;
    sleep_counter = 0;
    // A lift laid the other way waits at its upper end. It starts from 0.99 because a share of 1
    // already counts as past the end.
    move_pos = move_index < 0 ? back_from_end : 0;
    if (!platform) {
        auto& part = create<obj_truck_platform_diagonal_move_part>(min_pos, depth - 1);
        part.static_pl_id = *this;
        part.scale.x = move_index;
        platform = part;
    }
    place_part(eased(move_pos));
    const double bottom_height = game().sprites().size(spr_platform_diagonal_column_bottom).y;
    const double top_height = game().sprites().size(spr_platform_diagonal_column_top).y;
    // The columns are stretched to the floor: with the ledge at 600, the left one starts at 802
    // and is 198 tall, the right one starts at 664 and is 336 tall.
    left_bottom_beam_height_scale = (floor_line - (position.y + left_column_drop)) / bottom_height;
    right_bottom_beam_height_scale = (floor_line - (position.y + right_column_drop)) / bottom_height;
    right_top_beam_height_scale = position.y / top_height;
}

void obj_truck_platform_diagonal_static::init_object(const Value& record, double last_x) {
    body.teleport({record[1].number() + last_x, record[2].number()});
    max_pos = {record[3][0].number() + last_x, record[3][1].number()};
    min_pos = {record[4][0].number() + last_x, record[4][1].number()};
    // Reduced to 1 or -1, since the value is used both as the picture's scale and as a factor for
    // the offsets.
    move_index = record[5].whole(1) < 0 ? -1 : 1;
    set_up();
}

std::string obj_truck_platform_diagonal_static::get_object_data() const {
    return record_text(Value::List{Value(name()), body.position().x, body.position().y,
                                   Value::List{max_pos.x, max_pos.y}, Value::List{min_pos.x, min_pos.y},
                                   move_index});
}

// For a move_index of 1 the way on is the ledge's right edge. For -1 it is level with the lower
// end and 175 beyond it, the same gap that stand_from leaves before a climbing lift.
Vec2 obj_truck_platform_diagonal_static::get_right_top_position() const {
    const Vec2 at = body.position();
    return move_index > 0 ? at + Vec2{ledge_right, 0} : at + Vec2{diagonal_span, diagonal_lower.y};
}

void obj_truck_platform_diagonal_static::set_start_position() {
    if (!platform)
        return;
    platform->seted_move_speed = false;
    move_speed = 0;
    sleep_counter = 0;
    move_pos = move_index < 0 ? back_from_end : 0;
    // Where its travel starts, as it was laid out: put at the far end, the part would jump back there in
    // its next step, and carry a truck on it off at that speed.
    place_part(eased(move_pos));
    platform->sound_off();
}

void obj_truck_platform_diagonal_static::place_part(double travel) {
    if (platform)
        platform->body.teleport(min_pos + (max_pos - min_pos) * travel);
}

double obj_truck_platform_diagonal_static::eased(double at) const {
    return crv_truck_diagonal(at);
}

void obj_truck_platform_diagonal_static::on_key_down(Key key) {
    // A shortcut for the editor on a desktop: it sends the part back to its start.
    if (key == Key::t && game().device().is_desktop() && world().exists<obj_truck_patterns_creator_v2>())
        set_start_position();
}

void obj_truck_platform_diagonal_static::on_draw(Painter& painter) {
    const Vec2 at = position;
    painter.sprite(spr_platform_diagonal_column_bottom,
                   {at.x - left_column_shift * move_index, at.y + left_column_drop},
                   {.scale = {1, left_bottom_beam_height_scale}});
    painter.sprite(spr_platform_diagonal_column_bottom, {at.x, at.y + right_column_drop},
                   {.scale = {1, right_bottom_beam_height_scale}});
    painter.sprite(spr_platform_diagonal_column_top, {at.x, column_top_y},
                   {.scale = {1, right_top_beam_height_scale}});
    // The hall is seen higher than the column reaches: it goes on up to the roof, as the rope lifts' rods do.
    const double top_height = game().sprites().size(spr_platform_diagonal_column_top).y;
    painter.sprite(spr_platform_diagonal_column_top, {at.x, roof_y},
                   {.scale = {1, (column_top_y - roof_y) / top_height}});
    const Vec2 gear{gear_reach * move_index, gear_drop};
    const double along = direction(min_pos, max_pos);
    // Steps square to the travel to get from the gear's middle to the track. For a lift that
    // climbs to the left this comes out pointing up, so it is turned about; y grows downwards, and
    // the track has to lie below.
    Vec2 under = polar(track_below_gear, along - 90);
    if (under.y < 0)
        under = Vec2{} - under;
    const Vec2 from = min_pos + gear + under - polar(track_past_low_end, along);
    // The travel between the ends that stand_from lays out is about 268 long, so the track comes
    // to about 398 with both extensions.
    const double length = distance(min_pos, max_pos) + track_past_low_end + track_into_motor;
    const double beam = game().sprites().size(spr_platform_diagonal_column_top).y;
    // The column's picture hangs straight down, which is direction 270, so turning it by the rest
    // lays it along the travel.
    painter.sprite(spr_platform_diagonal_column_top, from,
                   {.scale = {1, length / beam}, .angle = along - 270});
    draw_self(painter);
    if (state().debug)
        body.draw_shapes(painter);
    draw_travel(painter, min_pos, max_pos);
}
