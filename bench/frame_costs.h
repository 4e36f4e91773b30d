// What the frames of one scene cost while the pilot plays it with pixels: time, draws and memory.
#pragma once

#include "pilot/pilot.h"
#include "platform/graphics/graphics.h"
#include "resident_memory.h"

#include <fmt/core.h>

#include <algorithm>
#include <ctime>
#include <vector>

inline double milliseconds() {
    timespec time{};
    clock_gettime(CLOCK_MONOTONIC, &time);
    return double(time.tv_sec) * 1e3 + double(time.tv_nsec) / 1e6;
}

inline double percentile(std::vector<double> values, int which) {
    std::ranges::sort(values);
    return values.empty() ? 0 : values[(values.size() - 1) * which / 100];
}

/// Watches every frame that the pilot runs in `scene`, from its making until `stop`.
class FrameCosts {
public:
    FrameCosts(Pilot& pilot, Scene scene) : pilot(pilot) {
        pilot.after_frame = [this, &pilot, scene] {
            if (pilot.scene() == scene) {
                frames.push_back(milliseconds() - last);
                draws = std::max(draws, pilot.game().graphics().draw_calls());
                resident = std::max(resident, resident_mebibytes());
            }
            last = milliseconds();
        };
    }
    ~FrameCosts() { stop(); }

    void stop() { pilot.after_frame = nullptr; }

    /// "N frames, whole frame 50% ... ms, 99% ..., worst ..., D draws, M MiB resident at most".
    std::string summary() const {
        return fmt::format(
            "{} frames, whole frame 50% {:.1f} ms, 99% {:.1f} ms, worst {:.1f} ms, {} draws, {:.0f} "
            "MiB resident at most",
            frames.size(), percentile(frames, 50), percentile(frames, 99), percentile(frames, 100), draws,
            resident);
    }

private:
    Pilot& pilot;
    std::vector<double> frames;
    int draws = 0;
    double resident = 0;
    double last = milliseconds();
};
