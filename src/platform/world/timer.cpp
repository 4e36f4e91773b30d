/*
 * Counts an armed timer down and fires its action once.
 */
#include "platform/world/timer.h"

#include "platform/math/numbers.h"
#include "platform/world/entity.h"

void Timer::on_timers() {
    if (!armed || is_above(left -= owner().frame_step(), 0))
        return;
    // Disarmed first, so that the action may start the timer anew.
    armed = false;
    action();
}
