/*
 * Moves the map between its two screens: `grab` notes where finger and strip were, `step` follows
 * the finger or eases, and `release` picks the screen to settle on.
 */
#include "menus/map/screens.h"

#include "platform/math/numbers.h"

#include <algorithm>

namespace {

constexpr double switching_drag = 100; ///< to either side; leftwards it is `max_shift_x`
constexpr double easing = 0.3;

} // namespace

void MapScreens::grab(double pointer_x) {
    pressed = true;
    pressed_pos_x = pointer_x;
    prew_shift_x = offset;
    settled = offset > -spacing / 2 ? MapScreen::supermarket : MapScreen::playground;
}

bool MapScreens::release() {
    pressed = false;
    // Measured from the settled screen: from 0, a release at -80 eases back, and one at -150
    // changes over.
    if (at_most(std::abs(offset - offset_of(settled)), switching_drag))
        return false;
    settled = settled == MapScreen::supermarket ? MapScreen::playground : MapScreen::supermarket;
    return true;
}

void MapScreens::step(double pointer_x) {
    offset = pressed ? std::clamp(prew_shift_x + pointer_x - pressed_pos_x, -spacing, 0.0)
                     : mix(offset, offset_of(settled), easing);
}
