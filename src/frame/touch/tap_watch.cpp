/*
 * Takes the stored press out before judging the distance, so a second release answers nothing.
 */
#include "frame/touch/tap_watch.h"

#include "platform/math/numbers.h"

#include <utility>

std::optional<Vec2> TapWatch::release(Vec2 at) {
    const std::optional<Vec2> from = std::exchange(pressed_at, {});
    return from && is_below(distance(*from, at), travel) ? from : std::nullopt;
}
