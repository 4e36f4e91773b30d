#include "minigames/truck/truck.h"

#include "assets/minigames/truck.h"
#include "assets/vehicles.h"
#include "frame/ads/banner.h"
#include "frame/analytics/events.h"
#include "frame/audio/sounds.h"
#include "frame/dialogs/home_button.h"
#include "frame/help/help_hand.h"
#include "frame/run/story.h"
#include "frame/scenes/scene_change.h"
#include "minigames/truck/cargo.h"
#include "minigames/truck/controls.h"
#include "minigames/truck/truck_game.h"
#include "platform/graphics/painter.h"
#include "platform/input/input.h"
#include "platform/particles/particle_type.h"
#include "platform/skeleton/skeleton.h"
#include "vehicles/chassis.h"
#include "vehicles/ground_shadow.h"

#include <utility>

namespace {

constexpr double truck_mass = 2.9;
constexpr Vec2 mass_centre{0, 60};
constexpr double angular_damping = 4;
constexpr double easy_angular_damping = 6;
constexpr double wx = 30;
constexpr double wx2 = -10;
constexpr double wh = -10;
constexpr double wheel_height = 40;
constexpr double wheel_inset = 50;

/// The fastest the motors drive the truck, in px a frame: `wspeed` (17.3 px a frame). The chasm's standing
/// jump needs about 17.
constexpr double top_speed = obj_truck_pltf_car::wspeed / frame_rate;
/// A wheel turns this much faster than the top speed needs, so that it can grip.
constexpr double wheel_slip = 1.15;
/// A motor pulls only until its wheel turns this much faster than the top speed needs, short of the slip
/// above, so that what the motor gives a wheel is never taken off it again while its pull stays on the body.
constexpr double motor_slip = 1.05;

/// The spin, in radians a second, at which a motor stops pulling.
double motor_spin() {
    return top_speed * motor_slip / obj_truck_pltf_car::whRad * frame_rate;
}

constexpr double fling_speed = 150;
constexpr double box_reach = 150;
constexpr double respawn_height = 100;
constexpr double most_followed_drop = 30; ///< a part that went down farther in a frame was put back
constexpr double respawn_wheel_drop = 10; ///< the wheels' point at a respawn, below the body
constexpr double still_speed = 2;
constexpr double moving_speed = 4;
constexpr Frames still_for_retry = 120;
constexpr int upside_down_frames = 90;
constexpr double camera_lead = 260;
constexpr double camera_top = -480;
constexpr double camera_bottom = 1118;
constexpr double camera_follow_x = 0.48;
constexpr double camera_follow_y = 0.4;
constexpr double drift = 0.92;
/// Below this speed of its own, in px a frame, an untouched truck on a platform stands: its free wheels
/// would otherwise let it creep down the gentlest slope, off a block's low end and into the gap before it.
constexpr double standing_speed = 0.5;
// A flying box's lift runs along crv_truck_box_lift: ch_curve_move_boxes.
constexpr double box_lift = 130;
constexpr int level_boxes = 20;
constexpr int smoke_puffs = 40;
/// The camera looks this far above the truck, less with a banner at the bottom, and no farther down than
/// this below the course's platforms; a truck that falls this far below the view respawns.
constexpr double camera_raise = -120, camera_raise_over_banner = -60;
constexpr double camera_reach_below = 1200;
constexpr double fallen_below_view = 200;
/// A wheel stands on a frame that it would touch this far lower.
constexpr Vec2 standing_probe{0, 10};
/// On the hard level in the story, a respawn costs a tenth of the bar and the two boxes last loaded.
constexpr double respawn_cost = 0.1;
constexpr int respawn_boxes_lost = 2;
constexpr double bar_full = 0.99;
/// Turned past these, the truck lies upside down.
constexpr double upside_down_from = 90, upside_down_to = 270;
/// The drive's animation plays at full speed at this speed of the truck's, units a frame.
constexpr double drive_full_speed = 10;
/// At the hand-over, each box waits until the one before it has flown between these shares of its way.
constexpr double next_box_least = 0.12, next_box_most = 0.19;
// The controls, from the view's bottom right corner (the low level's pedal sits lower, nearer the corner)
// and the hand's place on the pedal; the home and retry buttons down from its top right.
constexpr Vec2 pedal_from_corner{120, 160}, low_pedal_from_corner{100, 90};
constexpr Vec2 hand_on_pedal{45, 70};
constexpr double button_inset = 70, retry_below_top = 180;
/// The developers' push to the right.
constexpr Vec2 key_push{50, 0};
/// In a jump there is no floor this near below the truck for its shadow.
constexpr Vec2 shadow_floor_probe{0, 200};

struct Seat {
    double reach;
    double turn; ///< from the drawing angle
};
constexpr Seat front_seat{98.95, -15};
constexpr Seat back_seat{93.15, -166};
constexpr Seat centre_seat{24, -90};
constexpr double reseat_reach = 15;
constexpr double centre_reseat_reach = 25;
constexpr Seat bed_slots[] = {{37, -225}, {60, -203}};

/// The truck's shadow: how many times it is laid, how far below the picture's foot its middle lies, and
/// its size in shares of the picture's width. It reaches out past both ends and a little down the deck's
/// face, so that it shows round the wheels rather than hiding behind them.
constexpr int shadow_coats = 3;
constexpr double shadow_drop = 4;
constexpr Vec2 shadow_size{1.25, 0.16};
// Drawn at a third of its size, the truck's own lines come out thin against the hall's big shapes: a firm
// line of its warm dark tone all round it, some 3 units wide, sets it off from the racks behind.
constexpr Colour rim_colour = rgb(0x7a4409);
constexpr double rim_width = 3;
constexpr std::string_view flash_slot = "flash";
// Four copies, across the corners, make a line as even as eight to the eye at this size, for half the cost.
constexpr Vec2 rim_around[]{{0.85, 0.85}, {-0.85, 0.85}, {-0.85, -0.85}, {0.85, -0.85}};

const ParticleType pt_hide_smoke{
    .sprite = particle_shapes::puff,
    .size = {1, 1},
    .colour = rgb(0xffffff),
    .alpha = {1, 0.47, 0},
    .speed = {0.5, 1},
    .direction = {0, 359},
    .oriented_along_motion = true,
    .life = {30, 35},
};

// Bigger and quicker than the bed's puff: a cloud around the whole truck that thins as it lands.
const ParticleType pt_arrival_puff{
    .sprite = particle_shapes::puff,
    .size = {1.2, 1.9},
    .colour = rgb(0xffffff),
    .alpha = {0.95, 0.5, 0},
    .speed = {1, 2.6},
    .direction = {0, 359},
    .oriented_along_motion = true,
    .life = {22, 34},
};
constexpr int arrival_puffs = 28;

} // namespace

