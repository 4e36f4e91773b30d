/*
 * Moves through a looping animation and collects the events on the way, with the same sums for
 * both directions.
 */
#include "platform/skeleton/playhead.h"

namespace rigging {

void Playhead::jump_to(double frame) {
    if (!playing || !std::isfinite(frame))
        return;
    position = frame == playing->length ? frame : wrap(frame, playing->length);
    pass_is_new = false;
}

Skeleton::Passed Playhead::advance(double speed) {
    Skeleton::Passed passed;
    if (!playing || speed == 0 || !std::isfinite(speed))
        return passed;
    const double length = playing->length;
    const bool back = speed < 0;

    // Distances are measured from the end at which this direction starts.
    const auto way_to = [&](double frame) { return back ? length - frame : frame; };
    const double from = at_least(way_to(position), length) ? 0 : way_to(position);
    const double to = from + std::abs(speed);
    // With length 10, frame 8 and speed 4, the pass ends and the position becomes 2, but events
    // from 0 to 2 are not passed yet; the next move in the same direction takes them.
    const bool hears_start = from == 0 || (pass_is_new && back == going_back);

    // Going back, events are put in front, which turns the list's order round.
    for (const Event& event : playing->events)
        if ((hears_start || is_above(way_to(event.frame), from)) && at_most(way_to(event.frame), to))
            passed.events.insert(back ? passed.events.begin() : passed.events.end(), event.name);

    passed.ended = at_least(to, length);
    const double reached = same(to, length) ? 0 : wrap(to, length);
    position = wrap(way_to(reached), length);
    pass_is_new = passed.ended;
    going_back = back;
    return passed;
}

} // namespace rigging
