/*
 * Moves the worker through a job as a state machine run once a step: he waits for the platform to
 * stop, lines it up, reaches for the goal, works, carries a rescued one down if need be, and
 * returns to rest. While a job runs, the platform's `auto_on` is set, which also keeps a new goal
 * from being picked. His place is held as an offset from the platform, and one timed move at a
 * time changes it. Finished goals are counted, and in the story the last one starts a countdown to
 * the celebration.
 */
#include "minigames/aerial_platform/worker.h"

#include <algorithm>
#include <cmath>
#include <numbers>

#include "assets/frame/hints.h"
#include "assets/minigames/aerial_platform.h"
#include "frame/ads/ad_break.h"
#include "frame/analytics/activity.h"
#include "frame/analytics/events.h"
#include "frame/audio/sounds.h"
#include "frame/dialogs/home_button.h"
#include "frame/effects/celebration.h"
#include "frame/run/story.h"
#include "frame/scenes/scene_change.h"
#include "minigames/aerial_platform/controls.h"
#include "minigames/aerial_platform/editor.h"
#include "minigames/aerial_platform/goals.h"
#include "minigames/aerial_platform/platform.h"
#include "platform/graphics/painter.h"
#include "platform/skeleton/skeleton.h"

namespace {

constexpr Vec2 place_on_platform{158.5, -84};
constexpr ByDifficulty<int> goals_of_story{6, 10, 17};
constexpr ByDifficulty<Vec2> snap_window{{120, 70}, {120, 70}, {60, 35}};
constexpr double reach_window = 90; ///< of the goal point right of the worker, for working
constexpr double align_speed = 5;
// Together with place_on_platform this leaves him 1.5 left of the goal point (158.5 - 160) and 41
// below it (125 - 84), before the platform's moveShift is taken off.
constexpr Vec2 reach_offset{-160, 125};
constexpr double carry_height = 150;
// Share of a move covered in a step, so a move takes about 20 steps whatever its length.
constexpr double move_speed = 0.05;
constexpr Frames celebration_wait = seconds(1);
constexpr double celebration_in_front = 40;
constexpr double home_button_in_front = 10;
constexpr int ad_break_every = 4;
constexpr double key_step = 10;
constexpr Frames developer_celebration_wait = 10;
constexpr Vec2 cloud_from_goal{-30, -50};
constexpr double cloud_scale = 0.5;
/// A job done, the worker hops twice for joy inside the basket.
constexpr Frames hop_takes = 8;
constexpr int hops = 2;
constexpr double hop_height = 9;
constexpr std::string_view cheer = "done"; ///< his arms thrown up as he hops
constexpr std::string_view work_animation = "action_1";
/// Crouched at the end of his work, under what he mended, he stands up as the next pose blends in.
constexpr double stands_up_over = 10;
constexpr std::string_view front_hand = "worker/hand_front", back_hand = "worker/hand_back";
constexpr std::string_view tool = "worker/tool";
constexpr std::string_view own_shadow = "worker/shadow";
/// He crouches at work so that a lamp's head or a pole's crossarm shows over his hat; someone he rescues
/// climbs over to him instead, and he kneels only a little, his whole face over the basket's front.
constexpr std::string_view whole_figure = "worker";
constexpr std::string_view knees[] = {"worker/leg_front", "worker/leg_back"};
constexpr double rescue_crouch_share = 0.3;
/// Where a tool sits in his front hand, at his fingertips, in the hand's own frame, and how large.
constexpr Placement tool_in_hand{.position = {0, 18}, .scale = {1.7, 1.7}};

} // namespace

