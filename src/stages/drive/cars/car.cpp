/*
 * Drives a race vehicle from frame to frame: its step applies the boost, the climbing help or the
 * rolling resistance, and its late step then limits the speed. The accelerator's calls are
 * gathered in acc and used up by the next step. Once the race control has finished, the vehicle is
 * braked until it rests, its hull is disabled and the celebration starts; after that only sound,
 * animation, smoke and the tool go on. Landings are noticed in the step and shown by the drawing
 * code as a squash and dust.
 */
#include "stages/drive/cars/car.h"

#include "frame/audio/sounds.h"
#include "frame/effects/celebration.h"
#include "platform/graphics/painter.h"
#include "platform/input/input.h"
#include "platform/math/numbers.h"
#include "platform/skeleton/skeleton.h"
#include "stages/drive/depths.h"
#include "stages/drive/drive_stage.h"
#include "stages/drive/gadgets/balance_board.h"
#include "stages/drive/hud/controls.h"
#include "stages/drive/hud/distance_line.h"
#include "stages/drive/props/prop.h"
#include "stages/drive/race_events.h"
#include "stages/drive/track/ground.h"
#include "vehicles/engines.h"

#include "assets/stages/drive.h"

#include <cmath>

namespace {

struct Manner {
    std::string_view act;
    std::string_view idl;
    double help_impulse = 0;
    bool has_shadow = false;
    // With 0.7, a speed of 10 becomes 7, then 4.9.
    double braking = 0.7; ///< what is left of its speed after a frame of the roll-out
};

// The help impulses by vehicle (help_impuls_array) are each manner's help_impulse.
constexpr ByVehicle<Manner> manners{{
    {"action_1", "idle_1", 0.5, true},
    {"action_1", "idle_1", 0.1, true},
    {"action_1", "idle_1"},
    {"action_2", "idle_2", 0.2, false, 0.5},
    {"action_2", "idle_2", 0.3, true},
    {"action", "idle"},
    {"action", "idle"},
}};

// In scene units a frame. The beam bridge's jump needs 20.
constexpr double cruising_speed = 14;
constexpr double thrown_speed = 17;
constexpr double boosted_speed = 23;
constexpr double rolling_back_speed = 9;
// After a boost the limit sinks from 23 to 14 in 36 frames, instead of stopping the vehicle with a
// jerk.
constexpr double top_speed_decay = 0.25;
constexpr double standstill = 3;

// The share of the velocity lost in a coasting frame: at 10 it loses 0.15.
constexpr double rolling_resistance = 0.015;
constexpr double boost_factor = 2.5;
constexpr double gravity = 10;
constexpr double low_gear_speed = 11;
constexpr double shown_suspension = 0.3;
constexpr Frames long_flight = 18;    ///< in the air before a landing thumps
constexpr Frames landing_frames = 22; ///< of squash and bounce
constexpr double landing_squash = 0.16;
constexpr double squash_settle = 6;  ///< frames to lose about two thirds of the bounce
constexpr double squash_beat = 0.45; ///< radians a frame
constexpr int landing_puffs = 7;     ///< to each side
constexpr double puff_reach = 70;    ///< sideways, by the dust's end
constexpr double puff_rise = 26;
constexpr double puff_size = 0.7, puff_growth = 0.8;
constexpr double puff_alpha = 0.75;
constexpr Colour puff_colour = rgb(0xdcc29a);
constexpr Frames longest_roll_out = seconds(3);

constexpr double ram_ahead = 20;
constexpr double ram_behind = 150;
constexpr double ram_height = 100;

constexpr Vec2 camera_lead{260, -90};
constexpr Vec2 camera_ease{0.48, 0.4};
/// How far above the view's bottom the road under a thrown vehicle stays, so that a child always sees where
/// it will come down; but never so far that the vehicle itself leaves the top of the view.
constexpr double road_in_view = 50;
constexpr double vehicle_in_view = 160;

} // namespace

obj_car::obj_car(const Birth& birth, Vehicle kind) : obj_car(birth, kind, chassis_of[kind]) {}

