/*
 * Turns a finger's pull into a throw. A touch in the drag area is only remembered; the step turns
 * it into an aim once the finger has moved far enough, the release turns the aim into a lift, and
 * the end of the lift launches the box. The flags aim, loaded and start_drop, with the lift
 * itself, keep these stages apart and must change in that order. The same step refills the
 * platform from the stack, counts towards the hint and ends the game.
 */
#include "minigames/loader/loader_car.h"

#include "assets/minigames/loader.h"
#include "assets/vehicles.h"
#include "assets/voice/loader.h"
#include "frame/analytics/events.h"
#include "frame/audio/sounds.h"
#include "frame/audio/voice.h"
#include "frame/help/help_hand.h"
#include "minigames/loader/boxes.h"
#include "platform/graphics/painter.h"
#include "platform/input/input.h"
#include "platform/skeleton/skeleton.h"
#include "vehicles/lift_curve.h"

#include <cmath>

namespace {

// Four units of pull make one unit of power.
constexpr double power_per_px = 0.25;
constexpr double sin5 = 0.0871557427;
constexpr double cos5 = 0.9961946981;
constexpr double horizontal_divisor = 6.5;
constexpr double vertical_factor = 2.3;
// A miss smaller than this is forgiven. The spread stays below the width of the narrowest landing
// window, 1.51, so a corrected value cannot come out at its other end.
constexpr double correction_margin = 1.5;
constexpr double correction_spread = 0.8;

constexpr double column_right_of_edge = -95; ///< 190 at the loader's scale
constexpr double column_below = 37.5;        ///< 75
constexpr double platform_right_of_edge = -86.25;
constexpr double platform_below = 31.25;  ///< 62.5
constexpr double box_right_of_edge = -60; ///< 120
constexpr double drawn_box_below = 17.5;  ///< 35: the drawn box stands 13.75 above its launch point
constexpr double return_speed = 10;
constexpr double part_scale = 0.5;
/// A box taken from the stack is drawn coming down onto the fork from a little above it, and squashing once
/// as it lands. Only the picture moves: the box is on the platform, and may be thrown, from the first frame.
constexpr int drop_frames = 6;
constexpr int settle_frames = 4;
constexpr double drop_height = 22;
constexpr double landing_squash = 0.12;

constexpr Vec2 hint_from{407, 193};
constexpr Vec2 hint_to{379, 367};
/// The hand reaches down from above, on the loader's side of the stack, so that its palm lies over the
/// loader's mast and fork rather than over the stack.
constexpr double hint_turn = 180;
// A tap counts as quick when the finger has moved less than this, was down no longer than
// quick_tap_ms and lifts inside quick_tap_area.
constexpr double quick_tap_travel = 10;
constexpr double quick_tap_ms = 231;
constexpr Rect quick_tap_area = Rect::between({301, 159}, {548, 300});

constexpr double drive_speed = 0.05;
constexpr double drive_right = 120;
constexpr double drive_left = -110;
constexpr double developer_lift = 45;

// clang-format off
constexpr LandingWindow windows[goal_car_count] = {
    {4.28, 7.5, 5.6, 10.42},
    {4.5, 7.19, 5.82, 9.41},
    {4.98, 6.5, 6.53, 8.04},
};
// clang-format on

bool no_finger_down(const Input& input) {
    for (int finger = 0; finger < finger_count; ++finger)
        if (input.finger(finger).held)
            return false;
    return true;
}

} // namespace

// The direction is fixed and power alone sets the strength. A power of 40 gives about 6.13 to the
// right and 8.02 upwards, which is negative because y grows downwards.
Impulse throw_impulse(double power) {
    return {power * cos5 / horizontal_divisor, -vertical_factor * power * sin5};
}

const LandingWindow& landing_window(int goal) {
    // An index out of range gets the nearest window instead of reading past the table.
    return windows[std::clamp(goal, 0, goal_car_count - 1)];
}

// Moves a near miss just inside the limit it missed, by a random amount so that helped throws
// differ. With limits 4.28 and 7.5, a value of 8.2 becomes 7.5 less the draw, while 9.1 is too far
// off and stays. The draw is made only when a correction is due.
double correct_into(double value, double low, double high, const std::function<double()>& draw) {
    if (value > low && value - high > 0 && value - high < correction_margin)
        return high - draw();
    if (value <= low && low - value > 0 && low - value < correction_margin)
        return low + draw();
    return value;
}

Impulse assisted(Impulse impulse, const LandingWindow& window, const std::function<double()>& draw) {
    const double x = correct_into(impulse.x, window.x_low, window.x_high, draw);
    // The windows hold upward strength as a positive number, so y is negated on the way in and
    // back on the way out. Each axis is corrected on its own, which may change the direction of
    // the throw a little.
    const double y = correct_into(-impulse.y, window.y_low, window.y_high, draw);
    return {x, -y};
}

