/*
 * Sleeps to a steady schedule and averages the spacing of frames.
 */
#include "platform/device/frame_pacer.h"

#include <thread>

namespace {

constexpr double newest_frame_share = 0.1;

} // namespace

void FramePacer::wait(Frames rate) {
    const std::chrono::nanoseconds period{1'000'000'000 / rate};
    const Clock::time_point previous = due;
    // A late frame makes the present the new base, so the sleep ends at once.
    due = std::max(previous + period, Clock::now());
    mean_seconds =
        mix(mean_seconds, std::chrono::duration<double>(due - previous).count(), newest_frame_share);
    std::this_thread::sleep_until(due);
}
