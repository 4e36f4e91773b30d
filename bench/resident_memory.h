// How much memory this process holds.
#pragma once

#include <fstream>
#include <unistd.h>

inline constexpr double mebibyte = 1 << 20;

inline double resident_mebibytes() {
    long total = 0;
    long resident = 0;
    std::ifstream("/proc/self/statm") >> total >> resident;
    return double(resident * sysconf(_SC_PAGESIZE)) / mebibyte;
}
