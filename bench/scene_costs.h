// What the frames of one scene cost while the model child plays it: the whole frame's time, the draw calls
// and the memory held.
#pragma once

#include "pilot/pilot.h"
#include "platform/graphics/graphics.h"
#include "resident_memory.h"

#include <fmt/core.h>

#include <algorithm>
#include <ctime>
#include <string>
#include <vector>

inline double wall_milliseconds() {
    timespec time{};
    clock_gettime(CLOCK_MONOTONIC, &time);
    return double(time.tv_sec) * 1e3 + double(time.tv_nsec) / 1e6;
}

class SceneCosts {
public:
    /// Counts, from now on, every frame of `pilot` that is spent in `scene`.
    SceneCosts(Pilot& pilot, Scene scene) : pilot(pilot) {
        pilot.after_frame = [this, scene] {
            if (this->pilot.scene() == scene) {
                frames.push_back(wall_milliseconds() - last);
                draws = std::max(draws, this->pilot.game().graphics().draw_calls());
                resident = std::max(resident, resident_mebibytes());
            }
            last = wall_milliseconds();
        };
    }
    ~SceneCosts() { pilot.after_frame = nullptr; }
    SceneCosts(const SceneCosts&) = delete;
    SceneCosts& operator=(const SceneCosts&) = delete;

    double percentile(int which) const {
        std::vector<double> sorted = frames;
        std::ranges::sort(sorted);
        return sorted.empty() ? 0 : sorted[(sorted.size() - 1) * which / 100];
    }

    /// "N frames, whole frame 50% … ms, 99% … ms, worst … ms, D draws, R MiB resident at most"
    std::string summary() const {
        return fmt::format("{} frames, whole frame 50% {:.1f} ms, 99% {:.1f} ms, worst {:.1f} ms, {} draws, "
                           "{:.0f} MiB resident at most",
                           frames.size(), percentile(50), percentile(99), percentile(100), draws, resident);
    }

private:
    Pilot& pilot;
    std::vector<double> frames;
    int draws = 0;
    double resident = 0;
    double last = wall_milliseconds();
};