// The running gear.

void obj_truck_wheel::set_up(double radius) {
    body.add({.shape = Circle{radius},
              .density = 0.1,
              .friction = is_low ? 1.0 : 2.0,
              .restitution = 0,
              .group = road_group});
    body.set_damping(0, 0);
    body.set_sleeping_allowed(false);
}

void obj_truck_wheel::on_draw(Painter& painter) {
    if (state().debug)
        body.draw_shapes(painter);
}

obj_truck_antiwheel::obj_truck_antiwheel(const Birth& birth, double radius) : Actor(birth) {
    body.add({.shape = Circle{radius}, .density = 0.1, .friction = 30, .restitution = 0, .group = 10});
    body.set_damping(0, 0);
    body.set_sleeping_allowed(false);
}

void obj_truck_antiwheel::on_draw(Painter& painter) {
    if (state().debug)
        body.draw_shapes(painter);
}

void obj_truck_restore_box::on_create() {
    body.add({.shape = Rect{-95, -78, 85, -34}, .density = 0, .sensor = true});
}

void obj_truck_restore_box::on_step() {
    if (body.overlapping<obj_platform_moving_parent>() || body.overlapping<obj_truck_platform_static_angle>())
        if (auto* truck = world().first<obj_truck_pltf_car>())
            truck->restore_car = true;
}

void obj_truck_restore_box::on_draw(Painter& painter) {
    if (state().debug)
        body.draw_shapes(painter);
}

// The truck.

obj_truck_pltf_car::obj_truck_pltf_car(const Birth& birth)
    : Actor(birth), ps_car(*this, depth + 1), ps_arrival(*this, depth - 1) {}

obj_truck_pltf_car::~obj_truck_pltf_car() = default;

void obj_truck_pltf_car::on_create() {
    set_sprite(spr_truckAnim);
    // A low-sided bed, so that the boxes riding behind its side show over it.
    skeleton().attach("truck_4", spr_truck_body);
    scale = art_scale;
    camera_move = scr_check_ad_enable(game()) ? camera_raise_over_banner : camera_raise;
    max_camera_y = y_genr_platforms + camera_reach_below - world().camera.size.y;

    const Polygon outline{{-128, -62}, {-60, -86}, {108, -86}, {116, -30}, {112, 12}, {-122, 12}};
    gear.hull.add({.shape = outline, .density = 1, .friction = 0.3, .restitution = 0, .group = road_group});
    gear.hull.set_mass(truck_mass, mass_centre);
    gear.hull.set_damping(0, angular_damping);
    gear.hull.set_sleeping_allowed(false);
    gear.hull.on_contact<obj_truck_platform_ground>([this](obj_truck_platform_ground&) {
        if (!start_couter_restore) {
            start_couter_restore = true;
            restore_with_ground = true;
        }
    });

    const Rect art = box().moved(-position);
    const double wheel_y = art.bottom + wh - wheel_height / 3;
    const Vec2 front{art.right - wheel_inset + wx, wheel_y};
    const Vec2 back{art.left + wheel_inset + wx2, wheel_y};
    const Vec2 centre{0, wheel_y};
    const auto make_wheel = [&](Vec2 at, bool low) -> obj_truck_wheel& {
        auto& wheel = create<obj_truck_wheel>(position + at, depth - 1);
        wheel.is_low = low;
        wheel.set_up(whRad);
        return wheel;
    };
    gear.frontWheel = make_wheel(front, false);
    gear.backWheel = make_wheel(back, false);
    gear.afrontWheel = create<obj_truck_antiwheel>(position + front, depth - 1, whRad);
    gear.abackWheel = create<obj_truck_antiwheel>(position + back, depth - 1, whRad);
    gear.centerWheel = make_wheel(centre, true);
    gear.afrontWheel->is_first_whell = true;
    join_wheels();

    restore_box = create<obj_truck_restore_box>(position, depth - 1);
    skeleton().play("action_0");
    frame_speed = 0;
}

