/*
 * Turns touches and keys into the state of the pedals and the magnet's button. A touch sets a drag
 * flag, follow_finger combines it with the finger's place, the key and the lock, and a pedal then
 * writes the answer into the machine's pedal flags each step. Two locks act separately: one for a
 * machine that is not ready, one for a tutorial about another control.
 */
#include "minigames/mulcher/controls.h"

#include "assets/minigames/mulcher.h"
#include "minigames/mulcher/conveyor_game.h"
#include "minigames/mulcher/help.h"
#include "minigames/mulcher/levels.h"
#include "minigames/mulcher/lookup.h"
#include "minigames/mulcher/machine.h"
#include "minigames/mulcher/magnet.h"
#include "platform/graphics/painter.h"
#include "platform/input/input.h"

namespace {

constexpr double pressed_scale = 0.95;
constexpr double fade_in_rate = 0.1;

} // namespace

obj_mulcher_UI::obj_mulcher_UI(const Birth& birth, Sprite picture, Wood colour) : mtObj(birth), wood(colour) {
    set_sprite(picture);
    // Taken once the picture is set, since the box depends on it.
    start_bboxes = box();
    bboxes_place = start_position;
}

void obj_mulcher_UI::on_touch_down() {
    if (kept_by_tutorial())
        drag = false;
    else if (!lock_btn)
        drag = true;
}

bool obj_mulcher_UI::follow_finger(bool key_held) {
    // The drag keeps a control pressed while the finger stays within its full-size box. The box is
    // shifted by how far the resting place has moved since it was taken, so it still fits after a
    // resize.
    pressed = mt_over || (drag && start_bboxes.moved(start_position - bboxes_place).contains(touch()));
    // The lock stops the work but not `pressed`, which the tutorial reads to see what is touched.
    const bool worked = (pressed || key_held) && !lock_btn;
    scale = uniform(worked ? pressed_scale : 1);
    return worked;
}

void lock_controls(World& world, bool locked) {
    for (obj_mulcher_UI& control : world.all<obj_mulcher_UI>())
        control.lock_btn = locked;
}

void Pedal::on_step() {
    if (kept_by_tutorial()) {
        // Cleared here because follow_finger is not reached, and a stale value would count as a
        // touch in the tutorial.
        pressed = false;
        return;
    }
    const bool is_left = colour() == Wood::brown;
    const bool worked = follow_finger(game().input().key(is_left ? Key::left : Key::right).held);
    Pedals& pedals = the<obj_mulcher_minigame>(*this).pedals;
    (is_left ? pedals.mulch_red : pedals.mulch_yellow) = worked;
    // Runs on every worked step, so the idle hint's wait begins again until the pedal is let go.
    if (worked)
        the<obj_mulcher_help>(*this).reset_counter(colour());
}

obj_mulcher_left_btn::obj_mulcher_left_btn(const Birth& birth)
    : Pedal(birth, spr_button_pedal_brown, Wood::brown) {}

obj_mulcher_right_btn::obj_mulcher_right_btn(const Birth& birth)
    : Pedal(birth, spr_mulcher_right_btn, Wood::white) {}

obj_mulcher_magnet_btn::obj_mulcher_magnet_btn(const Birth& birth)
    : obj_mulcher_UI(birth, spr_mulcher_bnt_magnet, Wood::noone) {}

void obj_mulcher_magnet_btn::on_create() {
    if (has_magnet(difficulty(), the<obj_mulcher_controller>(*this).mulcher_lvl))
        return;
    // The constructor has already set the picture, so it is taken away again; alpha 0 lets the
    // later fade start from nothing.
    set_sprite({});
    alpha = 0;
}

void obj_mulcher_magnet_btn::on_step() {
    if (kept_by_tutorial())
        return;
    if (show_btn) {
        set_sprite(spr_mulcher_bnt_magnet);
        // Each step covers a tenth of what is left: 0, 0.1, 0.19, 0.271.
        alpha = mix(alpha, 1, fade_in_rate);
        show_btn = is_below(alpha, 1);
    }
    follow_finger();
}

void obj_mulcher_magnet_btn::on_touch_down() {
    obj_mulcher_UI::on_touch_down();
    if (kept_by_tutorial() || lock_btn)
        return;
    the<obj_mulcher_magnet>(*this).activate();
    the<obj_mulcher_minigame>(*this).set_animation(mulcher_animation::grinding);
}

void obj_mulcher_magnet_btn::on_draw(Painter& painter) {
    draw_self(painter);
    // The debug view draws the button's box, rather than a debug_btn_draw flag.
    if (state().debug && mt_over)
        painter.rectangle(box(), {.alpha = 0.6});
}
