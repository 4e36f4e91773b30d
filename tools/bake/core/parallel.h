#pragma once

#include <cstddef>
#include <functional>

namespace bake {

/// Calls `work` with 0 to count - 1 on BAKE_JOBS threads (default: one per core), which nested calls
/// share. Every call is made even if some throw; then one exception gives all the reasons, a line each.
void in_parallel(std::size_t count, const std::function<void(std::size_t)>& work);

} // namespace bake