// The depth at birth is kept in `street_depth`, and the home button, the celebration and a rescued
// goal are layered relative to it.
obj_worker::obj_worker(const Birth& birth, obj_airPlatform& platform)
    : Actor(birth), platform(platform), street_depth(depth) {
    set_sprite(spr_workerAnim);
    skeleton().play("idle_0");
    // Standing in the basket, he throws no shadow of his own: crouched, it would hang below the basket.
    skeleton().empty_slot(own_shadow);
    skeleton().set_cross_fade(work_animation, "idle_0", stands_up_over);
    // Runs on the posed skeleton and shrinks the crouch only while `obj` is a rescue; a null `obj`
    // fails the cast and leaves the pose alone. The upright values are captured here, before any
    // work pose. If the animation lowers the figure by 40, he sinks by 12.
    skeleton().after_posing = [this, standing = skeleton().local(whole_figure).position.y,
                               straight = skeleton().local(knees[0]).angle] {
        if (!dynamic_cast<const obj_rescue*>(obj.get()))
            return;
        BoneLocal figure = skeleton().local(whole_figure);
        figure.position.y = standing + (figure.position.y - standing) * rescue_crouch_share;
        skeleton().set_local(whole_figure, figure);
        for (const std::string_view knee : knees) {
            BoneLocal leg = skeleton().local(knee);
            leg.angle = straight + (leg.angle - straight) * rescue_crouch_share;
            skeleton().set_local(knee, leg);
        }
    };
    skeleton().set_cross_fade("idle_0", cheer, stands_up_over);
    scale = {-1, 1};
    goal_cnt = goals_of_story[difficulty()];
    send_story_step(game(), {"task", "enter"});
    create<obj_sight>(position, depth + 1);
}

// Starts a job from its first state. Setting `auto_on` stops check_take_over() from replacing the
// goal until act_on_goal() clears it.
void obj_worker::take_over(obj_goalAP& goal) {
    obj = goal;
    act = settle;
    // Switching the controls off stops the game, with no finish_stop flag.
    for (obj_GUIbtn& control : world().all<obj_GUIbtn>())
        control.push = false;
    if (platform)
        platform->auto_on = true;
}

// The position is refreshed first because the goal distances below are measured from it. The move
// comes last, so a changed offset shows in the position on the next step. The helpers use
// `platform` without testing it and rely on the check here.
void obj_worker::on_step() {
    if (!platform)
        return;
    follow_platform();
    if (obj_home_btn* home = world().first<obj_home_btn>())
        home->depth = street_depth - home_button_in_front;
    count_down_to_celebration();
    act_on_goal();
    cheered_for = act == back ? cheered_for + 1 : 0;
    check_take_over();
    move();
}

void obj_worker::follow_platform() {
    position = platform->position + place_on_platform + Vec2{xx, yy - platform->moveShift};
}

// `ending` is -1 before the countdown, positive during it and 0 once it has run out. The
// celebration is created only on the step that brings it from 1 to 0.
void obj_worker::count_down_to_celebration() {
    if (state().endless || ending <= 0 || --ending > 0)
        return;
    for (obj_GUIbtn& control : world().all<obj_GUIbtn>())
        control.mt_enable = false;
    create<obj_particle_controller>(platform->position, street_depth - celebration_in_front, *this)
        .celebrate();
}

