// Lets the toddler loose on every scene, and lists the visits after which the model child could not get on.
// Best built with sanitizers. One visit alone: toddler_soak 1 NUMBER.
//   toddler_soak [FRAMES [FIRST_VISIT]]
#include "pilot/soak.h"

#include <fmt/core.h>

#include <chrono>
#include <cstdio>

int main(int count, char** arguments) {
    const long frames = count > 1 ? std::atol(arguments[1]) : 1'000'000;
    const int first = count > 2 ? std::atoi(arguments[2]) : 0;
    const auto start = std::chrono::steady_clock::now();
    long mashed = 0;
    int failures = 0;
    int bursts = 0;
    int bursts_away = 0;
    int number = first;
    for (; mashed < frames; ++number) {
        const Visit visit(number);
        // If the game crashes, this is the last line.
        fmt::print(stderr, "{}\n", visit.describe());
        const Visit::Outcome outcome = visit.make();
        if (!outcome.fault.empty()) {
            fmt::print("{}: {}\n", visit.describe(), outcome.fault);
            std::fflush(stdout);
            ++failures;
        }
        mashed += visit.mashing;
        bursts += outcome.bursts;
        bursts_away += outcome.bursts_away;
    }
    const double seconds = std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
    fmt::print(
        "visits {} to {}: {} frames of mashing in {} visits, {} of which went wrong; {} bursts, after {} of "
        "which the scene had changed; {:.0f} s\n",
        first, number - 1, mashed, number - first, failures, bursts, bursts_away, seconds);
    return failures > 0;
}
