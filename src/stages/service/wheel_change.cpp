/*
 * Keeps a hub's state in step with its wheel's skeleton slots, and tells taps from drags by the
 * distance moved.
 */
#include "stages/service/wheel_change.h"

#include "platform/skeleton/skeleton.h"

namespace {

constexpr double tap_travel = 30;

} // namespace

void Hub::break_wheel(Skeleton& skeleton) {
    state = State::broken;
    for (const Slot& slot : slots)
        skeleton.empty_slot(slot.name);
}

void Hub::fit_wheel(Skeleton& skeleton) {
    state = State::sound;
    for (const Slot& slot : slots)
        skeleton.show_attachment(slot.name, slot.attachment);
}

bool TapWatch::press(Vec2 at) {
    if (pressed)
        return false;
    pressed = at;
    return true;
}

// Clears the press whatever the outcome, so a release without a press gives false.
bool TapWatch::release(Vec2 at) {
    const std::optional<Vec2> from = std::exchange(pressed, {});
    return from && is_below(distance(*from, at), tap_travel);
}
