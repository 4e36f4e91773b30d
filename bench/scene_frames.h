// What the frames of one scene cost while the model child plays it: their times, draws and memory.
#pragma once

#include "pilot/pilot.h"
#include "platform/graphics/graphics.h"
#include "resident_memory.h"

#include <fmt/core.h>

#include <algorithm>
#include <ctime>
#include <string>
#include <vector>

struct SceneFrames {
    bool ended = false;
    std::vector<double> milliseconds;
    int draws = 0;
    double resident = 0; ///< MiB, at most

    double percentile(int which) const {
        std::vector<double> sorted = milliseconds;
        std::ranges::sort(sorted);
        return sorted.empty() ? 0 : sorted[(sorted.size() - 1) * which / 100];
    }
    /// "N frames, whole frame 50% ..., 99% ..., worst ..., D draws, M MiB resident at most".
    std::string summary() const {
        return fmt::format(
            "{}, {} frames, whole frame 50% {:.1f} ms, 99% {:.1f} ms, worst {:.1f} ms, {} draws, "
            "{:.0f} MiB resident at most",
            ended ? "ended" : "did not end", milliseconds.size(), percentile(50), percentile(99),
            percentile(100), draws, resident);
    }
};

inline double clock_milliseconds() {
    timespec time{};
    clock_gettime(CLOCK_MONOTONIC, &time);
    return double(time.tv_sec) * 1e3 + double(time.tv_nsec) / 1e6;
}

/// The model child plays until the scene changes to `until`, and every frame spent in `scene` is measured.
inline SceneFrames time_scene(Pilot& pilot, Scene scene, Scene until, Frames limit) {
    SceneFrames costs;
    double last = clock_milliseconds();
    pilot.after_frame = [&] {
        if (pilot.scene() == scene) {
            costs.milliseconds.push_back(clock_milliseconds() - last);
            costs.draws = std::max(costs.draws, pilot.game().graphics().draw_calls());
            costs.resident = std::max(costs.resident, resident_mebibytes());
        }
        last = clock_milliseconds();
    };
    costs.ended = pilot.play(limit, until);
    pilot.after_frame = nullptr;
    return costs;
}
