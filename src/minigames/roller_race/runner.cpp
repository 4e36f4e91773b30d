/*
 * Runs the player's figure along the streamed road, with the camera easing after it. Each step
 * moves it sideways, shifts the camera, samples the road under its left and right edges, and takes
 * from the two contacts the height at which it stands. A small state machine (on the road,
 * jumping, jumping twice) then decides whether that height is imposed at once or only ends a fall.
 * The road must be laid before the opening call, which places runner and camera without a glide.
 */
#include "minigames/roller_race/runner.h"

#include "minigames/roller_race/decor.h"
#include "minigames/roller_race/roller_race.h"
#include "platform/graphics/painter.h"
#include "platform/input/input.h"
#include "platform/skeleton/skeleton.h"

#include "assets/minigames/roller_race.h"

namespace {

// The probe for the road runs from 50 above the runner to 600 below, so that the road is still
// found during a jump.
constexpr double contact_above = 50;
constexpr double contact_below = 600;
constexpr double center_drop = 20;
constexpr Vec2 dust_offset{-5, -2};
constexpr Vec2 burst_offset{10, 0};
constexpr int burst_count = 20;
constexpr int dust_count = 2;
constexpr double shadow_fade_height = 200;

// clang-format off
constexpr ParticleType particle1{
    .sprite = spr_race_burst_star, .size = {1},
    .alpha = {1, 0.2}, .speed = {10, 20, -0.1}, .direction = {0, 359, 0, 1}, .gravity = 0.9,
    .orientation = {0, 359, 0, 5}, .oriented_along_motion = true, .life = {15, 25}};
constexpr ParticleType particle2{
    .sprite = particle_shapes::puff, .size = {2, 4, 0.1}, .colour = rgb(0xe9d3b0),
    .alpha = {0.8, 0.1}, .speed = {3, 5, -0.1}, .direction = {0, 359, 0, 1}, .gravity = 0.1,
    .orientation = {0, 359, 0, 5}, .oriented_along_motion = true, .life = {25, 35}};
// clang-format on
constexpr Varying small_dust{0.2, 0.5, 0.08};
/// Running along the road, it kicks up a little dust at its heels every few steps.
constexpr ParticleType heel_dust{.sprite = particle_shapes::puff,
                                 .size = {0.3, 0.45, 0.01},
                                 .colour = rgb(0xe9d3b0),
                                 .alpha = {0.8, 0},
                                 .speed = {0.6, 1.2, -0.02},
                                 .direction = {110, 160, 0, 1},
                                 .orientation = {0, 359, 0, 3},
                                 .life = {18, 26}};
constexpr int heel_dust_every = 8;
constexpr Vec2 heels{-12, -4};

} // namespace

obj_dumDrv::obj_dumDrv(const Birth& birth) : Actor(birth), drop_prt(*this, depth - 1) {}

void obj_dumDrv::on_create() {
    set_sprite(spr_RollerDriver);
    frame_speed = 1.5;
    target = *this;
}

// Needs `target` set and road underfoot. The corner is put right on its goal first, so the easing
// that follows has no distance left to cover.
void obj_dumDrv::open_on_road() {
    find_contacts();
    position.y = center = f1.y + (f0.y - f1.y) / 2 + center_drop;
    world().camera.corner = camera_goal();
    follow_with_camera();
}

void obj_dumDrv::on_step() {
    // Taken before the keys are read, so that running by key counts as movement too; a key that
    // exactly cancels `move` counts as standing.
    const double was_at = position.x;
    keys_held();
    position.x += move;
    // It runs while it goes, and stands and breathes while it waits; a moment's pause between steps of the
    // keys does not stop its legs.
    if (position.x != was_at || state != on_road)
        still_for = 0;
    else
        ++still_for;
    skeleton().keep_playing(still_for <= keeps_running ? "run" : "stand");
    follow_with_camera();
    find_contacts();
    // Midway between the contacts, plus the drop: with 280 on the left and 300 on the right it is
    // 310. It is renewed in the air too, so a jump ends on the road now below.
    center = f1.y + (f0.y - f1.y) / 2 + center_drop;

    if (state == on_road) {
        // This overrides what the up and down keys did to y; on the road they only sway the camera
        // and the probe for that step.
        position.y = center;
        turn_toward_road();
        if (position.x != was_at && game().frame_number() % heel_dust_every == 0)
            drop_prt.emit(heel_dust, position + heels, 1);
    } else {
        // The speed grows by 1 a step and y points down: starting at -20, it would rise 20 + 19 +
        // ... + 1 = 210 before falling.
        position.y += imp;
        if (position.y >= center) {
            imp = 0;
            position.y = center;
            state = on_road;
        } else {
            imp += 1;
        }
    }

    for (obj_pigItem& item : world().all<obj_pigItem>())
        if (overlaps(item))
            item.remove();
}