std::vector<Body*> obj_truck_pltf_car::bodies() {
    std::vector<Body*> all{&gear.hull};
    for (obj_truck_wheel* wheel : {gear.frontWheel.get(), gear.backWheel.get(), gear.centerWheel.get()})
        if (wheel)
            all.push_back(&wheel->body);
    for (obj_truck_antiwheel* wheel : {gear.afrontWheel.get(), gear.abackWheel.get()})
        if (wheel)
            all.push_back(&wheel->body);
    return all;
}

void obj_truck_pltf_car::join_wheels() {
    const auto join = [&](auto* wheel, double speed) {
        return wheel ? Joint::wheel(gear.hull, wheel->body, wheel->body.position(), {0, 1}, {mFreq, dampRat},
                                    {false, speed, torque})
                     : Joint{};
    };
    const double spin = motor_spin();
    gear.backWheel_j = join(gear.backWheel.get(), spin);
    gear.frontWheel_j = join(gear.frontWheel.get(), -spin);
    gear.abackWheel_j = join(gear.abackWheel.get(), -spin);
    gear.afrontWheel_j = join(gear.afrontWheel.get(), spin);
    gear.centerWheel_j = join(gear.centerWheel.get(), spin);
}

void obj_truck_pltf_car::drive_motors(bool on) {
    gear.backWheel_j.switch_motor(on);
    gear.abackWheel_j.switch_motor(on);
    gear.centerWheel_j.switch_motor(on);
}

void obj_truck_pltf_car::brake_motors(bool on) {
    gear.frontWheel_j.switch_motor(on);
    gear.afrontWheel_j.switch_motor(on);
}

void obj_truck_pltf_car::add_speed_x(double change) {
    for (Body* body : bodies())
        body->set_velocity(body->velocity() + Vec2{change, 0});
}

void obj_truck_pltf_car::set_speed_x(double speed) {
    add_speed_x(speed - speed_x());
}

bool obj_truck_pltf_car::all_wheels_on(const Body& body) const {
    for (const obj_truck_wheel* wheel : {gear.frontWheel.get(), gear.backWheel.get(), gear.centerWheel.get()})
        if (!wheel || !wheel->body.overlaps(body))
            return false;
    return true;
}

bool obj_truck_pltf_car::any_wheel_on(const Body& body) const {
    for (const obj_truck_wheel* wheel : {gear.frontWheel.get(), gear.backWheel.get(), gear.centerWheel.get()})
        if (wheel && wheel->body.overlaps(body))
            return true;
    return false;
}

bool obj_truck_pltf_car::an_antiwheel_on(const Body& body) const {
    for (const obj_truck_antiwheel* wheel : {gear.afrontWheel.get(), gear.abackWheel.get()})
        if (wheel && wheel->body.overlaps(body))
            return true;
    return false;
}

bool obj_truck_pltf_car::back_antiwheel_on(const Body& body) const {
    for (const obj_truck_antiwheel* wheel : {gear.afrontWheel.get(), gear.abackWheel.get()})
        if (wheel && !wheel->is_first_whell && !wheel->body.overlaps(body))
            return false;
    return true;
}

bool obj_truck_pltf_car::straddles(const Body& part) const {
    if (!any_wheel_on(part) || all_wheels_on(part))
        return false;
    for (const obj_platforms_parent& frame : world().all<obj_platforms_parent>())
        if (const Body* other = frame.standing_body(); other && other != &part && any_wheel_on(*other))
            return true;
    return false;
}

void obj_truck_pltf_car::restore() {
    place_all(gear.hull.position() + righting_lift);
    gear.hull.set_rotation(0);
    for (Body* body : bodies()) {
        body->set_velocity({});
        body->set_spin(0);
    }
}

void obj_truck_pltf_car::place_all(Vec2 at) {
    const Vec2 from = gear.hull.position();
    for (Body* body : bodies())
        body->teleport(at + (body->position() - from));
}

bool obj_truck_pltf_car::check_collision_first_block() const {
    for (obj_truck_platdorm_static& block : world().all<obj_truck_platdorm_static>()) {
        if (block.for_final_id != 1)
            continue;
        if (!any_wheel_on(block.body))
            return false;
    }
    return true;
}

bool obj_truck_pltf_car::past_first_block() const {
    for (const obj_truck_platdorm_static& block : world().all<obj_truck_platdorm_static>())
        if (block.for_final_id == 1 && gear.hull.position().x > block.box().right)
            return true;
    return false;
}

void obj_truck_pltf_car::lock_buttons() {
    for (obj_truck_btn& pedal : world().all<obj_truck_btn>())
        pedal.lock_btn = true;
}

void obj_truck_pltf_car::on_early_step() {
    if (difficulty() == Difficulty::low) {
        easy_mode_rule();
    } else if (std::exchange(held_by_easy_rule, false)) {
        // A level predicted while the truck rode a part: what the low level's rule held, it lets go, or the
        // part would shuttle on for ever with the pedals locked. The left border goes back to the start.
        if (auto* border = world().first<obj_truck_platform_left_border>())
            border->hold({}, true);
        for (obj_truck_btn& pedal : world().all<obj_truck_btn>())
            pedal.lock_btn = false;
    }
    if (gear.hull.speed() > fling_speed)
        restore_car = true;
    if (move_boxes_to_other_car)
        boxes_to_other_car();
}

