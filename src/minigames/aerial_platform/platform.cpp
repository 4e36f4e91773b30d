/*
 * Drives the boom lift along the street and draws it with its boom stretched to the worker. The
 * early pass of a frame moves it by its speed, slows it and picks sound and animation. The middle
 * pass sets its height, lays more street, moves the camera with the scenery and works out a
 * bridge's lift and tilt. The late pass turns the boom's pivot by that tilt and reaches for the
 * worker. Drawing and the basket's box read the shifts that the late pass leaves behind.
 */
#include "minigames/aerial_platform/platform.h"

#include "assets/minigames/aerial_platform.h"
#include "assets/vehicles.h"
#include "frame/audio/sounds.h"
#include "frame/effects/sky.h"
#include "minigames/aerial_platform/aerial_game.h"
#include "minigames/aerial_platform/goals.h"
#include "minigames/aerial_platform/scenery.h"
#include "minigames/aerial_platform/worker.h"
#include "platform/audio/audio.h"
#include "platform/graphics/painter.h"
#include "platform/skeleton/skeleton.h"

namespace {

constexpr Frames cross_fade = 15; // half a second
// The height of the bone `aer_11` at which `moveShift` is nought.
constexpr double gauge_rest = 102.54;
constexpr double crDst = 160;
// With no tilt, 160 * cos 141.5 = -125.2 and -160 * sin 141.5 = -99.6, the values that `crX` and
// `crY` start with in the header; change them together.
constexpr double crDir = 141.5;
constexpr Vec2 worker_from_platform{160, -85};
constexpr Vec2 reach_from_worker{-10, -15};
constexpr double shortest_boom = 200, longest_boom = 500, closed_boom = 273;

constexpr double camera_behind = 250;
constexpr double camera_above = 0.57; ///< of the view's height

// Driving itself, on the low level.
constexpr double drive_itself_from = 260;
constexpr double drive_itself_speed = 10;
constexpr double farthest_goal = 60000;

// Over a bridge: its ramp runs from the vehicle's front at the bridge's far edge to its back there.
constexpr double vehicle_width = 376;
constexpr double ramp_length = 1250;
constexpr double ramp_height = 65;
constexpr double ramp_tilt = 10;

constexpr double idle_gain = 0.5;

constexpr Vec2 shadow_from_origin{0, 48};
/// The street's turret: the boom's pivot and its ram's mount lower on the deck than the other scenes',
/// where they stand as the boom is worked out from the vehicle's place.
constexpr std::string_view turret = "turret";
constexpr std::string_view street_turret = "turret_low";

/// The basket's shadow: on the road while the basket is up, on the grass right below it once it hangs
/// lower than the road, and the fainter the higher the basket.
constexpr double basket_shadow_width = 0.3, basket_shadow_depth = 0.6; ///< of the platform's shadow
constexpr double basket_shadow_gap = 4;
/// The top of the basket's solid front, below its rails, from the boom's tip.
constexpr double basket_front_from_tip = 1.5;
constexpr double basket_middle = 0.62; ///< across the basket's frame, past the bracket on its left
constexpr double basket_shadow_fades_over = 320;

} // namespace

// A goal level with `from_x` does not count as ahead. Of two at the same distance the first one
// met stays, since only a strictly smaller distance replaces it.
obj_goalAP* next_goal_ahead(const World& world, double from_x, const obj_goalAP* leaving_out) {
    obj_goalAP* best = nullptr;
    for (obj_goalAP& goal : world.all<obj_goalAP>()) {
        const double ahead = goal.position.x - from_x;
        if (goal.complited || goal.is_not_help_obj || &goal == leaving_out || ahead <= 0 ||
            ahead >= farthest_goal)
            continue;
        if (!best || ahead < best->position.x - from_x)
            best = &goal;
    }
    return best;
}

// The camera's height comes from the birthplace and not from the later `position.y`, so a bridge
// lifts the vehicle without moving the view.
obj_airPlatform::obj_airPlatform(const Birth& birth) : Actor(birth), camera_pos_y(position.y) {}

