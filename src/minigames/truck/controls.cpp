/*
 * Turns touches and arrow keys into forces on the truck, and runs the retry button's pop-up. In
 * each step a pedal first refreshes its look and key state in the shared base, then tells the
 * truck's motors whether it is pressed and adjusts the speed directly. The retry button plays a
 * curve forwards to appear and backwards to vanish, and a tap on it restores the truck.
 */
#include "minigames/truck/controls.h"

#include "assets/frame/controls.h"
#include "assets/minigames/truck.h"
#include "minigames/truck/truck.h"
#include "minigames/truck/truck_game.h"
#include "platform/graphics/painter.h"
#include "platform/input/input.h"

namespace {

/// The screw on the pedals' plate; the picture's first frame is the aerial platform's pedal axle.
constexpr double pedal_plate_screw = 1;
// The share of the gap to the wanted size that is closed in each step: from 1 towards 0.95 the
// first step gives 0.9875.
constexpr double press_ease = 0.25;
constexpr double pressed_share = 0.95;
constexpr double easy_size = 0.65;
constexpr double start_push = 5;
constexpr double hover_scale = 0.92;
constexpr std::string_view show_curve_channel = "show";
constexpr std::string_view hide_curve_channel = "hide";

obj_truck_pltf_car* truck_of(const World& world) {
    return world.first<obj_truck_pltf_car>();
}

void reset_help(const World& world) {
    if (auto* controller = world.first<obj_truck_pltf_controller>())
        controller->reset_help();
}

} // namespace

void obj_truck_btn::on_create() {
    // The level has to be stored before dress() runs, since dress() reads dressed_for.
    dressed_for = difficulty();
    dress();
}

// Starts from scale.x, which it leaves alone, so dressing again never shrinks the pedal twice.
// With scale.x at 1 the lowest level gives 0.65, and 0.6175 when pressed.
void obj_truck_btn::dress() {
    drawn_scale = scale.x;
    if (dressed_for == Difficulty::low)
        drawn_scale = scale.x * easy_size;
    normal_scale = drawn_scale;
    touch_scale = pressed_share * drawn_scale;
}

void obj_truck_btn::on_step() {
    // A level predicted during the course: a pedal dressed for the old one would stand where the other
    // pedal now takes its touches, and the big pedal would swallow the brake's.
    if (difficulty() != dressed_for) {
        dressed_for = difficulty();
        dress();
    }
    key_check = game().device().is_desktop() && game().input().key(is_left ? Key::left : Key::right).held;
    drawn_scale = mix(drawn_scale, mt_over || key_check ? touch_scale : normal_scale, press_ease);
}

void obj_truck_btn::on_draw(Painter& painter) {
    painter.sprite(sprite(), position, {.scale = uniform(drawn_scale)});
}

void obj_truck_left_btn::on_create() {
    set_sprite(spr_pedals_button188);
    obj_truck_btn::on_create();
    is_left = true;
}

void obj_truck_left_btn::on_step() {
    // The base step comes first because it refreshes key_check, which pressed() reads below.
    obj_truck_btn::on_step();
    auto* truck = truck_of(world());
    if (!truck)
        return;
    if (pressed()) {
        truck->brake_motors(true);
        reset_help(world());
        truck->dec_pressed = true;
        // Takes 1 off in each step and ends at 0, so braking never pushes the truck backwards: 0.4
        // becomes 0.
        if (truck->gear.hull.speed() > 0)
            truck->set_speed_x(std::max(0.0, truck->speed_x() - 1));
    } else {
        truck->brake_motors(false);
        truck->dec_pressed = false;
    }
}

void obj_truck_left_btn::on_draw(Painter& painter) {
    if (difficulty() == Difficulty::low)
        return;
    obj_truck_btn::on_draw(painter);
    painter.sprite(spr_pedals_button, position, {.frame = pedal_plate_screw});
}

void obj_truck_right_btn::on_create() {
    // Set before the base's on_create, whose dress() takes the pedal's size from scale.x.
    scale.x = 1;
    obj_truck_btn::on_create();
}

void obj_truck_right_btn::dress() {
    const bool low = dressed_for == Difficulty::low;
    // The big climb pedal, spr_climbAcced of the drive, stood upright so that it keeps clear of the unseen
    // brake's touch area.
    set_sprite(low ? spr_climbAcced_upright : spr_pedalRight);
    obj_truck_btn::dress();
}

void obj_truck_right_btn::on_step() {
    obj_truck_btn::on_step();
    auto* truck = truck_of(world());
    if (!truck)
        return;
    if (pressed()) {
        truck->drive_motors(true);
        reset_help(world());
        truck->acc_pressed = true;
        // Below 5 each step adds 1, and a truck rolling back at -3 is set straight to 0. From 5
        // upwards only the motors act.
        if (truck->speed_x() < start_push)
            truck->set_speed_x(std::max(0.0, truck->speed_x() + 1));
        // The flag lets the start event out on the first press only.
        if (!start_move_truck) {
            start_move_truck = true;
            send_course_event(game(), {"start"});
        }
    } else {
        truck->drive_motors(false);
        truck->acc_pressed = false;
    }
}

// The retry button.

void obj_btn_truck_retry::on_create() {
    set_sprite(spr_truck_retry);
    scale = uniform(0);
    alpha = 0;
}

void obj_btn_truck_retry::on_step() {
    // move_pos is the place on the curve and is clamped, so it lands exactly on 1 or 0; the step
    // after that ends the movement. While hiding, alpha stays 1 until that last step, so the
    // shrinking button remains visible.
    switch (state) {
    case State::nothing: break;
    case State::showing:
        alpha = 1;
        if (move_pos < 1) {
            scale = uniform(crv_truck_retry.channel(show_curve_channel)(move_pos));
            move_pos = std::clamp(move_pos + curv_speed, 0.0, 1.0);
        } else {
            state = State::nothing;
        }
        break;
    case State::hiding:
        if (move_pos > 0) {
            scale = uniform(crv_truck_retry.channel(hide_curve_channel)(move_pos));
            move_pos = std::clamp(move_pos - curv_speed, 0.0, 1.0);
        } else {
            state = State::nothing;
            alpha = 0;
        }
        break;
    }
    // Runs after the switch, so at full size the hover scale replaces the curve's last value.
    if (move_pos >= 1)
        scale = uniform(mt_over ? hover_scale : 1);
}

void obj_btn_truck_retry::on_touch_up() {
    // A tap counts only when the button is fully out and at rest, so a second tap while it hides
    // cannot restore the truck again.
    if (state != State::nothing || move_pos < 1)
        return;
    state = State::hiding;
    if (auto* truck = truck_of(world()))
        truck->restore();
}

void obj_btn_truck_retry::on_key_down(Key key) {
    if (!game().device().is_desktop())
        return;
    if (key == Key::s)
        state = State::showing;
    if (key == Key::h)
        state = State::hiding;
}