void obj_truck_pltf_car::easy_mode_rule() {
    auto* border = world().first<obj_truck_platform_left_border>();
    auto* part = current_all_whell_collide_platform_id.get();
    // The part is the last one on which every wheel stood. Once the truck has come off it onto pieces that
    // none has every wheel on (a seam between two), it holds the truck no longer: its walls would stand
    // away from the truck, and the pedals would stay locked while the part moves on without it.
    const bool on_it =
        part && (any_wheel_on(part->body) || an_antiwheel_on(part->body) || bouncing_over(part));
    const bool carried = on_it && part->static_pl_id && part->static_pl_id->move_speed != 0;
    held_by_easy_rule = carried;
    if (carried) {
        const Rect edge = part->box();
        if (border)
            border->hold({edge.left, edge.bottom}, true);
        gear.hull.set_rotation(0);
        gear.hull.set_spin(0);
    } else {
        // Off the parts the wall goes back to the first block's left edge rather than out: the unseen brake
        // still takes a resting finger, and its motor would creep the truck back off the start to hang
        // nose up from the block. Anywhere further on it stands far behind the truck and meets nothing.
        if (border)
            border->hold({}, true);
        gear.hull.set_damping(0, easy_angular_damping);
    }
    // This runs in every early step, and so also releases the lock of the final auto-drive.
    for (obj_truck_btn& pedal : world().all<obj_truck_btn>())
        pedal.lock_btn = carried;
}

void obj_truck_pltf_car::on_step() {
    remember_respawn_platform();
    engine_sounds();
    pick_up_boxes();
    ground_touch();
    if (start_couter_restore) {
        --counter_restore_car;
        if (!sound_touch_ground_played) {
            sound_touch_ground_played = true;
            snd_play(game(), snd_track_foll);
        }
        if (counter_restore_car < 0)
            restore_car = true;
    }
    if (gear.hull.position().y > max_camera_y + world().camera.size.y + fallen_below_view || restore_car)
        respawn();
    if (!state().endless && finish_go && --finish_counter == 0)
        return story_end();
    standing_still();
    upside_down();
    find_static_platform();
    stage_analytics();
}

void obj_truck_pltf_car::remember_respawn_platform() {
    obj_platforms_parent* candidate = nullptr;
    for (obj_truck_antiwheel* wheel : {gear.afrontWheel.get(), gear.abackWheel.get()}) {
        if (!wheel)
            continue;
        if (!candidate) {
            double best = 0;
            for (obj_platforms_parent& frame : world().all<obj_platforms_parent>()) {
                const Body* under = frame.standing_body();
                if (!under || !wheel->body.overlaps(*under, standing_probe))
                    continue;
                const double d = distance(frame.position, wheel->position);
                if (!candidate || d < best) {
                    candidate = &frame;
                    best = d;
                }
            }
        } else if (const Body* under = candidate->standing_body();
                   under && wheel->body.overlaps(*under, standing_probe)) {
            saved_platform_for_respawn = *candidate;
        }
    }
}

void obj_truck_pltf_car::engine_sounds() {
    const bool moving = final_prew_collision ? speed_x() > 0 : acc_pressed || dec_pressed;
    SoundInstance& wanted = moving ? move_sound : engine_sound;
    SoundInstance& other = moving ? engine_sound : move_sound;
    if (!wanted)
        wanted = snd_play(game(), moving ? snd_all_caterpillars_move : snd_all_wheels_idle_minigame,
                          {.loop = true});
    if (other) {
        snd_stop(game(), other);
        other = {};
    }
}

void obj_truck_pltf_car::pick_up_boxes() {
    for (obj_truck_box& box : world().all<obj_truck_box>())
        if (!box.collision && distance(box.position, gear.hull.position()) < box_reach)
            box.pick_up();
}

void obj_truck_pltf_car::ground_touch() {
    if (start_couter_restore)
        return;
    for (obj_truck_antiwheel* wheel : {gear.afrontWheel.get(), gear.abackWheel.get()})
        if (wheel && wheel->body.overlapping<obj_truck_platform_ground>()) {
            start_couter_restore = true;
            restore_with_ground = true;
            return;
        }
}