void obj_airPlatform::on_create() {
    set_sprite(spr_airPlatformAnim);
    skeleton().set_skin("skin_2");
    skeleton().play("idle_2");
    skeleton().set_cross_fade("idle_2", "action_2", cross_fade);
    skeleton().set_cross_fade("action_2", "idle_2", cross_fade);
    skeleton().show_attachment(turret, street_turret);
    // The negative x mirrors the rig. The boom and the basket are sprites of their own, drawn with
    // a plain `drawn_scale`.
    scale = {-drawn_scale, drawn_scale};
    worker = create<obj_worker>(position + worker_from_platform, depth + 1, *this);
    // Done here as well as in each step, so that view and scenery already fit the vehicle before
    // it first steps.
    follow_with_camera();
}

// The three sounds are loops, which would play on after the platform is gone.
void obj_airPlatform::on_destroy() {
    snd_stop(game(), move_snd);
    snd_stop(game(), back_snd);
    snd_stop(game(), engine_snd);
}

// The speed lost per step. From a speed of 10 the platform rolls 10 + 9 + ... + 1 = 55 at a rate
// of 1, but 105 at the hard level's 0.5.
double obj_airPlatform::decay_rate() const {
    return difficulty() == Difficulty::hard ? 0.5 : 1;
}

// The speed is applied before it decays, so a push of 10 moves a full 10. Sound and animation go
// by what is left: at a speed of 1 and a rate of 1 it moves once more and already idles in that
// same step.
void obj_airPlatform::on_early_step() {
    drive_itself();
    position.x += curSpeed;
    decay();
    sound_by_speed();
    const bool moving = curSpeed != 0;
    // The animation is switched only when the other of the pair is playing, so a running one is
    // not started afresh with each step.
    if (moving && skeleton().animation() == "idle_2")
        skeleton().play("action_2");
    else if (!moving && skeleton().animation() == "action_2")
        skeleton().play("idle_2");
    moveShift = skeleton().local("aer_11").position.y - gauge_rest;
    // Both are meant for `drive_itself` in the next step. They are renewed each step, so the
    // target moves on once a goal is done.
    if (difficulty() == Difficulty::low) {
        id_near = next_goal_ahead(world(), position.x);
        auto_drive_up = true;
    }
}

void obj_airPlatform::drive_itself() {
    const bool carrying = worker && worker->act == obj_worker::carry;
    // The exchange stands first so that the request is used up even when he is carrying or no goal
    // is left. Within 260 of the goal the speed dies away: after the last driven step of 10 it
    // rolls 9 + 8 + ... + 1 = 45 more at a rate of 1, and stops 205 to 215 short if nothing else
    // pushes it.
    if (std::exchange(auto_drive_up, false) && !carrying && id_near &&
        id_near->position.x - position.x > drive_itself_from)
        curSpeed = drive_itself_speed;
}

void obj_airPlatform::decay() {
    const double rate = decay_rate();
    // Held at nought, so that 0.3 less a rate of 1 gives exactly 0 rather than -0.7; the tests for
    // standing still compare with 0.
    if (curSpeed > 0)
        curSpeed = std::max(0.0, curSpeed - rate);
    else if (curSpeed < 0)
        curSpeed = std::min(0.0, curSpeed + rate);
}

void obj_airPlatform::sound_by_speed() {
    // This runs in each step, so a loop is started only when it is not playing yet, and its gain
    // is set at that moment.
    const auto keep = [this](SoundInstance& sound, Sound which, double gain = 1) {
        if (snd_is_playing(game(), sound))
            return;
        sound = snd_loop(game(), which);
        game().audio().set_gain(sound, gain);
    };
    const auto stop = [this](SoundInstance& sound) {
        snd_stop(game(), sound);
        sound = {};
    };
    if (curSpeed > 0) {
        keep(move_snd, snd_all_wheels_move);
        stop(back_snd);
        stop(engine_snd);
    } else if (curSpeed < 0) {
        keep(back_snd, snd_mg_aerialplatform_backward_movement);
        stop(move_snd);
        stop(engine_snd);
    } else {
        keep(engine_snd, snd_all_wheels_idle, idle_gain);
        stop(move_snd);
        stop(back_snd);
    }
}

// The height uses the lift that `ride_over_bridge` found in the step before, while the tilt found
// here reaches the pivot in this frame's late pass. The bridge has to be looked up before the ride
// over it.
void obj_airPlatform::on_step() {
    position.y = start_position.y - yy;
    bridge = world().nearest<obj_bridge>(position);
    lay_street_ahead();
    follow_with_camera();
    ride_over_bridge();
}