obj_loaderCar::obj_loaderCar(const Birth& birth) : mtObj(birth) {
    mt_global = true;
}

void obj_loaderCar::on_create() {
    set_sprite(spr_loaderAnim);
    scale = {-drawn_scale, drawn_scale};
    skeleton().set_skin("skin_1");
    skeleton().play("idle_2");
    boxSprite = spr_dot;
    start_voice.start(1);
}

double obj_loaderCar::now_ms() const {
    // Time is counted in frames, so a tap is measured by the game's own clock and not by the wall
    // clock.
    return double(game().frame_number()) * 1000 / seconds(1);
}

void obj_loaderCar::greet() {
    play_file(game(), voice::loader::mini_game_loader_task);
    send_with_twin(game(), {"racing_script", "loader", "task", "enter"});
}

double obj_loaderCar::right_edge() const {
    return box().right;
}

Vec2 obj_loaderCar::launch_point() const {
    // The x here follows the same sum as the drawn box in on_draw, so the thrown box starts in
    // line with its picture. Change both together.
    const double tilt = std::sin(to_radians(angl));
    return {right_edge() + box_right_of_edge + platform_offset() * tilt - boxShiftX,
            position.y + platform_below + platform_offset() + boxShiftY};
}

// The shift is stored, not worked out at each use, so this must run again after the box or the
// tilt changes. With no tilt the tangent is 0 and there is no shift.
void obj_loaderCar::CalculateBoxShift() {
    if (!boxSprite) {
        boxShiftX = boxShiftY = 0;
        return;
    }
    const Vec2 size = game().sprites().size(boxSprite);
    const double t = std::tan(to_radians(angl));
    boxShiftX = size.x / boxScale * t;
    boxShiftY = size.y / boxScale * t;
}

bool obj_loaderCar::platform_empty() const {
    return !boxSprite;
}

// Tells whether an aim may start and whether the hint may count. A delivery blocks them just while
// the platform is empty: a box already on it can be thrown during the second loader's run.
bool obj_loaderCar::check_all() const {
    for (const obj_loaderAmmo_control& stack : world().all<obj_loaderAmmo_control>())
        if (stack.reload && platform_empty())
            return false;
    for (const obj_loaderReloader& reloader : world().all<obj_loaderReloader>())
        if (reloader.reload && platform_empty())
            return false;
    for (const obj_goalCar& car : world().all<obj_goalCar>())
        if (car.finish || car.start)
            return false;
    for (const obj_loaderMain& main : world().all<obj_loaderMain>())
        if (main.start_fin)
            return false;
    return true;
}

void obj_loaderCar::on_step() {
    // A finger that lands during an aim makes the next lift start a new drop, and the lifts that follow in
    // the same frame are heard as this one's own: when every finger lifts at once, nothing would throw.
    // With no finger left down, the aim is thrown as its own lift throws it.
    if (aim && no_finger_down(game().input())) {
        // release throws only when no new drop is pending, so the flag has to be cleared first.
        start_drop = false;
        release();
    }
    // Opened again at each step, so that the next lift of a finger is heard.
    released_this_frame = false;
    // Stops at 10, where the arrival is over and the box is drawn at rest.
    box_arrival = std::min(box_arrival + 1, drop_frames + settle_frames);
    if (decisive_box)
        ++decisive_box_counter;

    obj_loaderAmmo_control* stack = world().first<obj_loaderAmmo_control>();
    const bool reloading = stack && stack->reload;
    // A box is asked for only at rest: no aim, lift, touch or drive under way, and a stack that is
    // no longer being carried.
    if (stack && !aim && lift == 0 && !start_drop && move_to_load == 0 && !reloading)
        get_box_now = true;
    if (lift != 0)
        get_box_now = false;
    if (platform_empty() && get_box_now && stack && !reloading)
        take_box();

    if (start_drop && !aim && stack && check_all()) {
        const Vec2 finger = game().input().pointer();
        // Small movements do not start an aim. The pull is measured from where the finger landed,
        // not from where the threshold was crossed.
        if (distance(finger, pew_mouse_point) > aim_threshold) {
            aimStartX = pew_mouse_point.x;
            aimStartY = pew_mouse_point.y;
            // loaded stays set from the start of an aim to the end of its lift, so a new drag
            // cannot begin a second aim during the throw.
            if (!loaded) {
                // Cleared even with an empty platform, so that a box arriving later needs a fresh
                // touch. It must be clear for release to throw.
                start_drop = false;
                if (!platform_empty())
                    begin_aim();
            }
        }
    }

    if (counter_goalCar > goal_car_count && !state().endless && !game_ended) {
        // Set before the call, so the ending starts once although the condition stays true.
        game_ended = true;
        loader_story_end(game());
    }

    // The counter moves only in steps where a throw is possible and no aim is held; at other times
    // it keeps its value.
    if (!aim && check_all() && ++help_couner > hint_after) {
        set_help(game(), {hint_from, hint_to}, {.replace = true, .turn = hint_turn});
        help_hand_never_created = false;
        help_couner = 0;
    }

    step_lift();

    // After a throw the column and the platform come back down to rest.
    if (!aim) {
        if (colum_up < rest_offset)
            colum_up = std::min(rest_offset, colum_up + return_speed);
        if (platform_up < rest_offset)
            platform_up = std::min(rest_offset, platform_up + return_speed);
    }

    if (aim) {
        const Vec2 finger = game().input().pointer();
        // Power changes only while the finger is below its starting point; above it the last value
        // holds. The full distance counts, sideways included: 100 units give a power of 25, up to
        // max_power.
        if (finger.y > aimStartY) {
            aimDis = std::clamp(distance(Vec2{aimStartX, aimStartY}, finger) * power_per_px, 0.0, max_power);
            colum_shift = rest_offset + aimDis;
            platform_shift = rest_offset + aimDis;
        }
    }

    if (move_to_load != 0 && drive_along_lift_curve(position.x, startx, move_to_load, curv_pos, drive_speed))
        skeleton().keep_playing("idle_2");
}

