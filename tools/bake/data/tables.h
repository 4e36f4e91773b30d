#pragma once

#include "core/content.h"
#include "core/job.h"

namespace bake {

/// Checks each `.json` file and copies it to tables/, with a constant for its path.
std::vector<Job> plan_tables(const Content& content);

} // namespace bake