// The gear is the first member to be built, so dressed() gets the parameter and not the member
// kind, which has no value yet. Sprite and scale are set before the gear receives the actor.
obj_car::obj_car(const Birth& birth, Vehicle kind, const Chassis& chassis)
    : Actor(birth), gear(dressed(kind), chassis), kind(kind), engine(game(), engine_of(kind)) {}

Actor& obj_car::dressed(Vehicle as) {
    set_sprite(carArrayAnim[as]);
    scale = driving_scale;
    return *this;
}

void obj_car::on_create() {
    if (manners[kind].has_shadow)
        skeleton().empty_slot("shadow");
    skeleton().play(manners[kind].idl);
    gear.watch_track([this] { restore(); });
    gear.hull.on_contact<obj_box1>([this](obj_box1& prop) { on_bump(prop); });
    send_race_step(game(), "enter");
}

void obj_car::accelerate(bool held) {
    gear.drive(held);
    // The gear hears of a released pedal too; the rest is for a held one only.
    if (!held)
        return;
    acc = true;
    if (!boosting())
        gear.hull.apply_impulse({manners[kind].help_impulse, 0}, gear.centre_of_mass());
}

void obj_car::start_boost_sound() {
    snd_stop(game(), booost_sound);
    booost_sound = snd_play(game(), snd_new_bost_sound);
}

// The first bump may light up the action button as a hint. While the line is speaking the chance
// is kept for a later bump; otherwise it is used up, even if there is no visible button or the
// child is already acting.
void obj_car::on_bump(obj_box1& prop) {
    const auto* line = world().first<obj_pr_line>();
    if (!first_hit && !(line && line->is_speaking())) {
        first_hit = true;
        if (auto* button = world().first<obj_RaceAct>(); button && button->visible && !acting)
            button->help = true;
    }
    if (boosting())
        prop.burst();
    else
        prop.meet_car(*this);
}

void obj_car::on_step() {
    // Taking acc and clearing it means that a frame without a call to accelerate(true) counts as
    // released.
    accelerating = std::exchange(acc, false);
    accelerating || accR ? engine.play_move_sound() : engine.play_engine_sound();
    exhaust.smoke_speed =
        boosting() ? Exhaust::top_rate : Exhaust::next_rate(exhaust.smoke_speed, accelerating);
    skeleton().keep_playing(wanted_animation());
    smoke();

    if (gear.hull.enabled()) {
        // Told in every frame, so the boards are let go again when the boost ends.
        for (obj_rot_panel& board : world().all<obj_rot_panel>())
            board.hold_down(boosting());
        if (boosting())
            boost();
        else if (accelerating)
            help_uphill();
        else if (!accR && gear.on_track())
            gear.add_velocity(gear.hull.velocity() * -rolling_resistance);
        recovery.step(accelerating);
        if (!gear.on_track()) {
            ++flying;
        } else {
            // Only 18 or more frames in a row off the track count as a flight; a hop of 17 ends
            // without a thump.
            if (flying >= long_flight)
                land();
            flying = 0;
        }
        // Counts from 0 at the landing to landing_frames, and -1 means that no landing is shown. A
        // landing in this step is already at 1 when it is drawn.
        if (since_landing >= 0 && ++since_landing > landing_frames)
            since_landing = -1;
        if (const auto* control = world().first<obj_control>(); control && control->finished())
            roll_out();
    }
    work();
}

void obj_car::on_late_step() {
    if (gear.hull.enabled())
        govern();
}

void obj_car::boost() {
    // With the default accForce of 30 the thrust is 75 along the heading.
    --bonusAcc;
    // In the air it pushes only onwards: it is strong enough to fly the vehicle away.
    const Vec2 thrust = gear.heading() * (accForce * boost_factor);
    if (gear.on_track())
        gear.hull.apply_force(thrust, gear.centre_of_mass());
    else if (!its_pushed())
        gear.add_velocity({std::max(thrust.x, 0.0) / gear.total_mass() / frame_rate, 0});
    // Props in the zone burst before the hull has to touch them, so they do not slow the boost.
    for (obj_box1& prop : world().all<obj_box1>())
        if (in_ram_zone(prop))
            prop.burst();
}

