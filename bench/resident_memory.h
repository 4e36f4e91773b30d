// How much memory this process holds, and how big the package beside it is.
#pragma once

#include "platform/device/window.h"

#include <filesystem>
#include <fstream>
#include <unistd.h>

inline constexpr double mebibyte = 1 << 20;

inline double resident_mebibytes() {
    long total = 0;
    long resident = 0;
    std::ifstream("/proc/self/statm") >> total >> resident;
    return double(resident * sysconf(_SC_PAGESIZE)) / mebibyte;
}

/// Every picture, sound and voice that ships, in the package beside the program.
inline double package_mebibytes() {
    double bytes = 0;
    for (const auto& entry : std::filesystem::recursive_directory_iterator(executable_folder() + "/package"))
        bytes += entry.is_regular_file() ? double(entry.file_size()) : 0;
    return bytes / mebibyte;
}
