// Keeps frames a fixed time apart. Time lost in a slow frame stays lost: nothing races to catch up.
#pragma once

#include "platform/math/numbers.h"

#include <chrono>

class FramePacer {
public:
    /// Sleeps until the next frame is due, at `rate` frames a second.
    void wait(Frames rate);
    /// Frames a second, over the last few.
    double measured_rate() const { return 1 / mean_seconds; }

private:
    using Clock = std::chrono::steady_clock;

    Clock::time_point due = Clock::now();
    double mean_seconds = 1.0 / frame_rate;
};
