// What the frames of one scene cost while a pilot plays it, for the benches.
#pragma once

#include "pilot/pilot.h"
#include "platform/graphics/graphics.h"
#include "resident_memory.h"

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

/// Times every frame that the pilot plays in `scene`, with its draw calls and the memory held, from its
/// making until it is dropped.
class SceneFrames {
public:
    SceneFrames(Pilot& pilot, Scene scene) : pilot(pilot) {
        pilot.after_frame = [this, scene, &pilot] {
            if (pilot.scene() == scene) {
                frames.push_back(milliseconds() - last);
                draws = std::max(draws, pilot.game().graphics().draw_calls());
                resident = std::max(resident, resident_mebibytes());
            }
            last = milliseconds();
        };
    }
    SceneFrames(const SceneFrames&) = delete;
    ~SceneFrames() { pilot.after_frame = nullptr; }

    std::vector<double> frames;
    int draws = 0;
    double resident = 0;

private:
    Pilot& pilot;
    double last = milliseconds();
};
