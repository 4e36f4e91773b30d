/*
 * Runs the planner of each kind of source in parallel and joins their jobs into one list.
 */
#include "kinds.h"

#include "core/parallel.h"
#include "data/curves.h"
#include "data/fonts.h"
#include "data/tables.h"
#include "pictures/plan.h"
#include "sound/jobs.h"

#include <algorithm>

namespace bake {

std::vector<Job> plan_jobs(const Content& content) {
    using Planner = std::vector<Job> (*)(const Content&);
    const std::vector<Planner> kinds{
        // One line for each kind of source.
        plan_pictures, plan_curves, plan_tables, plan_fonts, plan_sounds, plan_voices,
    };

    // Each planner fills only its own slot, so no lock is needed and the jobs keep the order of
    // `kinds` whichever ends first.
    std::vector<std::vector<Job>> plans(kinds.size());
    in_parallel(kinds.size(), [&](std::size_t kind) { plans[kind] = kinds[kind](content); });
    std::vector<Job> jobs;
    for (std::vector<Job>& plan : plans)
        std::ranges::move(plan, std::back_inserter(jobs));
    return jobs;
}

} // namespace bake
