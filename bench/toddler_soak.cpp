// Lets the toddler loose on every scene, and lists the visits that went wrong. Best built with sanitizers.
//   toddler_soak [FRAMES [FIRST_VISIT]]
#include "pilot/soak.h"

#include <fmt/core.h>

#include <cstdio>

int main(int count, char** arguments) {
    const long frames = count > 1 ? std::atol(arguments[1]) : 1'000'000;
    const int first = count > 2 ? std::atoi(arguments[2]) : 0;
    long mashed = 0;
    int failures = 0;
    int number = first;
    for (; mashed < frames; ++number) {
        const Visit visit(number);
        // If the game crashes, this is the last line.
        fmt::print(stderr, "{}\n", visit.describe());
        if (const std::string fault = visit.make(); !fault.empty()) {
            fmt::print("{}: {}\n", visit.describe(), fault);
            std::fflush(stdout);
            ++failures;
        }
        mashed += visit.mashing;
    }
    fmt::print("{} frames of mashing in {} visits, {} of which went wrong\n", mashed, number - first,
               failures);
    return failures > 0;
}
