/*
 * Puts a small addition sum between a menu and the parents' settings. A tap on the corner button
 * makes the gate, which locks the menu, lays a blocker behind itself and sets out four answer
 * buttons in front. An answer button finds the gate in the world and hands it its number; the
 * right one changes the scene, and a wrong one dismisses the gate. However the gate goes,
 * on_destroy clears the blocker and the answers away.
 */
#include "menus/parents/gate.h"

#include "frame/analytics/events.h"
#include "frame/help/help_hand.h"
#include "frame/helpers.h"
#include "frame/run/run_controller.h"
#include "frame/scenes/scene_change.h"
#include "frame/touch/blocker.h"
#include "platform/graphics/painter.h"
#include "text/rendering.h"

#include "assets/frame/controls.h"
#include "assets/menus/parents.h"

#include <cmath>
#include <numbers>

namespace {

constexpr double corner_margin = 12;
constexpr double gate_in_front_by = 11;
constexpr double leaving_blocker_depth = -11;

constexpr double panel_scale = 0.7;
constexpr Vec2 question_offset{0, -40};
constexpr Vec2 lock_offset{0, -150}; ///< on the panel's top rim, in the panel's own units
constexpr double lock_rocking = 4;   ///< degrees either way
constexpr Frames lock_rocking_period = seconds(3);
constexpr Colour ink = rgb(0xc66504);

constexpr int question_text_size = 100;
constexpr int answer_text_size = 50;
constexpr double answer_text_room = 0.9; ///< of the button's width

constexpr int highest_addend = 9;
constexpr int lowest_offer = 2;
constexpr int highest_offer = 20;
constexpr int answer_count = 4;
constexpr double answer_scale = 0.8;
constexpr double pressed_answer_scale = 0.75;
constexpr double shrink_speed = 0.01;

} // namespace

void obj_parental_btn::on_create() {
    set_sprite(spr_parental_btn);
    // The margin is counted from the button's edge: a button 80 wide has its middle 40 + 12 = 52
    // in from the corner.
    position = view().corner() + size() / 2 + uniform(corner_margin);
}

void obj_parental_btn::on_press() {
    remove_help(game());
}

void obj_parental_btn::on_tap() {
    state().next_tran = false;
    remove_help(game());
    send_with_twin(game(), {"main_menu", "paret_corner"});
    // One gate at a time, and none once the scene has begun to change.
    if (!world().exists<obj_captcha>() && !scene_is_changing(game()))
        create<obj_captcha>(world().scene_centre(), depth - gate_in_front_by, lock_menu);
}

void obj_captcha::on_create() {
    mt_enable = mt_global = true;
    set_sprite(spr_no_internet_bg);
    scale = uniform(panel_scale);
    lock_menu(true);
    report("enter");
    create<obj_block>(world().scene_centre(), depth + 1);
    random().reseed();
    // Both numbers must be drawn before offer_answers and the text, which read them. The sum lies
    // between 2 and 18, inside the range the wrong answers are drawn from.
    val1 = random().whole(1, highest_addend);
    val2 = random().whole(1, highest_addend);
    offer_answers();
    sprite_text =
        _text_to_sprite(game(), joined(val1, " + ", val2, " = _"), question_text_size, notice_style);
}

// taken starts with the sum, so a wrong place draws again until its number is neither the sum nor
// one already offered. With a sum of 7 and right_place 2, places 0 and 1 might get 12 and 4, place
// 2 keeps the 7, and place 3 avoids all three. The range holds far more numbers than there are
// places, so the loop finds one.
void obj_captcha::offer_answers() {
    const int right_place = random().whole(answer_count - 1);
    std::vector<int> taken{res()};
    for (int place = 0; place < answer_count; ++place) {
        int number = res();
        while (place != right_place && is_among(number, taken))
            number = random().whole(lowest_offer, highest_offer);
        taken.push_back(number);
        // The places divide the panel's width into fifths: on a panel 500 wide they lie 100, 200,
        // 300 and 400 from its left edge.
        const Vec2 at{box().left + size().x * (place + 1) / (answer_count + 1), position.y + size().y / 4};
        create<obj_captcha_btn>(at, 0, number).depth = depth - 1;
    }
}

void obj_captcha::report(std::string_view step) {
    send_with_twin(game(), {"pc", vehicle(), "captha", step});
}

// Only the wrong answer unlocks the menu, through dismiss. After the right one the menu stays
// locked, as its scene is being left.
void obj_captcha::answer(int number) {
    if (number != res())
        return dismiss();
    room_goto_f(game(), rm_parent_control);
    if (obj_main* run = world().first<obj_main>())
        run->parent_intro = true;
    remove();
    // on_destroy removes each obj_block in the world, so the blocker that covers the change of
    // scene is made after remove.
    create<obj_block>(world().scene_centre(), leaving_blocker_depth);
    report("solve_right");
}

void obj_captcha::dismiss() {
    remove();
    lock_menu(false);
}

void obj_captcha::on_destroy() {
    world().remove_all<obj_block>();
    world().remove_all<obj_captcha_btn>();
}

void obj_captcha::on_step() {
    // Repeated on each step, so a help hand that turns up while the gate is open goes too.
    remove_help(game());
    if (scene_is_changing(game()))
        remove();
}

void obj_captcha::on_global_touch_down() {
    if (!tap.held())
        tap.press(touch());
}

void obj_captcha::on_global_touch_up() {
    const std::optional<Vec2> pressed_at = tap.release(touch());
    // What counts is where the press began: a finger that goes down on the panel and slides off it
    // leaves the gate open.
    if (pressed_at && !contains(*pressed_at))
        dismiss();
}

void obj_captcha::on_draw(Painter& painter) {
    draw_self(painter);
    // The padlock rocks on the rim, as if a grown-up had just given it a try.
    const double rocking =
        lock_rocking * std::sin(2 * std::numbers::pi * double(game().frame_number()) / lock_rocking_period);
    // lock_offset is in the panel's units and shrinks with it, so 150 up becomes 105 at a scale of
    // 0.7. question_offset is added unscaled.
    painter.sprite(spr_captcha_lock, position + scaled(lock_offset, scale),
                   {.scale = scale, .angle = rocking});
    painter.sprite(sprite_text, position + question_offset, {.scale = scale, .tint = ink});
}

obj_captcha_btn::obj_captcha_btn(const Birth& birth, int numb) : obj_button(birth), numb(numb) {
    set_sprite(spr_captcha_btn);
    sprite_text =
        _text_to_sprite(game(), joined(numb), answer_text_size, notice_style, answer_text_room * size().x);
    // Set after the text has been fitted to the button's width; on_draw then applies this one
    // scale to button and text alike.
    scale = uniform(answer_scale);
}

void obj_captcha_btn::on_step() {
    // Moves by 0.01 a step, so going from 0.8 to 0.75 takes five steps, and so does coming back.
    scale = uniform(approach(scale.x, pressed ? pressed_answer_scale : answer_scale, shrink_speed));
}

void obj_captcha_btn::on_tap() {
    if (obj_captcha* gate = world().first<obj_captcha>())
        gate->answer(numb);
}

void obj_captcha_btn::on_draw(Painter& painter) {
    draw_self(painter);
    painter.sprite(sprite_text, position, {.scale = scale, .tint = ink});
}
