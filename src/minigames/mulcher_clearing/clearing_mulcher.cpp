/*
 * Drives the mulcher and grinds the goals its cutting zone touches. Each step sets the heading and
 * speed from the finger or the grinding phase, and move() then carries the step out or refuses it.
 * The zone is an actor of its own that follows the mulcher: in its late step it hands over a goal
 * through catch_goal() and raises `rock`, which the mulcher reads through met_rock(). A caught
 * goal passes through approach, turn and grind, and steering is off until finish_grinding() frees
 * the mulcher. After the last goal `auto_drive` takes over and the controller is told.
 */
#include "minigames/mulcher_clearing/clearing_mulcher.h"

#include "frame/analytics/events.h"
#include "frame/audio/sounds.h"
#include "frame/audio/voice.h"
#include "frame/dialogs/home_button.h"
#include "frame/effects/sparks.h"
#include "frame/help/help_hand.h"
#include "frame/help/progress_bar.h"
#include "frame/touch/blocker.h"
#include "minigames/mulcher_clearing/clearing_game.h"
#include "minigames/mulcher_clearing/goals.h"
#include "minigames/mulcher_clearing/heading.h"
#include "platform/graphics/painter.h"
#include "platform/input/input.h"
#include "platform/skeleton/skeleton.h"

#include "assets/minigames/mulcher_clearing.h"
#include "assets/stages/drive.h"
#include "assets/vehicles.h"
#include "assets/voice/mini_game.h"

#include <cmath>
#include <limits>

namespace {

constexpr double drive_in_speed = 15;
constexpr double drive_in_until = 160;
constexpr double steering_step = 8;
constexpr double near_enough = 30;
constexpr double aligned = 0.2;
constexpr double top_speed = 10;
constexpr double speed_step = 2;
constexpr double approach_reach = 50;
constexpr double backing = 2;
constexpr double turning_step = 4;
constexpr double grinding_speed = 8;
constexpr int grinding_frames = 10;
constexpr double drive_off_turn = 16;
constexpr double drive_off_step = 10;
constexpr double drive_off_beyond = 170;
constexpr double smoke_every = 20;
constexpr double tail_reach = 40;
constexpr double line_reach = 75;
constexpr double line_half_angle = 20;
constexpr Frames animation_mix = seconds(0.25);

const ParticleType big_chips{
    .sprite = spr_flinder,
    .frames = ParticleFrames::random,
    .size = {0.5, 0.5, 0, 0.1},
    .speed = {5, 15},
    .orientation = {0, 359, 15, 2},
    .life = {6, 7},
};
const ParticleType small_chips{
    .sprite = spr_flinder2,
    .frames = ParticleFrames::random,
    .size = {0.5, 0.5, 0, 0.1},
    .speed = {5, 15},
    .orientation = {0, 359, 15, 2},
    .life = {6, 7},
};
/// The mulcher's shadow falls as the stumps' and rocks' do, a little down and to the right.
constexpr Vec2 shadow_offset{10, 14};

/// Many overlap where the cutter bites, so each is thin: together they make a haze, not a smudge.
const ParticleType dust_cloud{
    .sprite = particle_shapes::wisp,
    .size = {0.5, 0.5, 0.05},
    .colour = rgb(0xa87644),
    .alpha = {0.3, 0.05},
    .orientation = {0, 359},
    .life = {20, 30},
};
/// The shavings left on the grass settle into it, so that the track reads as a sprinkle of sawdust.
const ParticleType ground_chips{
    .sprite = spr_flinder,
    .frames = ParticleFrames::random,
    .size = {0.3},
    .alpha = {0.8, 0.4, 0.3},
    .orientation = {0, 359},
    .life = {1600},
};
const ParticleType exhaust_puff{
    .sprite = particle_shapes::puff,
    .size = {0.3, 0.4, 0.01},
    .colour = {rgb(0x808080), rgb(0x000000)},
    .alpha = {0.8, 0.3, 0},
    .orientation = {0, 359},
    .life = {40, 50},
};
const ParticleType spark = struck_spark({10, 15});
/// Running into a rock knocks the mulcher back a little, shakes it and throws up a puff of grit.
constexpr int knock_frames = 14;
constexpr double knock_back = 9;
constexpr double knock_shake = 2.5;
constexpr int knock_puffs = 7;
constexpr double knock_reach = 110;
constexpr double knock_spread = 14;
const ParticleType knock_puff{
    .sprite = particle_shapes::puff,
    .size = {0.25, 0.45, 0.02},
    .colour = {rgb(0xcfc4b4), rgb(0x9a8f80)},
    .alpha = {0.85, 0.5, 0},
    .speed = {1.5, 3.5, -0.12},
    .direction = {0, 359},
    .orientation = {0, 359},
    .life = {18, 28},
};

obj_mulcherMain* controller_of(const World& world) {
    return world.first<obj_mulcherMain>();
}

} // namespace