void obj_loaderCar::take_box() {
    obj_loaderAmmo_control* stack = world().first<obj_loaderAmmo_control>();
    if (!stack)
        return;
    boxSprite = stack->get_box();
    // Restarts the picture's fall onto the fork; the box can be thrown meanwhile.
    box_arrival = 0;
    CalculateBoxShift();
}

void obj_loaderCar::begin_aim() {
    loaded = true;
    aim = true;
    CalculateBoxShift();
    colum_up = 0;
    platform_up = 0;
    colum_shift = rest_offset;
    platform_shift = rest_offset;
    lift = 0;
    // The old sound is stopped before its handle is overwritten, as it could not be stopped
    // afterwards.
    stop_mechanism();
    snd_mechanizm = snd_play(game(), snd_race_loader_mechanism);
    remove_help(game());
    help_couner = 0;
    help_hand_never_created = false;
}

void obj_loaderCar::step_lift() {
    if (lift == 0)
        return;
    if (!lift_along_lift_curve(
            lift, curv_posy, curve_speed,
            {{colum_up, colum_shift, column_top}, {platform_up, platform_shift, platform_top}}))
        return;
    lift = 0;
    // The launch reads both the power and the box sprite, so they are cleared after it. Clearing
    // loaded last allows the next aim, and the empty platform is refilled in a later step.
    launch();
    aimDis = 0;
    boxSprite = spr_dot;
    loaded = false;
}

void obj_loaderCar::launch() {
    if (platform_empty())
        return;
    auto& box = create<obj_loaderBox>(launch_point(), -5);
    box.set_sprite(boxSprite);
    box.scale = uniform(obj_loaderBox::scl);
    Impulse impulse = throw_impulse(aimDis);
    const int goal = state().loaded_car_num;
    // On hard difficulty, or with no valid goal, the throw goes exactly as pulled.
    if (difficulty() != Difficulty::hard && goal >= 0 && goal < goal_car_count)
        impulse =
            assisted(impulse, landing_window(goal), [this] { return random().real(0, correction_spread); });
    box.x_impulse = impulse.x;
    box.y_impulse = impulse.y;
    box.is_pulled = true;
    // Comes last, since it builds the body and throws it from the fields set above.
    box.set_up();
}

void obj_loaderCar::on_global_touch_down() {
    const Vec2 at = touch();
    // Taps are watched until the first hint or the first aim, whichever comes first.
    if (help_hand_never_created) {
        click_time = now_ms();
        prew_pos = at;
    }
    // A touch outside the drag area leaves start_drop as it was, so it cannot begin a pull.
    if (rct_for_drag.contains(at)) {
        pew_mouse_point = at;
        start_drop = true;
    }
}

void obj_loaderCar::on_global_touch_up() {
    // A global receiver hears its own finger's lift twice in one frame: the throw counts once.
    if (std::exchange(released_this_frame, true))
        return;
    release();
}

