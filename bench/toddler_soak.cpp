// Lets the toddler loose on every scene, and lists the visits after which the model child could not get on.
// Best built with sanitizers. A failing visit is kept as a test by its way in and its number, as the line
// that lists it shows them; to run it alone: toddler_soak 1 NUMBER "WAY IN".
//   toddler_soak [FRAMES [FIRST_VISIT [WAY_IN]]]
#include "pilot/soak.h"

#include <fmt/core.h>

#include <chrono>
#include <cstdio>
#include <map>

int main(int count, char** arguments) {
    const long frames = count > 1 ? std::atol(arguments[1]) : 1'000'000;
    const int first = count > 2 ? std::atoi(arguments[2]) : 0;
    const std::string only = count > 3 ? arguments[3] : "";
    const auto start = std::chrono::steady_clock::now();
    long mashed = 0;
    int failures = 0;
    int bursts = 0;
    int bursts_away = 0;
    int number = first;
    struct Tally {
        int visits = 0;
        long frames = 0;
    };
    std::map<std::string, Tally> ways_in;
    for (; mashed < frames; ++number) {
        const Visit visit = only.empty() ? Visit(number) : Visit(only, number);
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
        Tally& tally = ways_in[std::string(visit.name)];
        ++tally.visits;
        tally.frames += visit.mashing;
    }
    const double seconds = std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
    std::string ways;
    for (const auto& [name, tally] : ways_in)
        ways +=
            fmt::format("{}{} {} ({} frames)", ways.empty() ? "" : ", ", name, tally.visits, tally.frames);
    fmt::print(
        "visits {} to {}: {} frames of mashing in {} visits, {} of which went wrong; {} bursts, after {} of "
        "which the scene had changed; {:.0f} s\nways in: {}\n",
        first, number - 1, mashed, number - first, failures, bursts, bursts_away, seconds, ways);
    return failures > 0;
}