// A smaller depth is drawn nearer the viewer, so flying chips and smoke pass over the mulcher
// while the shavings on the ground lie under it.
obj_mulcherMG::obj_mulcherMG(const Birth& birth)
    : mtObj(birth), spr(loadSprite(game(), mulcher_json)),
      engine(game(),
             {.idle_sound_file = snd_all_caterpillars_idle, .move_sound_file = snd_all_caterpillars_move}),
      sowdust(*this, depth - 1), garb(*this, depth + 1) {}

void obj_mulcherMG::on_create() {
    mt_global = true;
    set_sprite(spr);
    scale = uniform(drawn_scale);
    skeleton().set_cross_fade("action_0", "action_1", animation_mix);
    skeleton().set_cross_fade("action_1", "action_0", animation_mix);
    show("action_0");
    destrRect = create<obj_mulcherDestrRectangle>(position + polar(zone_ahead, angle), depth + 2);
}

// The mulcher can be replaced in the middle of a grind, so the looping sound is stopped here too.
// The zone is a separate actor and has to be removed with it.
void obj_mulcherMG::on_destroy() {
    engine.stop_destroy_engine_sounds();
    snd_stop(game(), mulcher_snd);
    if (destrRect)
        destrRect->remove();
}

void obj_mulcherMG::on_global_touch_down() {
    if (is_blocked(*this) ||
        world().first<obj_button>([this](auto& button) { return button.contains(touch()); }))
        return;
    remove_help(game());
    if (obj_mulcherMain* controller = controller_of(world()))
        controller->stop_hint();
    go = true;
}

void obj_mulcherMG::on_global_touch_up() {
    if (is_blocked(*this))
        return;
    go = false;
    if (obj_mulcherMain* controller = controller_of(world()))
        controller->restart_hint();
}

void obj_mulcherMG::on_step() {
    if (knock > 0)
        --knock;
    if (auto_drive)
        return drive_off();
    if (part_emitt)
        emit_grinding();
    exhaust();
    // While `act` is 0 the mulcher drives itself in and can neither steer nor catch. From x -50 at
    // 15 a frame it reaches 160 after 14 unhindered steps, and the next frame hands control to the
    // finger.
    if (act == 0) {
        spd = drive_in_speed;
        angle = 0;
        if (position.x >= drive_in_until) {
            act = -1;
            if (play_voice)
                play_file(game(), voice::mini_game::mini_game_mulcher_task);
        }
    }
    if (go && mulching == free && act == -1)
        steer();
    else if (mulching == free && spd > 0)
        spd -= speed_step;
    // The phase is settled before move(), so a speed set in this frame is already the one driven.
    grinding_state();
    move();
    if (spd == 0)
        show("idle");
}

void obj_mulcherMG::drive_off() {
    engine.play_move_sound();
    show("action_0");
    // Turns back to heading 0 the shorter way, then drives. From 40 the heading goes 24, 8, -8,
    // and the last is set to 0 with the first step right in the same frame; 350 goes to 366 and
    // ends likewise.
    if (angle > 0 && angle <= 180)
        angle -= drive_off_turn;
    else if (angle > 180 && angle <= 360)
        angle += drive_off_turn;
    if (angle > 360 || angle <= 0) {
        angle = 0;
        position.x += drive_off_step;
    }
    if (position.x > world().scene_size().x + drive_off_beyond + game().sprites().size(spr).x) {
        // Lowered before the call so that the controller is told once. In endless play the call
        // removes this mulcher, so nothing may follow it here.
        auto_drive = false;
        if (obj_mulcherMain* controller = controller_of(world()))
            controller->clearing_done();
    }
}

// With scene and visible width both 1200, x is held within 180 to 1100. std::clamp needs its low
// bound not above its high one, so game_w and game_h must be at least 280.
Vec2 obj_mulcherMG::steering_target(Vec2 at) const {
    const Vec2 scene = world().scene_size();
    const double game_w = state().game_w;
    const double game_h = state().game_h;
    return {std::clamp(at.x, (scene.x - game_w) / 2 + wide_outline_top,
                       (scene.x + game_w) / 2 - wide_outline_bottom),
            std::clamp(at.y, (scene.y - game_h) / 2 + wide_outline_top,
                       (scene.y + game_h) / 2 - wide_outline_bottom)};
}

