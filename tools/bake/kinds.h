#pragma once

#include "core/content.h"
#include "core/job.h"

namespace bake {

/// The jobs of every kind of source. Planning follows any change of content, so it must be quick;
/// the slow work belongs in the jobs, which may keep a reference to `content`.
std::vector<Job> plan_jobs(const Content& content);

} // namespace bake
