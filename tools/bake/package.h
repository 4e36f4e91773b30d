#pragma once

#include "core/cache.h"
#include "core/content.h"

namespace bake {

/// Where a bake puts what it makes.
struct Destination {
    std::filesystem::path package;
    std::filesystem::path generated; ///< Gets assets/*.h, and the bake's own records.
};

/// Brings the package and the headers up to date, or throws and leaves both as they were.
/// Returns the labels of the jobs that had to run.
std::vector<std::string> bake_package(const Content& content, const Cache& cache, const Destination& to);

} // namespace bake