void obj_truck_pltf_car::respawn() {
    obj_platforms_parent* frame = saved_platform_for_respawn.get();
    if (!frame)
        return;
    Vec2 at = frame->position - Vec2{0, respawn_height};
    if (auto* block = dynamic_cast<obj_truck_platdorm_static*>(frame))
        at = block->body.position() - Vec2{0, respawn_height};
    for (obj_platforms_parent& each : world().all<obj_platforms_parent>())
        if (auto* moving = as_moving(&each))
            moving->set_start_position();
    // The parts were put back, not moved: none has carried the truck, and the jump is no speed of theirs.
    for (obj_platform_moving_parent& part : world().all<obj_platform_moving_parent>()) {
        part.x_prew = part.position.x;
        part.y_prew = part.position.y;
    }
    current_colide_obj = {};
    speed_addeded_inst = {};
    prev_addeded_speed = 0;
    temp_save_speed = 0;
    // Above where the part waits to be started, so that the truck lands on it and not beside it.
    if (auto* moving = as_moving(frame))
        at = moving->start_of_travel() - Vec2{0, respawn_height};
    if (auto* slanted = dynamic_cast<obj_truck_platform_static_angle*>(frame))
        at = slanted->middle() - Vec2{0, respawn_height};
    place_all(at);
    ps_arrival.burst(
        pt_arrival_puff,
        {.region = Rect{at.x - 130, at.y - 70, at.x + 110, at.y + 50}, .shape = Emitter::Shape::ellipse},
        arrival_puffs);
    gear.hull.set_rotation(0);
    for (Body* body : bodies()) {
        body->set_velocity({});
        body->set_spin(0);
    }
    auto* controller = world().first<obj_truck_pltf_controller>();
    auto* bar = world().first<obj_progressBar_truck_game>();
    if (!state().endless && difficulty() == Difficulty::hard && bar && bar->progress < bar_full) {
        bar->progressAdd = -respawn_cost;
        if (controller)
            controller->count_boxes = std::max(0, controller->count_boxes - respawn_boxes_lost);
        for (int taken = 0; taken < respawn_boxes_lost && !list_progress.empty(); ++taken) {
            if (list_progress.front().box)
                list_progress.front().box->remove();
            list_progress.erase(list_progress.begin());
        }
    }
    // Every wheel and antiwheel goes onto one point under the body; the springs draw them to their seats.
    const Vec2 wheels_at = at + Vec2{0, respawn_wheel_drop};
    for (obj_truck_wheel* wheel : {gear.frontWheel.get(), gear.backWheel.get(), gear.centerWheel.get()})
        if (wheel)
            wheel->body.teleport(wheels_at);
    for (obj_truck_antiwheel* wheel : {gear.afrontWheel.get(), gear.abackWheel.get()})
        if (wheel)
            wheel->body.teleport(wheels_at);
    if (restore_box) {
        restore_box->body.teleport(gear.hull.position());
        restore_box->body.set_rotation(0);
    }
    restore_car = false;
    start_couter_restore = false;
    counter_restore_car = respawn_delay;
    sound_touch_ground_played = false;
    ++respawns;
    if (restore_with_ground) {
        if (controller)
            ++controller->fall_counter;
        if (auto* slanted = dynamic_cast<obj_truck_platform_static_angle*>(frame);
            slanted && slanted->type_chasm == 1)
            send_course_event(game(), {"chasm", "fail"});
        if (current_all_whell_collide_platform_id)
            send_course_event(game(), {current_all_whell_collide_platform_id->name_platform_event, "fail"});
    }
}

void obj_truck_pltf_car::standing_still() {
    auto* retry = world().first<obj_btn_truck_retry>();
    if (gear.hull.speed() < still_speed && !final_prew_collision)
        ++counter_stay_car;
    else
        counter_stay_car = 0;
    if (!retry)
        return;
    if (gear.hull.speed() > moving_speed && retry->move_pos > 0 &&
        retry->state == obj_btn_truck_retry::State::nothing)
        retry->state = obj_btn_truck_retry::State::hiding;
    if (counter_stay_car == still_for_retry)
        retry->state = obj_btn_truck_retry::State::showing;
}

void obj_truck_pltf_car::upside_down() {
    const double turned = std::fmod(std::abs(gear.hull.rotation()), 360.0);
    angle_counter_restore =
        turned > upside_down_from && turned < upside_down_to ? angle_counter_restore + 1 : 0;
    if (angle_counter_restore > upside_down_frames) {
        angle_counter_restore = 0;
        restore();
    }
}

void obj_truck_pltf_car::find_static_platform() {
    collide_static_id = {};
    for (obj_platforms_parent& frame : world().all<obj_platforms_parent>()) {
        const Body* own = nullptr;
        if (auto* block = dynamic_cast<obj_truck_platdorm_static*>(&frame))
            own = &block->body;
        else if (auto* slanted = dynamic_cast<obj_truck_platform_static_angle*>(&frame))
            own = &slanted->body;
        else if (auto* diagonal = dynamic_cast<obj_truck_platform_diagonal_static*>(&frame))
            own = &diagonal->body;
        if (own && all_wheels_on(*own))
            collide_static_id = frame;
    }
}

void obj_truck_pltf_car::stage_analytics() {
    obj_platform_moving_parent* part = check_event_for_id.get();
    if (!part || part->sended_loop_event)
        return;
    const Entity* on = current_all_whell_collide_platform_id
                           ? static_cast<Entity*>(current_all_whell_collide_platform_id.get())
                           : collide_static_id.get();
    const auto stands_for = [](obj_platforms_parent* element) -> const Entity* {
        if (auto* moving = as_moving(element))
            return moving->platform.get();
        return element;
    };
    const Entity* before = stands_for(part->prew_element.get());
    const Entity* after = stands_for(part->next_element.get());
    const auto& flags = part->array_stages_move;
    std::string_view word;
    if (flags[2] && !flags[3] && on && on == before)
        word = "loop_to_fail";
    else if (flags[2] && flags[3] && on && on == after)
        word = "loop_to_success";
    else if (flags[1] && !flags[2] && on && on == after)
        word = "success";
    if (word.empty())
        return;
    part->sended_loop_event = true;
    send_course_event(game(), {part->name_platform_event, word});
}

