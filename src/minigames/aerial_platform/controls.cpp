/*
 * Turns held touches into movement. A touch sets push, and at each step, while the finger stays
 * within the control's area, a pedal changes the lift's curSpeed and an arrow changes the worker's
 * yy. Touching also pauses the street's help countdown, and lifting the finger starts it afresh.
 * Lift, worker and street are looked up in the world at each use, so a control copes with their
 * absence. The bar at the end takes no touches and only draws its progress.
 */
#include "minigames/aerial_platform/controls.h"

#include "assets/frame/audio.h"
#include "assets/frame/controls.h"
#include "assets/frame/hints.h"
#include "assets/minigames/aerial_platform.h"
#include "frame/audio/sounds.h"
#include "frame/debug_output.h"
#include "frame/help/help_hand.h"
#include "frame/touch/blocker.h"
#include "minigames/aerial_platform/aerial_game.h"
#include "minigames/aerial_platform/platform.h"
#include "minigames/aerial_platform/worker.h"
#include "platform/graphics/painter.h"
#include "platform/world/type_name.h"

namespace {

constexpr double pressed_scale = 0.95;
constexpr Vec2 pedal_size{160, 150};
constexpr double pedal_push = 2;
constexpr double top_speed = 20;

constexpr double bar_scale = 0.8;
constexpr double side_inset = 11 * bar_scale;
constexpr double top_inset = 12 * bar_scale;

} // namespace

obj_airPlatform* obj_GUIbtn::platform() const {
    return world().first<obj_airPlatform>();
}

obj_worker* obj_GUIbtn::worker() const {
    return world().first<obj_worker>();
}

obj_mainAirPlatform* obj_GUIbtn::street() const {
    return world().first<obj_mainAirPlatform>();
}

// While auto_on is set the touch still clicks, but the control takes no hold and the help
// countdown runs on.
void obj_GUIbtn::on_touch_down() {
    if (world().exists<obj_block>() || push)
        return;
    snd_play(game(), snd_system_click_button);
    sd(game(), type_name(*this));
    const obj_airPlatform* lift = platform();
    if (lift && lift->auto_on)
        return;
    push = true;
    stopped_help = true;
    remove_help(game());
    // A negative counter neither counts down nor reaches zero, so no help appears during the hold.
    if (obj_mainAirPlatform* controller = street())
        controller->help_counter = -1;
}

// The finger that stopped the help starts it again when it goes up, even if the control let go of it
// before, by a slide or by the take-over that the hold brought about: otherwise the help would stay stopped
// for good after the first goal met by holding an arrow.
void obj_GUIbtn::on_global_touch_up() {
    if (push || stopped_help)
        if (obj_mainAirPlatform* controller = street())
            controller->help_counter = controller->help_timer;
    push = false;
    stopped_help = false;
}

// Once the finger has left the area, sliding back does not resume the hold; a new touch is needed.
// The stopped_help flag stays set, so lifting the finger still restarts the help.
bool obj_GUIbtn::keep_held(const Rect& area) {
    if (held() && area.contains(touch()))
        return true;
    push = false;
    return false;
}

obj_pedal::obj_pedal(const Birth& birth, Sprite picture, double direction)
    : obj_GUIbtn(birth), direction(direction) {
    set_sprite(picture);
}

// The shared point is the edge between the pedals. With position.x at 900 the back pedal takes 740
// to 900 and the forward one 900 to 1060, both from position.y down 150.
Rect obj_pedal::area() const {
    return Rect::at({direction > 0 ? position.x : position.x - pedal_size.x, position.y}, pedal_size);
}

void obj_pedal::on_step() {
    obj_airPlatform* lift = platform();
    scale_drawn = 1;
    // During auto_drive_up the pedal does nothing but keeps its hold, so it works again afterwards
    // without a new touch.
    if (!push || !lift || lift->auto_drive_up)
        return;
    if (!keep_held(area()))
        return;
    scale_drawn = pressed_scale;
    const obj_mainAirPlatform* controller = street();
    // The limit is tested before the push is added: from 0 the speed climbs by twos to exactly 20,
    // while 19 would become 21. A blocked pedal adds nothing, but does not brake either.
    if (direction > 0 && lift->curSpeed < top_speed && !(controller && controller->block))
        lift->curSpeed += pedal_push;
    // Going back also needs the lift to be to the right of where it started.
    if (direction < 0 && lift->curSpeed > -top_speed && !(controller && controller->block_back) &&
        lift->position.x > lift->start_position.x)
        lift->curSpeed -= pedal_push;
}

