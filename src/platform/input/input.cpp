/*
 * Collects finger and key events in queues and turns them into one state per frame. `begin_frame`
 * first clears the last frame's changes, then reports owed lifts, then applies events until a
 * finger or key would change twice; the rest wait in order. A suspension notes which fingers were
 * down, so that their lifts can be reported again once it ends.
 */
#include "platform/input/input.h"

#include "platform/device/device.h"
#include "platform/world/camera.h"

#include <utility>

namespace {

bool is_finger(int index) {
    return index >= 0 && index < finger_count;
}

bool changed(const Press& press) {
    return press.went_down || press.went_up;
}

/// False when the press has changed in this frame already, so that the event must wait.
bool set_held(Press& press, bool held) {
    // An event that changes nothing counts as done. If a down and an up come together, the down is
    // taken now and the up waits for the next frame.
    if (press.held == held)
        return true;
    if (changed(press))
        return false;
    press = {.held = held, .went_down = held, .went_up = !held};
    return true;
}

} // namespace

Vec2 Input::position(int finger) const {
    return camera.to_scene(fingers[finger].at, device.display);
}

std::vector<Vec2> Input::seize_new_touches(std::optional<Rect> area) {
    std::vector<Vec2> pixels;
    for (Finger& finger : fingers) {
        if (finger.press.went_down && (!area || area->contains(finger.at))) {
            pixels.push_back(finger.at);
            // With `held` cleared as well, the later up finds nothing to release and goes
            // unreported.
            finger.press = {};
        }
    }
    return pixels;
}

bool Input::seize_key_down(Key which) {
    Press& press = keys[int(which)];
    // The press is cleared only if it went down in this frame; a key held for longer is left
    // alone.
    return press.went_down && std::exchange(press, {}).went_down;
}

void Input::post_down(int finger, Vec2 at) {
    if (is_finger(finger))
        finger_queue.push_back({FingerEvent::Kind::down, finger, at});
}

void Input::post_move(int finger, Vec2 at) {
    if (is_finger(finger))
        finger_queue.push_back({FingerEvent::Kind::move, finger, at});
}

void Input::post_up(int finger) {
    if (is_finger(finger))
        finger_queue.push_back({FingerEvent::Kind::up, finger, {}});
}

void Input::post_key(Key which, bool down) {
    if (which == Key::back || device.is_desktop())
        key_queue.push_back({which, down});
}

void Input::post_release_all() {
    // These join the end of the queue, so events already waiting are still seen first.
    for (int finger = 0; finger < finger_count; ++finger)
        post_up(finger);
    for (int key = 0; key < key_count; ++key)
        post_key(Key(key), false);
}

void Input::begin_frame() {
    // Done even while paused, so that a change is not reported again in each paused frame.
    for (Finger& finger : fingers)
        finger.press = {.held = finger.press.held};
    for (Press& key : keys)
        key = {.held = key.held};
    if (device.paused)
        return;

    // Owed lifts come before the queue: the press then counts as changed, and a new landing waits
    // for the next frame.
    for (Finger& finger : fingers) {
        if (!suspended && std::exchange(finger.owes_lift, false))
            finger.press = {.went_up = true};
    }
    take_finger_events();
    take_key_events();
}

void Input::begin_suspension() {
    // A repeated call must not replace the fingers noted by the first one.
    if (std::exchange(suspended, true))
        return;
    // A lift in this very frame counts as held, so it too is reported again afterwards.
    for (Finger& finger : fingers)
        finger.held_at_suspension = finger.press.held || finger.press.went_up;
}

void Input::end_suspension() {
    if (!std::exchange(suspended, false))
        return;
    for (Finger& finger : fingers)
        if (std::exchange(finger.held_at_suspension, false) && !finger.press.held)
            finger.owes_lift = true;
}

bool Input::apply(const FingerEvent& event) {
    Finger& finger = fingers[event.finger];
    if (event.kind == FingerEvent::Kind::up) {
        if (!set_held(finger.press, false))
            return false;
        // Noted at the lift itself, because a finger that lands again before the suspension ends
        // would look as if it had never left.
        finger.owes_lift |= finger.held_at_suspension;
        return true;
    }
    // The frame in which a finger lands or lifts must see it at the place where it did.
    if (changed(finger.press))
        return false;
    finger.at = event.at;
    return event.kind == FingerEvent::Kind::move || set_held(finger.press, true);
}

void Input::take_finger_events() {
    // Once one event of a finger waits, its later ones wait too, or they would overtake it. Other
    // fingers go on.
    std::array<bool, finger_count> waiting{};
    std::erase_if(finger_queue, [&](const FingerEvent& event) {
        waiting[event.finger] = waiting[event.finger] || !apply(event);
        return !waiting[event.finger];
    });
}

void Input::take_key_events() {
    // Each key waits by itself in the same way: down, up, down in one batch takes three frames.
    std::array<bool, key_count> waiting{};
    std::erase_if(key_queue, [&](const KeyEvent& event) {
        const int key = int(event.key);
        waiting[key] = waiting[key] || !set_held(keys[key], event.down);
        return !waiting[key];
    });
}