void obj_truck_pltf_car::on_late_step() {
    follow_with_camera();
    place_controls();
    if (restore_box) {
        restore_box->body.teleport(gear.hull.position());
        restore_box->body.set_rotation(gear.hull.rotation());
    }
    drift_damping();
    carry();
    for (obj_platform_moving_parent& part : world().all<obj_platform_moving_parent>()) {
        part.x_prew = part.position.x;
        part.y_prew = part.position.y;
    }
    current_colide_obj = {};
    reseat_wheels();
    if (!move_boxes_to_other_car)
        boxes_on_bed();
    // The drive plays at the truck's own speed, and stands still with it.
    frame_speed = std::clamp((speed_x() - prev_addeded_speed) / drive_full_speed, -1.0, 1.0);
    game().audio().set_listener(gear.hull.position());
    // The smoke lives in the camera's frame, so that a puff goes along with the view.
    const Vec2 corner = world().camera.corner;
    const Vec2 at = gear.hull.position() - corner;
    ps_car.origin = corner;
    pe_hide_smoke.region = Rect{at.x - 105, at.y - 44, at.x + 25, at.y - 18};
    final_approach();
    if (final_prew_collision)
        set_speed_x(final_speed_x);
}

double obj_truck_pltf_car::view_left_at_rest() const {
    return gear.hull.position().x - world().camera.size.x / 2 + camera_lead;
}

void obj_truck_pltf_car::follow_with_camera() {
    Camera& camera = world().camera;
    const Vec2 size = camera.size;
    const Vec2 at = gear.hull.position();
    const double left = view_left_at_rest();
    // A window resized since shows more above and below the view: the hall's floor and roof still end
    // out of sight. Should the window be too tall for both, the floor wins.
    const double shown_beyond = std::max(0.0, (shown_area().height() - size.y) / 2);
    const double top = std::min(
        std::max(at.y - size.y / 2 + camera_move + state().view_delta_h / 2, camera_top + shown_beyond),
        camera_bottom - size.y - shown_beyond);
    camera.corner = {mix(camera.corner.x, left, camera_follow_x), mix(camera.corner.y, top, camera_follow_y)};
}

void obj_truck_pltf_car::place_controls() {
    const Camera& camera = world().camera;
    const Vec2 corner = camera.corner;
    const Vec2 size = camera.size;
    // Past the view's corners, to those of all that the display shows, a resized window's too.
    const Vec2 display = game().device().display;
    const Vec2 to_bottom_right = camera.shift_of({Edges::Across::right, Edges::Down::bottom}, display);
    const Vec2 to_top_right = camera.shift_of({Edges::Across::right, Edges::Down::top}, display);
    const bool low = difficulty() == Difficulty::low;
    if (auto* brake = world().first<obj_truck_left_btn>())
        brake->position = corner + size - pedal_from_corner + to_bottom_right;
    if (auto* accelerator = world().first<obj_truck_right_btn>()) {
        accelerator->position =
            corner + size - (low ? low_pedal_from_corner : pedal_from_corner) + to_bottom_right;
        if (auto* controller = world().first<obj_truck_pltf_controller>(); controller && controller->help_obj)
            controller->help_obj->position = accelerator->position + hand_on_pedal;
    }
    if (auto* home = world().first<obj_home_btn>())
        home->position = corner + Vec2{size.x - button_inset, button_inset} + to_top_right;
    if (auto* retry = world().first<obj_btn_truck_retry>())
        retry->position = corner + Vec2{size.x - button_inset, retry_below_top} + to_top_right;
}

void obj_truck_pltf_car::drift_damping() {
    const auto* brake = world().first<obj_truck_left_btn>();
    const auto* accelerator = world().first<obj_truck_right_btn>();
    const bool untouched = !(brake && brake->mt_over) && !(accelerator && accelerator->mt_over);
    const bool easy_locked = difficulty() == Difficulty::low && accelerator && accelerator->lock_btn;
    if (!untouched && !easy_locked)
        return;
    // A truck that rests on its centre wheel alone, nose down over a part's end, has no antiwheel on
    // anything, yet the part carries it: it is damped towards the part's speed all the same, or what its
    // front wheel lost against the next piece as the part set off would never come back.
    if (!on_a_platform() && !carrier())
        return;
    set_speed_x((speed_x() - temp_save_speed) * drift + temp_save_speed);
    if (untouched && std::abs(speed_x() - temp_save_speed) < standing_speed)
        set_speed_x(temp_save_speed);
}

obj_platform_moving_parent* obj_truck_pltf_car::bouncing_over(obj_platform_moving_parent* part) const {
    if (!part)
        return nullptr;
    const Rect under = part->box();
    const Vec2 at = gear.hull.position();
    if (at.x < under.left || at.x > under.right || at.y > under.top)
        return nullptr;
    for (const obj_platforms_parent& frame : world().all<obj_platforms_parent>())
        if (const Body* other = frame.standing_body();
            other && other != &part->body && an_antiwheel_on(*other))
            return nullptr;
    return part;
}

bool obj_truck_pltf_car::on_a_platform() const {
    for (const obj_platforms_parent& frame : world().all<obj_platforms_parent>())
        if (const Body* under = frame.standing_body(); under && an_antiwheel_on(*under))
            return true;
    for (const obj_platform_moving_parent& part : world().all<obj_platform_moving_parent>())
        if (an_antiwheel_on(part.body))
            return true;
    return false;
}