void obj_airPlatform::lay_street_ahead() {
    obj_mainAirPlatform* street = world().first<obj_mainAirPlatform>();
    if (!state().endless || !street)
        return;
    const double width = world().scene_size().x;
    // The offset grows by one spacing with each copy, which moves this threshold on by as much, so
    // one crossing lays one copy.
    if (position.x + width > street->sprites_coordinates_offset + obj_mainAirPlatform::copy_trigger) {
        street->sprites_coordinates_offset += obj_mainAirPlatform::copy_spacing;
        street->lay_street();
        start_monitor_delete = true;
    }
    // Armed by a new copy and measured from the offset already moved on, so the passed goals are
    // cleared once for each copy laid.
    if (start_monitor_delete &&
        position.x + width > street->sprites_coordinates_offset + obj_mainAirPlatform::clean_up_trigger) {
        street->clear_passed_goals();
        start_monitor_delete = false;
    }
}

void obj_airPlatform::turn_pivot() {
    const double turn = crDir + angle;
    // Scene y grows downwards, hence the minus on the sine.
    crX = crDst * std::cos(to_radians(turn));
    crY = -crDst * std::sin(to_radians(turn));
}

Vec2 obj_airPlatform::pivot() const {
    return position + Vec2{crX, crY - moveShift};
}

void obj_airPlatform::on_late_step() {
    // After the worker's step, so that the basket is where the worker stands in this frame.
    turn_pivot();
    reach_for_worker();
}

// A worker nearer than 200 leaves the basket 200 out along the line to him. At that limit, or at
// 500 and more, the outer section keeps its last shift, while the basket's own shift is renewed in
// any case.
void obj_airPlatform::reach_for_worker() {
    if (!worker)
        return;
    const Vec2 from = pivot();
    const Vec2 reach = worker->position + reach_from_worker;
    dir = direction(from, reach);
    double dist = std::max(distance(from, reach), shortest_boom);
    if (dist > shortest_boom && dist < longest_boom) {
        // The outer section's shift is the reach less the closed length: none at 273, 100 outwards
        // at 373, and 43 back past the pivot at 230.
        const Vec2 outer = polar(dist - closed_boom, dir);
        xshift = outer.x;
        yshift = outer.y;
    }
    const Vec2 basket = polar(dist, dir);
    xshift2 = basket.x;
    yshift2 = basket.y;
}

void obj_airPlatform::follow_with_camera() {
    Camera& camera = world().camera;
    // The corner is set first, because the view that places the scenery is read from it.
    camera.corner = {position.x - camera_behind, camera_pos_y - camera_above * camera.size.y};
    const Rect seen = camera.view();
    const double left = seen.left, middle = seen.centre().x;
    if (obj_BGairplatform* sky = world().first<obj_BGairplatform>())
        sky->position.x = sky->start_position.x + left;
    // Places are worked out afresh from `start_position`, so scenery that jumps ahead has to move
    // its `start_position`; a change to `position` would be overwritten here. Only a cloud's own
    // drift, `xx`, adds up from call to call.
    for (obj_platformTownBG& town : world().all<obj_platformTownBG>())
        town.position.x = town.start_position.x + obj_platformTownBG::parallax * middle;
    for (obj_clodBG& cloud : world().all<obj_clodBG>()) {
        cloud.xx += cloud.spd;
        cloud.position.x = cloud.start_position.x + cloud.xx + cloud.lay * middle;
    }
    for (obj_platformFrontBush& bush : world().all<obj_platformFrontBush>())
        bush.position.x = bush.start_position.x - obj_platformFrontBush::parallax * middle;
}

// Off a bridge it returns early and leaves `yy` and `angle` as the last step on the ramp set them.
void obj_airPlatform::ride_over_bridge() {
    if (!bridge || !overlaps(*bridge))
        return;
    // This falls as the platform drives on: 1 with its front 874 short of the bridge's right edge,
    // 376 / 1250 = 0.3 with its front at that edge, and 0 once it is a vehicle's width past it.
    const double p = (bridge->box().right - box().right + vehicle_width) / ramp_length;
    yy = ramp_height * crv_bridge_ramp.channel("height")(p);
    angle = -ramp_tilt * crv_bridge_ramp.channel("tilt")(p);
}

