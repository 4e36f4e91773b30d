/*
 * Gestures are planned here as queued closures and played back by act(), which turns to the
 * strategy only once the queue has run out. Pixels are fixed while planning, so a camera that
 * moves during playback does not shift a gesture already queued. The fields planned and held_keys
 * run ahead of the game: they tell how fingers and keys will stand after the queue is played, not
 * how they stand now.
 */
#include "pilot/child.h"

#include "pilot/pilot.h"
#include "pilot/strategies/strategies.h"

namespace {

constexpr double aim_error = 3;     // pixels
constexpr double finger_speed = 22; // scene units a frame
constexpr Frames tap_length = 3;
constexpr Frames rest_after_gesture = 10;

} // namespace

Child::Child(Pilot& pilot) : pilot(pilot), dice(pilot.options().seed + 1) {}

double Child::haste() const {
    return pilot.model_child_haste;
}

Game& Child::game() const {
    return pilot.game();
}

Vec2 Child::aim(Vec2 point) {
    const Vec2 pixel =
        pilot.on_display(point) + Vec2{dice.real(-aim_error, aim_error), dice.real(-aim_error, aim_error)};
    return Rect::at({}, game().device().display).nearest_to(pixel);
}

// Growing the deque appends empty functions, which act() uses up one a frame without calling.
void Child::wait(Frames frames) {
    plan.resize(plan.size() + frames);
}

void Child::hold(int finger, Vec2 point) {
    // A finger that is already down goes up first, at the cost of one more frame.
    lift(finger);
    planned[finger] = aim(point);
    plan.push_back([this, finger, pixel = *planned[finger]] { pilot.down(finger, pixel); });
}

void Child::slide(int finger, Vec2 point) {
    if (!is_holding(finger))
        return;
    const Vec2 from = *planned[finger];
    const Vec2 to = aim(point);
    const double pixels_per_frame = distance(pilot.on_display({}), pilot.on_display({finger_speed, 0}));
    // The extra one gives even a slide of no length a frame to divide by. At 22 pixels a frame,
    // 100 pixels take 1 + 4 frames of 20 pixels each.
    const int frames = 1 + int(distance(from, to) / pixels_per_frame);
    for (int frame = 1; frame <= frames; ++frame)
        plan.push_back(
            [this, finger, pixel = mix(from, to, double(frame) / frames)] { pilot.move(finger, pixel); });
    planned[finger] = to;
}

void Child::lift(int finger) {
    if (!is_holding(finger))
        return;
    planned[finger].reset();
    plan.push_back([this, finger] { pilot.up(finger); });
}

void Child::tap(Vec2 point) {
    drag({point}, tap_length);
}

void Child::drag(const std::vector<Vec2>& points, Frames linger) {
    int finger = 0;
    // Takes the lowest free finger, or the last one if all are held, which hold() then lifts
    // first.
    while (is_holding(finger) && finger + 1 < finger_count)
        ++finger;
    hold(finger, points.front());
    for (const Vec2 point : std::span(points).subspan(1))
        slide(finger, point);
    wait(linger);
    lift(finger);
    wait(rest_after_gesture);
}

void Child::press_back() {
    plan.push_back([this] {
        pilot.key(Key::back, true);
        pilot.key(Key::back, false);
    });
    wait(rest_after_gesture);
}

void Child::press_key(Key key) {
    plan.push_back([this, key] {
        pilot.key(key, true);
        pilot.key(key, false);
    });
    wait(rest_after_gesture);
}

void Child::hold_key(Key key) {
    if (held_keys.insert(key).second)
        plan.push_back([this, key] { pilot.key(key, true); });
}

void Child::release_key(Key key) {
    if (held_keys.erase(key))
        plan.push_back([this, key] { pilot.key(key, false); });
}

void Child::act() {
    if (plan.empty())
        plan_next_gesture(*this);
    if (plan.empty())
        return;
    if (plan.front())
        plan.front()();
    plan.pop_front();
}

void Child::let_go() {
    plan.clear();
    planned = {};
    remembered.reset();
    for (int finger = 0; finger < finger_count; ++finger)
        pilot.up(finger);
    for (const Key key : std::exchange(held_keys, {}))
        pilot.key(key, false);
}