// A low gear: the slower it gets, the more of its weight is carried up the slope for it.
void obj_car::help_uphill() {
    const Vec2 ahead = gear.heading();
    // At a standstill or rolling back the need is 1, at 5.5 it is 0.5, and from 11 on there is no
    // help. On a slope of 30 degrees -ahead.y is 0.5, so at full need the force is half the
    // weight, just what pulls the vehicle back.
    const double need = 1 - std::max(gear.hull.velocity().x, 0.0) / low_gear_speed;
    if (ahead.y < 0 && need > 0 && gear.on_track())
        gear.hull.apply_force(ahead * (gear.total_mass() * gravity * -ahead.y * need),
                              position + rotated({0, gear.slack_ride_height()}, angle));
}

void obj_car::govern() {
    const double wanted = surging() ? boosted_speed : its_pushed() ? thrown_speed : cruising_speed;
    // The limit rises to a higher wanted speed at once but falls only by top_speed_decay a frame.
    top_speed = std::max(wanted, top_speed - top_speed_decay);
    gear.govern(top_speed, rolling_back_speed);
    static_assert(boosted_speed <= obj_rot_panel::fastest_approach);
}

void obj_car::roll_out() {
    const double speed = gear.hull.velocity().x;
    gear.add_velocity({speed * (manners[kind].braking - 1), 0});
    // One that crosses the line in the air comes down first.
    const bool at_rest =
        gear.hull.speed() < standstill && gear.on_track() && std::abs(gear.tilt()) < standstill;
    // The count is a way out for a vehicle that never settles, for instance one lying tilted. It
    // also makes moving() false, so the idle animation plays while the vehicle still rolls.
    if (at_rest || ++rolling_out > longest_roll_out)
        stop_at_finish();
}

void obj_car::stop_at_finish() {
    send_race_step(game(), "finish_cross");
    gear.set_velocity({});
    // With the hull disabled, on_step() no longer reaches roll_out(), so the event and the
    // celebration come once.
    gear.set_enabled(false);
    gear.disarm_watch();
    create<obj_particle_controller>(position, depths::celebration, *this).celebrate();
}

bool obj_car::moving() const {
    return gear.hull.speed() > 1 && rolling_out == 0;
}

std::string_view obj_car::wanted_animation() const {
    return moving() ? manners[kind].act : manners[kind].idl;
}

void obj_car::smoke() {
    const Vec2 pipe = get_bone("exhaust");
    exhaust.puff_if_due(pipe, false);
    if (boosting())
        exhaust.flame(pipe, false);
}

// Here flames replace the puffs, while smoke() lets both come out together. The puffs go to the
// trailing system.
void obj_car::smoke_from_stack() {
    if (boosting())
        exhaust.flame(get_bone("exhaust"), false);
    else
        exhaust.puff_if_due(get_bone("exhaust"), true);
}

bool obj_car::at_nose(const obj_box1& prop, double ahead, double behind) const {
    if (std::abs(prop.position.x - position.x) > world().scene_size().x)
        return false;
    // The gap is negative once the prop's left edge is past the nose. With 20 and 150, a gap of 10
    // or -100 passes and one of -160 does not.
    const double gap = prop.box().left - box().right;
    return gap < ahead && gap > -behind;
}

bool obj_car::in_ram_zone(const obj_box1& prop) const {
    // The last test leaves out props that lie wholly below the vehicle, such as those under a
    // bridge.
    return std::abs(prop.position.y - position.y) < ram_height && at_nose(prop, ram_ahead, ram_behind) &&
           prop.box().top < box().bottom;
}

// The camera always follows the vehicle; there is no cam_lock.
void obj_car::lead_camera() {
    Camera& camera = world().camera;
    // The lead puts the vehicle 260 left of the view's centre and 90 below it.
    Vec2 target = position - camera.size / 2 + camera_lead;
    // Only then: on a bridge high above the ground, the road below is not where it will land.
    if (const obj_ground* ground = ground_at(world(), position.x); ground && recovery.coming_down())
        target.y = std::min(std::max(target.y, ground->road_line(position.x) + road_in_view - camera.size.y),
                            position.y - vehicle_in_view);
    // Each call closes 48% of the sideways gap and 40% of the upright one: 100 sideways leaves 52,
    // then about 27.
    camera.corner += scaled(target - camera.corner, camera_ease);
    state().cam0x = camera.corner.x;
    state().cam0y = camera.corner.y;
    exhaust.follow_camera(camera.corner);
}