void obj_airPlatform::on_draw(Painter& painter) {
    const Vec2 p = pivot();
    painter.sprite(spr_ap_shadow, position + shadow_from_origin, {.angle = angle});
    draw_basket_shadow(painter, p + Vec2{xshift2, yshift2});
    // The boom stands on its turntable on the deck, over the body, and the basket over it.
    painter.skeleton(skeleton(), position + rig_from_origin, look());
    draw_boom(painter);
    draw_basket(painter);
}

void obj_airPlatform::draw_boom(Painter& painter) const {
    // Past 180 degrees the ram is drawn shorter: at 340, 0.2 comes off its scale of 0.5 and leaves
    // 0.3. A tilt of -10 degrees adds 0.2.
    const double dd = dir > 180 ? (360 - dir) / 100 : 0;
    const Vec2 p = pivot();
    const Vec2 shift{xshift, yshift};
    // The mount is a share of the pivot's offset, so it turns with the tilt and bounces with the
    // boom.
    const Vec2 piston{position.x + 0.72 * crX, position.y + 0.4 * crY - moveShift};
    painter.sprite(spr_porshen, piston,
                   {.scale = {drawn_scale, drawn_scale - dd - angle / 50}, .angle = dir - 45 + angle});
    painter.sprite(spr_mufta, piston, {.scale = uniform(drawn_scale), .angle = dir - 45 + angle});
    // Drawn from the outermost section inwards, so that each covers the end of the one before. The
    // middle one goes half as far as the outer, and the last piece turns with the vehicle instead
    // of the boom.
    painter.sprite(spr_crane, p + shift, {.frame = 3, .scale = uniform(drawn_scale), .angle = dir});
    painter.sprite(spr_crane, p + shift / 2, {.frame = 2, .scale = uniform(drawn_scale), .angle = dir});
    painter.sprite(spr_crane, p, {.frame = 1, .scale = uniform(drawn_scale), .angle = dir});
    painter.sprite(spr_crane, p, {.frame = 0, .scale = uniform(drawn_scale), .angle = angle});
}

void obj_airPlatform::draw_basket(Painter& painter) const {
    painter.sprite(spr_platform_front, basket_position(), {.scale = uniform(drawn_scale)});
}

void obj_airPlatform::draw_basket_rail(Painter& painter) const {
    painter.sprite(spr_platform_rail, basket_position(), {.scale = uniform(drawn_scale)});
}

Vec2 obj_airPlatform::basket_position() const {
    return pivot() + Vec2{xshift2, yshift2};
}

// Measured on the hit box of `spr_platform`, though the basket is drawn from a front and a rail.
Rect obj_airPlatform::basket_box() const {
    return Placement{basket_position(), uniform(drawn_scale)}.bounds(game().sprites().hit_box(spr_platform));
}

double obj_airPlatform::basket_front_top() const {
    return basket_position().y + basket_front_from_tip;
}

// Called from outside the platform's own drawing, so it has to look for itself whether platform
// and worker are visible.
void obj_airPlatform::draw_reach_again(Painter& painter) const {
    if (!visible)
        return;
    draw_boom(painter);
    if (obj_worker* hands = worker.get(); hands && hands->visible)
        hands->draw_again(painter);
    draw_basket(painter);
}

void obj_airPlatform::draw_basket_shadow(Painter& painter, Vec2 basket) const {
    const Rect drawn = Placement{basket, uniform(drawn_scale)}.bounds(game().sprites().hit_box(spr_platform));
    const double bottom = drawn.bottom;
    const double road = position.y + shadow_from_origin.y;
    // Over a bridge there is only the river below: a basket let down beside it throws its shadow on the
    // stones, which the bridge draws.
    if (bridge && (overlaps(*bridge) || (bridge->has_shape() && drawn.overlaps(bridge->box()))))
        return;
    // Level with the road, or 4 below the basket once that hangs lower. With its bottom 160 above
    // the road the nearness is 1 - 160 / 320 = 0.5, which gives a width scale of 0.3 * 0.8 = 0.24
    // and an alpha of 0.675; from 320 up there is no shadow.
    const double ground = std::max(road, bottom + basket_shadow_gap);
    const double nearness = std::clamp(1 - (ground - bottom) / basket_shadow_fades_over, 0.0, 1.0);
    if (nearness <= 0)
        return;
    painter.sprite(spr_ap_shadow, {drawn.left + basket_middle * drawn.width(), ground},
                   {.scale = {basket_shadow_width * (0.6 + 0.4 * nearness), basket_shadow_depth},
                    .alpha = 0.35 + 0.65 * nearness});
}
