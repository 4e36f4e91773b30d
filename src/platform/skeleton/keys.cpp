/*
 * Finds a keyed value by binary search and eases between the keys on either side.
 */
#include "platform/skeleton/keys.h"

#include <algorithm>

namespace rigging {

double value_at(std::span<const Key> keys, double frame) {
    const auto next = std::ranges::upper_bound(keys, frame, {}, &Key::frame);
    if (next == keys.begin())
        return next->value;
    const Key& last = next[-1];
    if (next == keys.end())
        return last.value;
    // `next` lies strictly after `frame` and `last` does not, so the divisor is above zero.
    const double progress = (frame - last.frame) / (next->frame - last.frame);
    return last.value + (next->value - last.value) * eased(next->ease, progress);
}

} // namespace rigging
