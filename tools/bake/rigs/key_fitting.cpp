/*
 * Turns a signal into a short list of eased keys. The signal is sampled on both sides of every
 * whole frame, then from each key the longest stretch that one ease can follow is taken, until the
 * end is reached. Keys that merely hold a value at either end are dropped.
 */
#include "rigs/key_fitting.h"

#include <cmath>

namespace bake::rigs {

using rigging::Key;

namespace {

constexpr double instant = 1e-7;

struct Samples {
    // Values just before and exactly at each frame. They differ only at a jump, where one key ends
    // on the first and the next starts from the second.
    std::vector<double> arriving, leaving;
    double tolerance;

    int last() const { return int(leaving.size()) - 1; }
    bool jumps_at(int frame) const { return std::abs(arriving[frame] - leaving[frame]) > tolerance; }

    /// No single key can reach past a jump or a turning point.
    int furthest_reach(int start) const {
        bool rose = false, fell = false;
        for (int frame = start + 1; frame <= last(); ++frame) {
            // For the values 0, 2, 4, 3 the fall at frame 3 follows a rise, so the reach from 0 is
            // frame 2.
            const double change = arriving[frame] - leaving[frame - 1];
            rose |= change > instant;
            fell |= change < -instant;
            if (rose && fell)
                return frame - 1;
            if (jumps_at(frame))
                return frame;
        }
        return last();
    }

    bool fits(int start, int end, Ease ease) const {
        const auto near = [&](int frame) {
            const double progress = eased(ease, double(frame - start) / (end - start));
            return std::abs(std::lerp(leaving[start], arriving[end], progress) - leaving[frame]) <= tolerance;
        };
        // The middle is where a wrong ease tends to show, so trying it first saves most of the
        // full checks.
        if (!near((start + end) / 2))
            return false;
        for (int frame = start + 1; frame < end; ++frame)
            if (!near(frame))
                return false;
        return true;
    }

    Key key_after(int start) const {
        // Longest first, and the simplest ease first. If nothing fits, the next frame becomes a
        // key, so the caller moves on by at least one frame.
        for (int end = furthest_reach(start); end > start + 1; --end)
            for (Ease ease : {Ease::linear, Ease::smooth, Ease::in, Ease::out})
                if (fits(start, end, ease))
                    return {double(end), arriving[end], ease};
        return {start + 1.0, arriving[start + 1], Ease::linear};
    }
};

} // namespace

std::vector<Key> fit_keys(const Signal& signal, int length, double tolerance) {
    Samples samples{.tolerance = tolerance};
    for (int frame = 0; frame <= length; ++frame) {
        samples.leaving.push_back(signal(frame));
        samples.arriving.push_back(signal(std::max(0.0, frame - instant)));
        // A steep slope also differs a little over an instant; making the two equal keeps that
        // from reading as a change.
        if (!samples.jumps_at(frame))
            samples.arriving.back() = samples.leaving.back();
    }

    std::vector<Key> keys{{0, samples.leaving[0], Ease::linear}};
    for (int frame = 0; frame < length;) {
        keys.push_back(samples.key_after(frame));
        frame = int(keys.back().frame);
        if (samples.jumps_at(frame))
            keys.push_back({double(frame), samples.leaving[frame], Ease::linear});
    }

    // A track holds its first and last values by itself.
    const auto same = [](const Key& a, const Key& b) { return std::abs(a.value - b.value) < instant; };
    if (keys.size() > 1 && same(keys.back(), keys[keys.size() - 2]))
        keys.pop_back();
    if (keys.size() > 1 && same(keys[0], keys[1]))
        keys.erase(keys.begin());
    return keys;
}

} // namespace bake::rigs