void obj_loaderCar::release() {
    const Vec2 at = game().input().pointer();
    if (help_hand_never_created && distance(at, prew_pos) < quick_tap_travel &&
        now_ms() - click_time <= quick_tap_ms && quick_tap_area.contains(at))
        send_with_twin(game(), {"racing_script", "loader", "task", "before_hint_tap"});
    // With start_drop set, another finger has landed during the aim, and this lift belongs to that
    // touch: the aim stays and the flag is cleared below, so the next lift throws.
    if (aim && loaded && !start_drop) {
        aim = false;
        // The pull held in the shifts is added to the raised positions, from which step_lift
        // carries on.
        colum_up += colum_shift;
        platform_up += platform_shift;
        curv_posy = 0;
        curve_speed = lift_speed;
        lift = throw_lift;
        decisive_box_counter = 0;
        stop_mechanism();
        snd_play(game(), snd_race_tossing_up);
        help_couner = 0;
    }
    start_drop = false;
}

void obj_loaderCar::stop_mechanism() {
    snd_stop(game(), snd_mechanizm);
    snd_mechanizm = {};
}

void obj_loaderCar::drive_by(double length) {
    move_to_load = length;
    startx = position.x;
    curv_pos = 0;
    skeleton().keep_playing("action_2");
}

void obj_loaderCar::on_key_down(Key key) {
    if (key == Key::keypad_multiply || key == Key::keypad_divide) {
        // Such a lift runs through step_lift like a throw, so it too launches a box standing on
        // the platform.
        lift = key == Key::keypad_multiply ? developer_lift : -developer_lift;
        curv_posy = 0;
        curve_speed = lift_speed;
    }
    if (key == Key::c) {
        int& goal = state().loaded_car_num;
        goal = (goal + 1) % goal_car_count;
        change_collision_borders(game());
    }
    if (key == Key::end)
        loader_story_end_short(game());
}

void obj_loaderCar::on_key_up(Key key) {
    // Starts the lift much as release does, but without asking whether an aim is held.
    if (key == Key::left_control || key == Key::right_control) {
        colum_up += colum_shift;
        platform_up += platform_shift;
        colum_shift = platform_shift = 0;
        aim = false;
        lift = throw_lift;
        curve_speed = lift_speed;
        curv_posy = 0;
    }
    if (key == Key::left)
        drive_by(drive_right);
    if (key == Key::right)
        drive_by(drive_left);
}

obj_loaderCar::BoxArrival obj_loaderCar::box_arrival_look() const {
    // Falling as under gravity, then a squash that eases out; an aim puts it on the fork at once.
    BoxArrival look;
    if (aim || box_arrival >= drop_frames + settle_frames)
        return look;
    if (box_arrival < drop_frames) {
        // The height left falls with the square of time: 21.4 in the first frame, 16.5 in the
        // third and 0 in the sixth. The box is fully opaque from the third frame on.
        const double t = double(box_arrival + 1) / drop_frames;
        look.above = drop_height * (1 - t * t);
        look.alpha = std::min(1.0, 2 * t);
        return look;
    }
    // Starts at 1.12 wide by 0.88 high and eases to 1.03 by 0.97 in the fourth frame.
    const double left = 1 - double(box_arrival - drop_frames) / settle_frames;
    look.squash = {1 + landing_squash * left, 1 - landing_squash * left};
    return look;
}

void obj_loaderCar::on_draw(Painter& painter) {
    const double tilt = std::sin(to_radians(angl));
    const double edge = right_edge();
    const Look part{.scale = uniform(part_scale), .angle = angl};
    painter.sprite(
        spr_car_yellow_stick,
        {edge + column_right_of_edge + column_offset() * tilt, position.y + column_below + column_offset()},
        part);
    painter.sprite(spr_car_hand,
                   {edge + platform_right_of_edge + platform_offset() * tilt,
                    position.y + platform_below + platform_offset()},
                   part);
    // Drawn without the lift's offset: it stays put while the column and the platform move.
    painter.sprite(spr_car_Crane, {edge + column_right_of_edge, position.y + column_below}, part);
    if (!platform_empty()) {
        // Squashed about its bottom, which stays on the fork.
        const BoxArrival arrival = box_arrival_look();
        // Half the drawn height, used to lower the centre as the box flattens. For a sprite 100
        // high it is 40, and a squash of 0.88 moves the centre down by 4.8.
        const double half_height = game().sprites().size(boxSprite).y * obj_loaderBox::scl / 2;
        painter.sprite(boxSprite,
                       {edge + box_right_of_edge + platform_offset() * tilt - boxShiftX,
                        position.y + drawn_box_below + platform_offset() + boxShiftY - arrival.above +
                            half_height * (1 - arrival.squash.y)},
                       {.scale = arrival.squash * obj_loaderBox::scl, .angle = angl, .alpha = arrival.alpha});
    }
    // The loader's own skeleton is painted last, over the column, the platform and the box.
    draw_self(painter);
}