void obj_mulcherMG::steer() {
    const Vec2 target = steering_target(game().input().position(0));
    const double wanted = snapped(direction(position, target), steering_step);
    angle = wrap_heading(angle);
    const double before = angle;
    angle = turn_toward(angle, wanted, steering_step);
    // The flag is read only if the heading changed. Reading clears it, so a turn against a rock
    // gives its spark here and move() does not stop for that same touch; with the heading
    // unchanged the flag is left for move().
    if (angle != before && met_rock())
        sparks();
    // Compares sines, not degrees. At heading 0 a wish of 8 differs by 0.14 and lets it drive,
    // while 16 differs by 0.28 and makes it brake and go on turning.
    const double off = std::abs(std::sin(to_radians(wanted)) - std::sin(to_radians(angle)));
    if (distance(position, target) > near_enough && off <= aligned) {
        if (spd < top_speed)
            spd += speed_step;
        angle = wanted;
    } else {
        show("idle");
        if (spd > 0)
            spd -= speed_step;
    }
}

void obj_mulcherMG::catch_goal(obj_mulcherGoal& caught) {
    goal = caught;
    spd = 0;
    mulching = approach;
}

void obj_mulcherMG::grinding_state() {
    if (mulching == free)
        return;
    if (!goal) {
        // Only this mulcher removes goals, so this is a goal that went with a new layout.
        mulching = free;
        return;
    }
    switch (mulching) {
    case approach:
        // Backs away from a goal that is too close. With the goal dead ahead at 42 px, four frames
        // of 2 px bring it to 50, and the fifth goes on to the turn.
        if (distance(goal->position, position) < approach_reach) {
            position -= polar(backing, angle);
        } else {
            spd = 0;
            goal->depth = depth + 1;
            mulching = turn;
        }
        break;
    case turn: {
        show("idle");
        // Steering wraps the heading, and so must the turn: from a heading of 0 a goal at 352 would
        // otherwise be chased downwards for ever.
        angle = wrap_heading(angle);
        const double before = angle;
        angle = turn_toward(angle, snapped(direction(position, goal->position), turning_step), turning_step);
        // An unchanged heading means that it already faces the goal, to the nearest 4 degrees.
        // This branch runs once per goal, so only one sound loop is started.
        if (angle == before) {
            mulcher_snd = snd_loop(game(), snd_mg_mulcher_grinding_wood);
            mulch_step = 0;
            part_emitt = true;
            // Every goal has corners in the world, so only those whose `papa` is this goal are
            // drawn in.
            for (obj_vert& corner : world().all<obj_vert>())
                if (corner.papa.get() == goal.get())
                    corner.suckIn = true;
            mulching = grind;
        }
        break;
    }
    case grind:
        // The speed climbs 2, 4, 6, 8 and holds, which covers 68 px in ten frames if no rock stops
        // it. The eleventh frame brings mulch_step to 11 and ends the grind.
        if (spd < grinding_speed)
            spd += speed_step;
        if (++mulch_step > grinding_frames)
            finish_grinding();
        break;
    default: break;
    }
}

void obj_mulcherMG::finish_grinding() {
    snd_stop(game(), mulcher_snd);
    goal->remove();
    part_emitt = false;
    // Counted after the removal, so the goal just ground must no longer be included. With seven at
    // the start, `left` is 6 and each goal is worth 1/7 + 0.001; the seven add up to 1.007, so
    // rounding cannot leave the sum short of 1.
    const int left = world().count<obj_mulcherGoal>();
    if (std::exchange(start, false)) {
        send_story_step(game(), {"task", "crush_first"});
        prgAdd = 1.0 / (left + 1) + 0.001;
    }
    if (obj_progressBar* bar = world().first<obj_progressBar>())
        bar->progressAdd = prgAdd;
    mulching = free;
    if (left == 0) {
        if (obj_mulcherMain* controller = controller_of(world()))
            controller->cleared();
        auto_drive = true;
    }
}

void obj_mulcherMG::move() {
    if (spd > 0) {
        show(mulching == free ? "action_0" : "action_1");
        const Vec2 step = polar(spd, angle);
        bool stays = false;
        // The home button does not hold up a grind. Otherwise the place the step would reach is
        // tested, so the mulcher halts before it comes within 145 px.
        if (mulching != grind)
            if (const obj_home_btn* home = world().first<obj_home_btn>();
                home && distance(position + step, home->position) < home_button_clearance) {
                stays = true;
                spd = 0;
            }
        if (met_rock()) {
            sparks();
            // Pressing on against a rock strikes sparks again, but a new jolt waits until the last
            // one has run its 14 frames.
            if (knock == 0)
                knock_against_rock();
            stays = true;
            spd = 0;
        }
        if (!stays)
            position += step;
    }
    // The loop is chosen once the step is known: pressed against a rock or short of the home button, the
    // standing loop plays on, rather than the moving loop starting only to give way to it in the same frame.
    if (spd > 0)
        engine.play_move_sound();
    else
        engine.play_engine_sound();
}