// A rope lift that drops away under the truck eases out faster than the truck would fall: the truck goes
// down at least as fast as the lift went in this frame, so that it rides down on it and does not hang
// above it. The lowest level holds the truck on a moving part by its own rule, walls and all.
void obj_truck_pltf_car::follow_down(const obj_platform_moving_parent& part) {
    if (difficulty() == Difficulty::low || !dynamic_cast<const obj_truck_platform_up_down_move*>(&part))
        return;
    const double drop = part.position.y - part.y_prew;
    if (drop <= 0 || drop > most_followed_drop)
        return;
    for (Body* body : bodies())
        if (const Vec2 v = body->velocity(); v.y < drop)
            body->set_velocity({v.x, drop});
}

bool obj_truck_pltf_car::bears_middle(const obj_platform_moving_parent& part) const {
    const Rect top = part.box();
    const double middle = gear.hull.position().x;
    return middle >= top.left && middle <= top.right;
}

bool obj_truck_pltf_car::rests_on(const Body& body) const {
    constexpr Vec2 lowered{0, 10};
    for (const obj_truck_wheel* wheel : {gear.frontWheel.get(), gear.backWheel.get(), gear.centerWheel.get()})
        if (wheel && wheel->body.overlaps(body, lowered))
            return true;
    for (const obj_truck_antiwheel* wheel : {gear.afrontWheel.get(), gear.abackWheel.get()})
        if (wheel && wheel->body.overlaps(body, lowered))
            return true;
    return false;
}

// The part that carried the truck goes on carrying it while it bears the truck's middle and a wheel rests on
// it, whatever the next part's antiwheel says: a truck that rocks on a part slowing at its far end lifts its
// back antiwheel for a frame or two, and handed over to the still piece ahead and then back, it would take
// the part's whole speed once more, run on past the part's end and be left across the gap as the part went
// back.
obj_platform_moving_parent* obj_truck_pltf_car::carrier() const {
    obj_platform_moving_parent* part = current_colide_obj.get();
    if (obj_platform_moving_parent* last = speed_addeded_inst.get();
        last && part != last && bears_middle(*last) && rests_on(last->body))
        return last;
    if (part)
        return part;
    return bouncing_over(speed_addeded_inst.get());
}

void obj_truck_pltf_car::carry() {
    obj_platform_moving_parent* part = carrier();
    if (part) {
        temp_save_speed = part->position.x - part->x_prew;
        if (speed_addeded_inst.get() != part)
            prev_addeded_speed = 0;
        add_speed_x(temp_save_speed - prev_addeded_speed);
        prev_addeded_speed = temp_save_speed;
        speed_addeded_inst = *part;
        follow_down(*part);
    } else {
        prev_addeded_speed = 0;
        temp_save_speed = 0;
        speed_addeded_inst = {};
    }
    // The motors know no top speed of their own, as in the drive: the truck is held to one here, and its
    // wheels may spin no faster than that needs.
    if (const double own = speed_x() - temp_save_speed; std::abs(own) > top_speed)
        add_speed_x(std::clamp(own, -top_speed, top_speed) - own);
    for (obj_truck_wheel* wheel : {gear.frontWheel.get(), gear.backWheel.get(), gear.centerWheel.get()}) {
        if (!wheel)
            continue;
        const double most = to_degrees(top_speed * wheel_slip / whRad);
        wheel->body.set_spin(std::clamp(wheel->body.spin(), -most, most));
    }
}

void obj_truck_pltf_car::reseat_wheels() {
    const double drawn = -gear.hull.rotation();
    const Vec2 at = gear.hull.position();
    const auto reseat = [&](obj_truck_wheel* wheel, Seat seat, double reach) {
        if (!wheel)
            return;
        const Vec2 place = at + polar(seat.reach, drawn + seat.turn);
        if (distance(wheel->body.position(), place) > reach)
            wheel->body.teleport(place);
    };
    reseat(gear.frontWheel.get(), front_seat, reseat_reach);
    reseat(gear.backWheel.get(), back_seat, reseat_reach);
    reseat(gear.centerWheel.get(), centre_seat, centre_reseat_reach);
}

void obj_truck_pltf_car::boxes_on_bed() {
    const Vec2 corner = world().camera.corner;
    const double drawn = -gear.hull.rotation();
    for (std::size_t j = 0; j < list_progress.size(); ++j) {
        BoxFlight& entry = list_progress[j];
        if (!entry.box)
            continue;
        const Seat slot = bed_slots[entry.slot];
        const Vec2 place = gear.hull.position() + polar(slot.reach, drawn + slot.turn);
        const double t = entry.t;
        entry.box->position = {
            corner.x + entry.offset.x + (std::abs(corner.x - place.x) - entry.offset.x) * t,
            corner.y + entry.offset.y + (std::abs(corner.y - place.y) - entry.offset.y) * t -
                box_lift * crv_truck_box_lift(t)};
        entry.box->angle = entry.box->start_angle + drawn * t;
        entry.t = std::clamp(entry.t + speed_move_boxes, 0.0, 1.0);
        if (state().endless && j + 1 == list_progress.size() && list_progress.size() >= level_boxes &&
            entry.t >= 1) {
            ps_car.burst(pt_hide_smoke, pe_hide_smoke, smoke_puffs);
            for (BoxFlight& each : list_progress)
                if (each.box)
                    each.box->remove();
            list_progress.clear();
            ++truck_level_n;
            send_event(game(), "funnel", {"endless", rm_truck_minigame, "lvl", truck_level_n});
            return;
        }
    }
}

