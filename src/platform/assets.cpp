/*
 * Evaluates authored curves by finding the keys around a position and easing between their values,
 * and picks channels by name.
 */
#include "platform/assets.h"

double CurveChannel::operator()(double position) const {
    if (keys.empty())
        return 0;
    if (position <= keys.front().at)
        return keys.front().value;
    for (std::size_t next = 1; next < keys.size(); ++next) {
        const CurveKey& from = keys[next - 1];
        const CurveKey& to = keys[next];
        // The first key ahead of `position` wins, so keys must be sorted by rising `at`.
        if (is_below(position, to.at))
            return mix(from.value, to.value, eased(to.ease, (position - from.at) / (to.at - from.at)));
    }
    return keys.back().value;
}

CurveChannel Curve::channel(std::string_view name) const {
    for (const CurveChannel& channel : channels)
        if (channel.name == name)
            return channel;
    return {};
}
