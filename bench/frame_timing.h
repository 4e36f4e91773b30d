// The clock and the share of frames that benches report.
#pragma once

#include <algorithm>
#include <ctime>
#include <vector>

inline double milliseconds() {
    timespec time{};
    clock_gettime(CLOCK_MONOTONIC, &time);
    return double(time.tv_sec) * 1e3 + double(time.tv_nsec) / 1e6;
}

/// The value below which `which` per cent of them lie.
inline double percentile(std::vector<double> values, int which) {
    std::ranges::sort(values);
    return values.empty() ? 0 : values[(values.size() - 1) * which / 100];
}