// The states run settle, align if needed, reach, arrive, work, carry for a rescue, then back; the
// numbers of the enumerators do not follow that order.
void obj_worker::act_on_goal() {
    if (act == free || act == back) {
        // Control returns only when he has reached his rest place. `act` stays at `back` until the
        // next take_over().
        if (act == back && !move_to)
            platform->auto_on = false;
        return;
    }
    if (!obj) {
        // The goal went from under the worker, as the editor may take it.
        act = free;
        return_to_rest();
        platform->auto_on = false;
        return;
    }
    // Positive when the goal is to the right. From 0 to 90 he can reach it; at 120 the platform is
    // given speed 5, at -10 it is given -5.
    const double dx = obj->goal_point().x - position.x;
    switch (act) {
    case settle:
        if (platform->curSpeed == 0)
            act = dx < 0 || dx > reach_window ? align : reach;
        break;
    case align:
        if (dx < 0)
            platform->curSpeed = -align_speed;
        else if (dx > reach_window)
            platform->curSpeed = align_speed;
        else
            act = reach;
        break;
    case reach:
        // The target below is relative to the platform, so it would miss the goal if the platform
        // were still rolling.
        if (platform->curSpeed != 0)
            break;
        start_move(obj->goal_point().x - platform->position.x + reach_offset.x,
                   obj->goal_point().y - platform->position.y + reach_offset.y);
        act = arrive;
        break;
    case arrive:
        if (move_to)
            break;
        skeleton().play(work_animation);
        // The goal decides what his hands look like and whether he holds a tool;
        // on_animation_end() puts the slots back.
        skeleton().show_attachment(front_hand, obj->grip().front);
        skeleton().show_attachment(back_hand, obj->grip().back);
        if (obj->grip().tool)
            skeleton().attach(tool, obj->grip().tool, 0, tool_in_hand);
        // Counts jobs begun, while `cur_goal` counts jobs finished.
        ++hlp_cnt;
        if (hlp_cnt == 1)
            send_story_step(game(), {"task", "man_first"});
        else if (hlp_cnt == 2)
            send_story_step(game(), {"task", "man_second"});
        else if (hlp_cnt == 5)
            send_story_step(game(), {"task", "man_fifth"});
        act = work;
        break;
    case work:
        // on_animation_end() switches to idle when the work animation ends, and that is the signal
        // awaited here. The work animation therefore has to be playing before `act` becomes
        // `work`.
        if (skeleton().animation() != "idle_0")
            break;
        // Must come before return_to_rest(), which takes its height from this note. A rescue uses
        // the same note later, at the end of the carry.
        note_next_goal();
        if (!obj->save) {
            count_goal();
            obj->complited = true;
            snd_play(game(), snd_mg_aerialplatform_done);
            skeleton().play(cheer);
            return_to_rest();
            act = back;
        } else {
            // A rescue is marked complited now, which takes its cloud away, but it is counted only
            // when the carry ends.
            obj->grab = true;
            obj->complited = true;
            obj->depth = street_depth + 1;
            // Down near the street: the street sets no rescue where the platform works it from a bridge's
            // ramp, so the basket's height is the pavement's.
            start_move(xx + obj->saveShiftX, carry_height + obj->saveShiftY);
            act = carry;
        }
        break;
    case carry:
        if (move_to)
            break;
        count_goal();
        snd_play(game(), snd_mg_aerialplatform_done);
        obj->grab = false;
        obj->dChange = true;
        skeleton().play(cheer);
        return_to_rest();
        act = back;
        break;
    default: break;
    }
}

const obj_goalAP* obj_worker::get_next_prop_id() const {
    return next_goal_ahead(world(), platform->position.x, platform->id_near.get());
}

// With no goal ahead, the values noted earlier stay.
void obj_worker::note_next_goal() {
    if (const obj_goalAP* next = get_next_prop_id()) {
        to_y_obj_prop = next->position.y;
        to_y_obj_prop_goaly = next->goaly;
    }
}

void obj_worker::count_goal() {
    ++cur_goal;
    if (!state().endless) {
        // Each goal adds an equal share of the bar: with 10 goals, 0.1.
        if (obj_platform_progressBar* bar = world().first<obj_platform_progressBar>())
            bar->progressAdd = 1.0 / goal_cnt;
        // The test for -1 keeps further goals from restarting the countdown.
        if (cur_goal >= goal_cnt && ending == -1)
            ending = celebration_wait;
        return;
    }
    // Reached in endless play only: goals 4, 8, 12 and so on, if a break is due.
    if (cur_goal % ad_break_every == 0 && ad_break_due(game()))
        start_ad_break(game());
}

// On low difficulty he comes back to a height suited to the next goal, otherwise to 0. A goal at y
// 300 gives 150 (200, capped), 420 gives 80 and 600 gives 0. At 200 or less the goal's `goaly`
// counts too: 150 with a `goaly` of 100 gives -75.
double obj_worker::return_height() {
    if (difficulty() != Difficulty::low)
        return 0;
    if (to_y_obj_prop > 200) {
        const double height = std::min(std::max(500 - to_y_obj_prop, 0.0), 150.0);
        to_y_obj_prop = 0;
        return height;
    }
    return to_y_obj_prop + to_y_obj_prop_goaly - 325;
}

void obj_worker::return_to_rest() {
    start_move(rest_xx, return_height());
}

