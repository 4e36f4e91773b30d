#pragma once

#include "core/content.h"
#include "core/job.h"

namespace bake {

/// Turns each `.curves` file into constants.
std::vector<Job> plan_curves(const Content& content);

} // namespace bake
