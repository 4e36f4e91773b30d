/*
 * Spreads numbered calls over the calling thread and helpers, which are drawn from one
 * process-wide count of spare threads. The caller works too, so a nested call gets on even when no
 * thread is spare.
 */
#include "core/parallel.h"

#include <algorithm>
#include <atomic>
#include <cstdlib>
#include <semaphore>
#include <set>
#include <stdexcept>
#include <string>
#include <thread>
#include <vector>

namespace bake {
namespace {

// The result is at least 1, also when BAKE_JOBS is not a number or the core count is unknown and
// reads as 0.
int thread_limit() {
    const char* setting = std::getenv("BAKE_JOBS");
    return std::max(1, setting ? std::atoi(setting) : int(std::thread::hardware_concurrency()));
}

/// The cores belong to the process, so this one count does too.
std::counting_semaphore<>& spare_threads() {
    static std::counting_semaphore<> spare{thread_limit() - 1};
    return spare;
}

void throw_together(const std::vector<std::string>& failures) {
    std::string report;
    // The set sorts the reasons and drops repeats, so the report does not depend on which thread
    // failed first.
    for (const std::string& failure : std::set(failures.begin(), failures.end()))
        if (!failure.empty())
            report += (report.empty() ? "" : "\n") + failure;
    if (!report.empty())
        throw std::runtime_error(report);
}

} // namespace

void in_parallel(std::size_t count, const std::function<void(std::size_t)>& work) {
    std::vector<std::string> failures(count);
    std::atomic<std::size_t> next = 0;
    const auto attempt = [&](std::size_t index) {
        try {
            work(index);
        } catch (const std::exception& error) {
            failures[index] = error.what();
        }
    };
    const auto help = [&] {
        for (std::size_t index = next++; index < count; index = next++)
            attempt(index);
        spare_threads().release();
    };

    std::vector<std::jthread> helpers;
    for (std::size_t index = next++; index < count; index = next++) {
        // Asked again before each item, so that threads freed by other calls can still join this
        // one.
        for (std::size_t waiting = next; waiting < count && spare_threads().try_acquire(); ++waiting)
            helpers.emplace_back(help);
        attempt(index);
    }
    // Destroying the helpers joins them. Only then are all failures written and ready to read.
    helpers.clear();
    throw_together(failures);
}

} // namespace bake