// Only the nearest goal is considered; if that one is complited, no farther one is tried. `obj` is
// overwritten here even when no job starts, so outside a job it is merely the nearest goal. With a
// window of 120 by 70, a goal 110 across and 60 up is taken, one 75 up is not.
void obj_worker::check_take_over() {
    if (platform->auto_on || world().exists<obj_decorChoose>())
        return;
    obj = world().nearest<obj_goalAP>(position);
    if (!obj || obj->complited)
        return;
    const Vec2 window = snap_window[difficulty()];
    const Vec2 off = obj->goal_point() - position;
    if (std::abs(off.y) < window.y && std::abs(off.x) < window.x)
        take_over(*obj);
}

// The target is an offset like `xx` and `yy`, not a place in the street. Starting from the current
// offset means a move can replace an unfinished one without a jump.
void obj_worker::start_move(double to_xx, double to_yy) {
    move_to = true;
    move_position = 0;
    startx = xx;
    starty = yy;
    mx = to_xx - xx;
    my = to_yy - yy;
}

void obj_worker::move() {
    if (!move_to)
        return;
    move_position += move_speed;
    // The cap keeps the curve's input within 1 when the added steps overshoot through rounding.
    const double s = crv_worker_move(std::min(move_position, 1.0));
    xx = startx + mx * s;
    yy = starty + my * s;
    if (at_least(move_position, 1)) {
        move_position = 0;
        move_to = false;
    }
}

void obj_worker::on_animation_end() {
    // Read before anything is played, since play() changes the current animation.
    const std::string_view ended = skeleton().animation();
    if (ended == work_animation) {
        skeleton().restore_slot(front_hand);
        skeleton().restore_slot(back_hand);
        skeleton().restore_slot(tool);
    }
    if (ended == work_animation)
        skeleton().set_frame(skeleton().frame_count()); // he stands up from his last pose, not his first
    if (ended == work_animation || ended == cheer)
        skeleton().play("idle_0");
}

double obj_worker::job_share() const {
    if (act != work || !obj)
        return 0;
    // Once its animation has ended, the job is all done until his next step sees to it.
    if (skeleton().animation() != work_animation)
        return 1;
    // Frame 30 of 120 gives 0.25.
    return std::clamp(skeleton().frame() / skeleton().frame_count(), 0.0, 1.0);
}

Vec2 obj_worker::hand(bool front) const {
    return bone_position(front ? "worker/hand_front" : "worker/hand_back");
}

void obj_worker::story_end() {
    room_goto_f(game(), rm_main);
    record_story_end(game());
    state().next_tran = true;
    send_active_event(game(), Finished::transport);
}

void obj_worker::on_key_down(Key key) {
    // The story's end at once. It is not on Space, which opens the level editor.
    if (key == Key::end && game().device().is_desktop())
        story_end();
}

void obj_worker::on_key_up(Key key) {
    if (!game().device().is_desktop())
        return;
    switch (key) {
    case Key::up:
        yy -= key_step;
        // Starts the story's countdown however many goals are left; endless play ignores it.
        ending = developer_celebration_wait;
        break;
    case Key::down: yy += key_step; break;
    case Key::digit_4: xx -= key_step; break;
    case Key::digit_6: xx += key_step; break;
    default: break;
    }
}

// The rail is painted first, so he covers it. Hops last while `cheered_for` is 1 to 16: at 4 and
// 12 he is at the top, 9 up, and at 8 and 16 he is down again. Only the drawing is raised;
// `position` stays.
void obj_worker::on_draw(Painter& painter) {
    if (platform)
        platform->draw_basket_rail(painter);
    if (cheered_for <= 0 || cheered_for > hops * hop_takes) {
        draw_self(painter);
        return;
    }
    const double t = double(cheered_for % hop_takes) / hop_takes;
    painter.skeleton(skeleton(), position - Vec2{0, hop_height * std::sin(std::numbers::pi * t)}, look());
}

// Goes through the goals anew at each drawing, so a cloud disappears as soon as its goal is marked
// complited.
void obj_sight::on_draw(Painter& painter) {
    for (const obj_goalAP& goal : world().all<obj_goalAP>())
        if (!goal.complited)
            painter.sprite(spr_help_cloud, goal.goal_point() + cloud_from_goal,
                           {.scale = uniform(cloud_scale)});
}