void obj_pedal::on_draw(Painter& painter) {
    painter.sprite(sprite(), position, {.scale = uniform(scale_drawn)});
}

obj_btn_accInc::obj_btn_accInc(const Birth& birth) : obj_pedal(birth, spr_pedal_forward, 1) {}

obj_btn_accDec::obj_btn_accDec(const Birth& birth) : obj_pedal(birth, spr_pedal_back, -1) {}

void obj_btn_accDec::on_draw(Painter& painter) {
    obj_pedal::on_draw(painter);
    // Drawn after the pedal and without its scale, so the hinge stays still while the pedal
    // shrinks.
    painter.sprite(spr_pedals_button, position);
}

obj_lift_arrow::obj_lift_arrow(const Birth& birth, Sprite picture, double step)
    : obj_GUIbtn(birth), step(step) {
    set_sprite(picture);
}

void obj_lift_arrow::on_destroy() {
    // Otherwise a sound started by this arrow could play on after the arrow is gone.
    snd_stop(game(), lift_snd);
}

void obj_lift_arrow::on_draw(Painter& painter) {
    painter.sprite(sprite(), position, look());
}

void obj_lift_arrow::on_step() {
    // An idle arrow runs this at every step, so snd_stop is regularly given an empty instance.
    const auto silence = [this] {
        snd_stop(game(), lift_snd);
        lift_snd = {};
    };
    // Full size is restored before box() is read, so that last step's shrinking does not narrow
    // the touch area.
    scale = uniform(1);
    if (!push) {
        silence();
        lift_sounded = false;
        return;
    }
    const Rect drawn = box();
    if (!keep_held({drawn.left, position.y, drawn.right, position.y + game().sprites().size(sprite()).y})) {
        silence();
        lift_sounded = false;
        return;
    }
    scale = uniform(pressed_scale);
    obj_worker* hands = worker();
    if (!hands)
        return;
    const double next = hands->yy + step;
    // Both limits are exclusive, and a step that would reach one is dropped, not shortened. The
    // worker then stays where it was and the sound stops.
    if (next > obj_worker::highest_yy && next < obj_worker::lowest_yy) {
        // The exchange lets the sound start once in a hold. Reaching a limit does not reset it;
        // only letting go does.
        if (!std::exchange(lift_sounded, true))
            lift_snd = snd_play(game(), snd_mg_aerialplatform_up_down_arrow);
        hands->yy = next;
    } else {
        silence();
    }
}

obj_Up::obj_Up(const Birth& birth) : obj_lift_arrow(birth, spr_arrow_up, -10) {}

obj_Down::obj_Down(const Birth& birth) : obj_lift_arrow(birth, spr_arrow_down, 10) {}

obj_platform_progressBar::obj_platform_progressBar(const Birth& birth) : Actor(birth), filling(crv_bar_fill) {
    set_sprite(spr_ap_progressBar);
    scale = uniform(bar_scale);
    frame_speed = 0;
}

void obj_platform_progressBar::on_step() {
    filling.take(progress, progressAdd);
}

void obj_platform_progressBar::on_draw_overlay(Painter& painter) {
    const Rect outside = box();
    const double full_height = game().sprites().size(spr_progressline).y * bar_scale;
    // The bottom edge is fixed and the top sinks as progress falls: with a full height of 400 and
    // a progress of 0.25, the top lies 300 below its highest place.
    const double top = outside.top + top_inset + full_height * (1 - progress);
    const double bottom = outside.bottom - side_inset;
    const double left = outside.left + side_inset, right = outside.right - side_inset;
    // The texture is cut at the same share as the height, so a partly filled bar shows part of the
    // picture instead of squeezing all of it.
    const Vertex fill[] = {{{left, top}, {0, 0}},
                           {{right, top}, {1, 0}},
                           {{left, bottom}, {0, progress}},
                           {{right, bottom}, {1, progress}}};
    painter.sprite(sprite(), position, {.frame = 0, .scale = scale});
    if (progress > 0)
        painter.strip(fill, spr_progressline);
    // Frame 1 goes over the filling and frame 0 beneath it, so the order of these three draws
    // matters.
    painter.sprite(sprite(), position, {.frame = 1, .scale = scale});
}