void obj_mulcherMG::show(std::string_view animation) {
    skeleton().keep_playing(animation);
}

// Each raised flag answers one read; the zone raises it again in its late step for as long as it
// overlaps a rock.
bool obj_mulcherMG::met_rock() {
    return destrRect && std::exchange(destrRect->rock, false);
}

// Picks a random point on a line across the heading, in front for an angle_off of 0 and behind for
// 180. A reach of 75 puts the line about 70 px from the centre and makes it about 51 px long.
Vec2 obj_mulcherMG::on_line(double reach, double angle_off) const {
    const Vec2 a = position + polar(reach, angle + angle_off - line_half_angle);
    const Vec2 b = position + polar(reach, angle + angle_off + line_half_angle);
    return a + (b - a) * random().real();
}

void obj_mulcherMG::emit_grinding() {
    ParticleType chips = big_chips;
    chips.direction = {angle + 170, angle + 180};
    sowdust.emit(chips, on_line(line_reach, 180));
    ParticleType fine = small_chips;
    fine.direction = chips.direction;
    for (int i = 0; i < 3; ++i)
        sowdust.emit(fine, on_line(line_reach, 180));
    for (int i = 0; i < 5; ++i)
        sowdust.emit(dust_cloud, on_line(line_reach, 180));
    garb.emit(ground_chips, on_line(line_reach, 180));
}

void obj_mulcherMG::exhaust() {
    // Smoke thickens with speed: standing still adds 1 a frame, a puff every 20 frames, while a
    // speed of 10 adds 11, a puff every second frame.
    smokeknt += spd + 1;
    if (smokeknt < smoke_every)
        return;
    smokeknt = 0;
    sowdust.emit(exhaust_puff, position + polar(tail_reach, angle + 180 + line_half_angle));
}

void obj_mulcherMG::knock_against_rock() {
    knock = knock_frames;
    // The grit flies where the cutter meets the nearest rock, off the mulcher's face.
    const Vec2 cutter = position + polar(knock_reach, angle);
    // Stays at the cutter if there is no rock to be found; otherwise it becomes the midpoint
    // between the cutter and the nearest rock.
    Vec2 at = cutter;
    double nearest = std::numeric_limits<double>::infinity();
    for (const obj_mulcherRock& stone : world().all<obj_mulcherRock>())
        if (const double d = distance(stone.position, cutter); d < nearest) {
            nearest = d;
            at = (cutter + stone.position) / 2;
        }
    for (int i = 0; i < knock_puffs; ++i)
        sowdust.emit(knock_puff, at + polar(knock_spread, 360.0 * i / knock_puffs));
}

void obj_mulcherMG::sparks() {
    sowdust.emit(spark, on_line(line_reach, 0));
}

void obj_mulcherDestrRectangle::on_create() {
    set_sprite(spr_mulcherDestrRectangle);
    // Only its shape counts: the mulcher's own cutter shows where it bites.
    visible = false;
}

void obj_mulcherDestrRectangle::on_step() {
    if (const obj_mulcherMG* mulcher = world().first<obj_mulcherMG>()) {
        position = mulcher->position + polar(obj_mulcherMG::zone_ahead, mulcher->angle);
        angle = mulcher->angle;
    }
}

void obj_mulcherDestrRectangle::on_late_step() {
    obj_mulcherMG* mulcher = world().first<obj_mulcherMG>();
    if (!mulcher)
        return;
    // Catching sets `mulching` to approach, so a second goal touched in the same frame fails the
    // test and is left for later. Rocks are felt in every state.
    for (obj_mulcherGoal& goal : world().all<obj_mulcherGoal>())
        if (overlaps_exactly(goal.box()) && mulcher->go && mulcher->mulching == obj_mulcherMG::free &&
            mulcher->act == -1)
            mulcher->catch_goal(goal);
    for (const obj_mulcherRock& stone : world().all<obj_mulcherRock>())
        if (overlaps_exactly(stone.box()))
            rock = true;
}

// Only the drawing is jolted; `position` stays put, so steering and collisions are unaffected. The
// throw fades with the square of the time left: 9 px back at knock 14, 2.25 px at 7 and none at 0.
void obj_mulcherMG::on_draw(Painter& painter) {
    // A knock throws the drawing back at once and lets it settle forward, shaking side to side at first.
    const double left = double(knock) / knock_frames;
    const double side = knock % 2 == 0 ? knock_shake : -knock_shake;
    const Vec2 jolt = polar(-knock_back * left * left, angle) + polar(side * left, angle + 90);
    painter.sprite(spr_clearingMulcherShadow, position + jolt + shadow_offset,
                   {.scale = scale, .angle = angle});
    painter.skeleton(skeleton(), position + jolt, look());
}
