/*
 * Bends a time in 0..1 into the share of a move. `eased` settles both ends before it picks a
 * shape, so the formulas serve only times strictly between 0 and 1.
 */
#include "platform/math/ease.h"

#include "platform/math/numbers.h"

namespace {

/// A fall and three ever smaller hops, each a parabola that touches 1.
double bounced(double time) {
    struct Hop {
        double end, middle, peak;
    };
    // Each peak is 1 less the square of half the hop's width, so neighbours meet at 1: at 2 the
    // second hop gives 0.75 + 0.5 * 0.5.
    constexpr Hop hops[] = {{1, 0, 0}, {2, 1.5, 0.75}, {2.5, 2.25, 0.9375}, {2.75, 2.625, 0.984375}};
    const double at = time * 2.75;
    for (const Hop& hop : hops)
        if (at < hop.end)
            return hop.peak + (at - hop.middle) * (at - hop.middle);
    return 1;
}

} // namespace

double eased(Ease ease, double time) {
    if (time <= 0)
        return 0;
    if (time >= 1)
        return 1;
    const double left = 1 - time;
    switch (ease) {
    case Ease::smooth: return time * time * (3 - 2 * time);
    case Ease::linear: return time;
    case Ease::in: return time * time;
    case Ease::out: return 1 - left * left;
    // Overshoots before it settles: at time 0.5 it gives 1.0875.
    case Ease::back: return 1 - left * left * (2.7 * left - 1.7);
    case Ease::bounce: return bounced(time);
    case Ease::spring: return 1 - left * left * left * std::cos(time * 4.5 * pi);
    // Holds still until time 1, which has returned 1 above.
    case Ease::step: return 0;
    }
    return time;
}
