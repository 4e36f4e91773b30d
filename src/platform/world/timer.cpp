#include "platform/world/timer.h"

#include "platform/math/numbers.h"

void Timer::on_timers() {
    if (!armed || is_above(--left, 0))
        return;
    armed = false;
    action();
}