void obj_dumDrv::follow_with_camera() {
    if (!target)
        return;
    Camera& camera = world().camera;
    // Covers the share `camTrace` of the remaining distance each step, so it slows as it nears the
    // goal.
    camera.corner += (camera_goal() - camera.corner) * camTrace;
    Actor::state().cam0x = camera.corner.x;
    Actor::state().cam0y = camera.corner.y;
}

// Dereferences `target` unchecked, so callers make sure of it. A positive lead shows more of what
// lies to the right and above.
Vec2 obj_dumDrv::camera_goal() const {
    return target->position - world().camera.size / 2 + Vec2{camera_lead.x, -camera_lead.y};
}

// A side that meets no piece keeps its former contact, so a gap leaves the last known height and
// slope in force.
void obj_dumDrv::find_contacts() {
    const Rect own = box();
    const auto touch = [this](double x, Vec2& contact) {
        const Rect line{x, position.y - contact_above, x, position.y + contact_below};
        if (const auto* piece =
                world().first<obj_roadPart>([&](const obj_roadPart& it) { return it.overlaps(line); }))
            contact = {x, piece->surface_at(x)};
    };
    touch(own.right, f0);
    touch(own.left, f1);
}

void obj_dumDrv::turn_toward_road() {
    // Across less than half a turn it turns against the difference, across more with it: the shorter way.
    const double goal = direction(f1, f0);
    const double d = angle - goal;
    const double apart = std::abs(d);
    // From 350 towards 10 the difference is 340, so the angle grows past 360 until it is a full
    // turn off, then snaps to 10. Snapping within one step also keeps it from swinging about the
    // goal.
    if (apart >= turn_step && apart < 360)
        angle += apart < 180 ? -std::copysign(turn_step, d) : std::copysign(turn_step, d);
    else
        angle = goal;
}

void obj_dumDrv::jump() {
    if (state == double_jumping)
        return;
    if (state == on_road) {
        ParticleType dust = particle2;
        dust.size = small_dust;
        drop_prt.emit(dust, position + dust_offset, dust_count);
        jumped_once = true;
    }
    // Replaces the speed instead of adding to it, so a second jump lifts as strongly even in
    // mid-fall. A third is refused until landing.
    imp = -jump_speed;
    state = state == on_road ? jumping : double_jumping;
    frame_speed = 1;
}

void obj_dumDrv::on_draw(Painter& painter) {
    // The shadow stays on the road, and fades and shrinks as the runner rises.
    const double lift = std::clamp((center - position.y) / shadow_fade_height, 0.0, 1.0);
    // At 100 above the road `lift` is 0.5, giving scale 0.75 and alpha 0.7; from 200 up it stays
    // at 0.5 and 0.4.
    painter.sprite(spr_RollerDriver_shadow, {position.x, center},
                   {.scale = uniform(1 - 0.5 * lift), .angle = angle, .alpha = 1 - 0.6 * lift});
    draw_self(painter);
}

void obj_dumDrv::on_draw_beside_view(Painter& painter, const Rect&) {
    on_draw(painter);
    drop_prt.draw(painter);
}

void obj_dumDrv::keys_held() {
    const Input& input = game().input();
    if (input.key(Key::right).held)
        position.x += key_run;
    if (input.key(Key::left).held)
        position.x -= key_run;
    if (input.key(Key::up).held)
        position.y -= key_lift;
    if (input.key(Key::down).held)
        position.y += key_lift;
}

void obj_dumDrv::on_key_up(Key key) {
    if (key == Key::space)
        jump();
    else if (key == Key::f)
        drop_prt.emit(particle1, position + burst_offset, burst_count);
}