void obj_truck_pltf_car::hand_over_boxes() {
    move_boxes_to_other_car = true;
    for (BoxFlight& entry : list_progress) {
        entry.t = 0;
        entry.start = entry.box ? entry.box->position : Vec2{};
        entry.threshold = random().real(next_box_least, next_box_most);
        entry.sound_played = false;
    }
    if (list_progress.empty())
        finish_go = true;
}

void obj_truck_pltf_car::boxes_to_other_car() {
    const auto* waiting = world().first<obj_truck_final_platforms>();
    if (!waiting)
        return;
    const BoxFlight* last = nullptr;
    for (BoxFlight& entry : list_progress) {
        last = &entry;
        const Vec2 target = entry.slot == 0 ? waiting->point_1 : waiting->point_2;
        const double c = crv_truck_box_lift(entry.t);
        if (entry.box) {
            entry.box->position = {entry.start.x + std::abs(target.x - entry.start.x) * entry.t,
                                   entry.start.y + (target.y - entry.start.y) * entry.t - box_lift * c};
        }
        entry.t = std::clamp(entry.t + speed_move_boxes, 0.0, 1.0);
        if (!entry.sound_played) {
            entry.sound_played = true;
            snd_play(game(), snd_truck_b);
        }
        if (entry.t < entry.threshold)
            break;
    }
    if (last && last->t >= 1)
        finish_go = true;
}

void obj_truck_pltf_car::final_approach() {
    const auto* controller = world().first<obj_truck_pltf_controller>();
    if (!controller || !controller->is_final || final_prew_collision)
        return;
    // A truck thrown over the first block, or bounced off it too soon, would otherwise drive off the end of
    // the stretch and come back there after every fall, with the waiting truck behind it.
    if (!check_collision_first_block() && !past_first_block()) {
        prew_auto_taxiing_counter = taxi_delay;
        return;
    }
    if (--prew_auto_taxiing_counter <= 0) {
        final_prew_collision = true;
        lock_buttons();
    }
}

void obj_truck_pltf_car::story_end() {
    auto* controller = world().first<obj_truck_pltf_controller>();
    if (controller && controller->event_quests_prefix == "1st_task")
        send_course_event(game(), {"fails", std::to_string(controller->fall_counter)});
    send_event(game(), "funnel", {rm_truck_minigame, "finish"});
    room_goto_f(game(), rm_main);
    // The store is saved when the next entry opens, and only then.
    record_story_end(game());
    send_course_event(game(), {"finish"});
    state().next_tran = true;
}

void obj_truck_pltf_car::on_key_down(Key key) {
    if (!game().device().is_desktop())
        return;
    switch (key) {
    case Key::right: gear.hull.apply_impulse(key_push, gear.hull.position()); break;
    case Key::p: ps_car.burst(pt_hide_smoke, pe_hide_smoke, smoke_puffs); break;
    case Key::space:
        room_goto_f(game(), rm_main);
        record_story_end(game());
        state().next_tran = true;
        break;
    default: break;
    }
}

void draw_rimmed(Painter& painter, Actor& vehicle, Colour rim, std::string_view glow) {
    Look ring = vehicle.look();
    ring.tint = rim;
    ring.paint = Paint::flat;
    if (!glow.empty())
        vehicle.skeleton().tint_slot(glow, {}, 0);
    for (const Vec2 side : rim_around)
        painter.skeleton(vehicle.skeleton(), vehicle.position + side * rim_width, ring);
    if (!glow.empty())
        vehicle.skeleton().restore_slot(glow);
    vehicle.draw_self(painter);
}

bool obj_truck_pltf_car::stands_on_something() const {
    // A few units below a wheel, so that a wheel bouncing on its spring still counts.
    constexpr Vec2 just_below{0, 8};
    for (const obj_truck_wheel* wheel : {gear.frontWheel.get(), gear.backWheel.get(), gear.centerWheel.get()})
        if (wheel && (wheel->body.overlapping<obj_platforms_parent>(just_below) ||
                      wheel->body.overlapping<obj_platform_moving_parent>(just_below)))
            return true;
    return false;
}

void obj_truck_pltf_car::on_draw(Painter& painter) {
    // The shadow falls on what the truck stands on; in a jump it has nothing to fall on.
    if (!gear.hull.overlapping<obj_truck_platform_ground>(shadow_floor_probe) && stands_on_something()) {
        // On the deck's top that the wheels stand on, and deep enough to set the small truck off the pale
        // hall.
        const Rect body = box();
        const Rect area =
            Rect::around({body.centre().x, body.bottom + shadow_drop}, shadow_size * body.width());
        for (int coat = 0; coat < shadow_coats; ++coat)
            painter.sprite_stretched(spr_vehicle_shadow, area);
    }
    // The beacon's flash is a soft glow, which a rim would turn into a dark blot about it.
    draw_rimmed(painter, *this, rim_colour, flash_slot);
    if (state().debug) {
        gear.hull.draw_shapes(painter);
        const Vec2 at = gear.hull.position();
        painter.circle({at.x + camera_lead, at.y - 120}, 10, {rgb(0xe8403f)});
        const Rect art = box().moved(-position);
        painter.circle(position + Vec2{art.right - wheel_inset + wx, art.bottom + wh - wheel_height / 3}, 10,
                       {rgb(0x2583e0)});
    }
}
