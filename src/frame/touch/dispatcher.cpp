/*
 * Turns each frame's finger states into calls on the touch handlers of the `mtObj` receivers.
 * `on_early_step` takes one of two paths: the single one collects the new touches and gives one of
 * them away after its loop, the multi one gives them out as it goes. On both, `follow` updates a
 * receiver from the finger it holds and reports the lift. The link between the two is the
 * receiver's own `mt_devId_p`, which `give` writes and `follow` clears.
 */
#include "frame/touch/dispatcher.h"

#include "frame/debug_output.h"
#include "platform/graphics/painter.h"
#include "platform/input/input.h"
#include "platform/world/camera.h"

// Any handler may remove its receiver, so each call of one is guarded by `active()`.

int obj_mtPool::push_tracker() const {
    int down = 0;
    for (int finger = 0; finger < finger_count; ++finger)
        down += game().input().finger(finger).held;
    return down;
}

void obj_mtPool::on_create() {
    visible = game().device().is_desktop();
}

void obj_mtPool::on_early_step() {
    if (mt_singleMode) {
        game().input().consume_key_down(Key::back);
        dispatch_single();
    } else {
        dispatch_multi();
    }
}

void obj_mtPool::dispatch_single() {
    Handle<mtObj> candidate;
    int candidate_finger = mtObj::no_finger;

    for (mtObj& receiver : world().all<mtObj>()) {
        if (!receiver.mt_enable)
            continue;
        if (receiver.mt_global)
            tell_global(receiver);
        // `tell_global` has already run and may have left another finger's position in the
        // receiver; `follow` writes the held finger's position back.
        for (int finger = 0; finger < finger_count && receiver.active(); ++finger) {
            // A smaller depth is in front: -10 beats 0. The comparison is strict, so at equal
            // depth the receiver met first stays, and a second finger on the same receiver does
            // not replace the first.
            if (lands_on(receiver, finger) && (!candidate || receiver.depth < candidate->depth)) {
                candidate = receiver;
                candidate_finger = finger;
            }
            follow(receiver, finger);
        }
    }

    // A traced road must not jump to a second finger.
    if (candidate)
        give(*candidate, candidate_finger, in_scene(rm_minigame_road_roller));
}

// Depth plays no part here. If fingers 0 and 1 land on one receiver in the same frame, it gets two
// touch-downs and ends up holding finger 1.
void obj_mtPool::dispatch_multi() {
    for (mtObj& receiver : world().all<mtObj>()) {
        if (!receiver.mt_enable)
            continue;
        for (int finger = 0; finger < finger_count && receiver.active(); ++finger) {
            // Comes before `give`, so a finger given here is first followed in the next frame.
            follow(receiver, finger);
            if (lands_on(receiver, finger))
                give(receiver, finger, false);
        }
    }
}

void obj_mtPool::tell_global(mtObj& receiver) const {
    const Input& input = game().input();
    for (int finger = 0; finger < finger_count && receiver.active(); ++finger) {
        const Press press = input.finger(finger);
        if (!press.went_down && !press.went_up)
            continue;
        receiver.set_touch(input.position(finger));
        if (press.went_down)
            receiver.on_global_touch_down();
        else
            receiver.on_global_touch_up();
    }
}

bool obj_mtPool::lands_on(const mtObj& receiver, int finger) const {
    const Input& input = game().input();
    return input.finger(finger).went_down && receiver.contains(input.position(finger));
}

// With `keep_held`, a receiver that holds finger 0 keeps it when finger 1 lands, yet still gets
// finger 1's position and a touch-down. Without it, finger 1 takes over and the receiver no longer
// follows finger 0.
void obj_mtPool::give(mtObj& receiver, int finger, bool keep_held) const {
    if (!keep_held || !receiver.held())
        receiver.mt_devId_p = finger;
    receiver.set_touch(game().input().position(finger));
    receiver.mt_over = true;
    receiver.on_touch_down();
}

void obj_mtPool::follow(mtObj& receiver, int finger) const {
    if (receiver.mt_devId_p != finger)
        return;
    const Input& input = game().input();
    receiver.set_touch(input.position(finger));
    // Worked out before the lift is handled, so a finger that slid off and then lifted causes
    // `on_global_touch_up` but not `on_touch_up`.
    receiver.mt_over = receiver.contains(receiver.touch());
    if (!input.finger(finger).went_up)
        return;

    if (receiver.mt_over)
        receiver.on_touch_up();
    if (receiver.active())
        receiver.on_global_touch_up();
    // Cleared after the handlers, which can therefore still ask `held()` and `mt_devId_p`. A
    // finger assigned inside them is lost here.
    receiver.mt_over = false;
    receiver.mt_devId_p = mtObj::no_finger;
}

void obj_mtPool::on_key_down(Key key) {
    if (key == Key::f2)
        sd(game(), "pause");
}

void obj_mtPool::draw_readout(Painter& painter) const {
    if (!active() || !visible)
        return;
    const Camera& camera = world().camera;
    // Display pixels per overlay unit: a viewport 1600 pixels wide over an overlay of 800 gives 2,
    // so the text is 28 high and starts at (4, 4).
    const double scale = camera.viewport(game().device().display).width() / camera.overlay_size.x;
    painter.text(joined(std::round(game().device().measured_frame_rate)), Vec2{2, 2} * scale,
                 {.size = 14 * scale}, {.tint = colours::red});
}