Placement obj_car::drawn() const {
    const double pictured = game().sprites().hit_box(sprite()).bottom * scale.y;
    // The wheels are shown three tenths of the way from the present ride height to the slack one,
    // so the picture bobs less than the body.
    const double ground = mix(gear.ride_height(), gear.slack_ride_height(), shown_suspension);
    return {position + rotated({0, ground - pictured}, angle), scale, angle};
}

void obj_car::land() {
    since_landing = 0;
    const Rect picture = game().sprites().hit_box(sprite());
    const double bottom = picture.bottom * scale.y;
    // Kept as points in the scene, so the dust stays where the wheels came down while the vehicle
    // drives on.
    landed_from = drawn_at({std::min(picture.left, picture.right) * std::abs(scale.x), bottom});
    landed_to = drawn_at({std::max(picture.left, picture.right) * std::abs(scale.x), bottom});
}

void obj_car::draw_landing_dust(Painter& painter) const {
    const double t = double(since_landing) / landing_frames;
    const double out = std::sin(t * pi / 2);
    for (int side = -1; side <= 1; side += 2) {
        for (int puff = 0; puff < landing_puffs; ++puff) {
            // Puffs run from each end of the wheels' line towards its middle, with shares from
            // about 0.07 to 0.93. The outermost fly furthest and grow most, as far falls from
            // about 0.96 to 0.44.
            const double share = (puff + 0.5) / landing_puffs;
            const Vec2 start = mix(landed_from, landed_to, side < 0 ? share / 2 : 1 - share / 2);
            const double far = (1 - share) * 0.6 + 0.4;
            const Vec2 at = start + Vec2{side * puff_reach * far * out,
                                         -puff_rise * out * (0.5 + 0.5 * std::sin(puff * 2.1))};
            painter.sprite(spr_dust_puff, at,
                           {.scale = uniform(puff_size + puff_growth * out * far),
                            .angle = 40.0 * puff + 90 * t * side,
                            .tint = puff_colour,
                            .alpha = puff_alpha * (1 - t)});
        }
    }
}

double obj_car::squash() const {
    if (since_landing < 0)
        return 1;
    const double t = since_landing;
    // A damped swing about 1: the height is about 0.88 in the first frame drawn, overshoots to
    // 1.05 near the seventh and then settles.
    return 1 - landing_squash * std::exp(-t / squash_settle) * std::cos(t * squash_beat);
}

void obj_car::on_draw(Painter& painter) {
    // Squashed about the wheels' line, so that they stay on the road.
    const double squashed = squash();
    const double pictured = game().sprites().hit_box(sprite()).bottom * scale.y;
    Look shown = look();
    shown.scale.y *= squashed;
    // The width makes up for the height: a squash of 0.88 widens the picture to 1.12.
    shown.scale.x *= 2 - squashed;
    painter.skeleton(skeleton(), drawn().position + rotated({0, pictured * (1 - squashed)}, angle), shown);
    if (since_landing >= 0 && painter.fills_pixels())
        draw_landing_dust(painter);
    if (state().debug)
        painter.text("type: boxes, number: 1/5, name: spr_box1", view().corner() + Vec2{10, 10}, {},
                     {.tint = colours::black});
}

void obj_car::on_key_down(Key key) {
    constexpr Vec2 nudge{50, 0};
    switch (key) {
    case Key::left:
        gear.hull.apply_impulse(-nudge, position);
        // The left key also ends a running boost, which would otherwise push against the nudge.
        bonusAcc = 0;
        break;
    case Key::right: gear.hull.apply_impulse(nudge, position); break;
    case Key::down: gear.set_velocity({}); break;
    case Key::i: bonusAcc += seconds(15); break;
    case Key::p:
    case Key::o: game().device().set_power_saving(key == Key::p); break;
    default: break;
    }
}

void obj_car::on_key_up(Key key) {
    if (key == Key::r && game().input().shift())
        restore();
}
