/*
 * Makes the copies of a scatter fly, either all at once in bursts or one after another in a
 * stream. Both verbs read a Fling from the line, list the launches of each copy as Flights, and
 * pass them to fly, which hooks them onto the copy's channels. The variety comes from noise over
 * the seed, copy, launch number and trait, so the same line bakes to the same motion.
 */
#include "rigs/noise.h"
#include "rigs/verbs.h"

#include <fmt/format.h>

#include <algorithm>
#include <cmath>

namespace bake::rigs::verbs {

using rigging::Channel;

namespace {

/// How the copies of a scatter fly.
struct Fling {
    double life, toward, spread, reach, fall, spin, grow, width;
    int seed;

    explicit Fling(Line& line)
        : life(line.positive("for").value_or(20)), toward(line.option("toward").value_or(90)),
          spread(line.option("spread").value_or(120)), reach(line.option("reach").value_or(100)),
          fall(line.option("fall").value_or(0)), spin(line.option("spin").value_or(0.5)),
          grow(line.option("grow").value_or(1)), width(line.option("width").value_or(0)),
          seed(int(line.option("seed").value_or(0))) {}
};

/// One copy's way from its launch until it has faded.
struct Flight {
    Fling fling;
    double start;
    double lane; ///< From -1 to 1 across the spread, so that few copies still fan out evenly.
    int copy, number;

    double chance(int trait) const { return noise({fling.seed, copy, number, trait}); }

    double value(Channel channel, double progress) const {
        constexpr rigging::Key opacity[] = {{0, 1}, {0.6, 1}, {1, 0, Ease::linear}};
        constexpr rigging::Key swelling[] = {{0, 0.4}, {0.2, 1, Ease::out}};
        // What falls is thrown, and keeps its speed; what does not is blown, and slows down.
        const double share = eased(fling.fall > 0 ? Ease::linear : Ease::out, progress);
        // The distance varies from 0.6 to 1 of the reach. With a spread of 120, a lane of -1 or 1
        // lies 60 degrees to either side of `toward`.
        const Vec2 way =
            polar(fling.reach * (0.8 + 0.2 * chance(0)) * share, fling.toward + lane * fling.spread / 2);
        switch (channel) {
        case Channel::x: return way.x + fling.width / 2 * chance(1);
        // Grows with the square of the time, as under gravity: a fall of 80 has come 20 down at
        // half the flight.
        case Channel::y: return way.y + fling.fall * progress * progress;
        case Channel::angle: return 360 * fling.spin * chance(2) * progress;
        case Channel::fade: return rigging::value_at(opacity, progress);
        default:
            // Both scales end up here with the same chance, so a copy keeps its proportions. Sizes
            // vary from 0.75 to 1.25 before growth.
            return (1 + 0.25 * chance(3)) * std::lerp(1, fling.grow, progress) *
                   rigging::value_at(swelling, progress);
        }
    }
};

const std::vector<int>& copies_of(const Timeline& timeline, const Line& line, const std::string& name) {
    const auto found = timeline.rig.scatters.find(name);
    if (found == timeline.rig.scatters.end())
        line.fail(fmt::format("{} has no scatter \"{}\"", timeline.rig.name, name));
    return found->second;
}

void fly(Timeline& timeline, int bone, std::vector<Flight> flights) {
    std::ranges::sort(flights, {}, &Flight::start);
    for (Channel channel :
         {Channel::x, Channel::y, Channel::angle, Channel::scale_x, Channel::scale_y, Channel::fade}) {
        timeline.motion({bone, channel}).add_flight([=](double frame) -> std::optional<Moment> {
            // The first flight that starts after this frame; the one before it is the latest
            // launched. With starts at 0 and 30 and a life of 20, frame 35 is a quarter into the
            // second flight, while frame 25 is in none. A launch cuts short an earlier flight of
            // the same copy.
            const auto next = std::ranges::upper_bound(flights, frame, {}, &Flight::start);
            const double progress =
                next == flights.begin() ? 1 : (frame - next[-1].start) / next[-1].fling.life;
            if (progress >= 1)
                return std::nullopt;
            return Moment{next[-1].start, next[-1].value(channel, progress)};
        });
    }
}

// Splits the range from -1 to 1 into equal lanes. Four copies centre on -0.75, -0.25, 0.25 and
// 0.75, and a jitter from -1 to 1 moves each by at most 0.25, to the edge of its lane.
double lane_of(int copy, int count, double jitter) {
    return (2 * copy + 1 + jitter) / count - 1;
}

} // namespace

void burst(Timeline& timeline, Line& line) {
    const std::vector<std::string> names = split(line.word("the scatter"), ",");
    std::vector<double> starts = line.list("at");
    for (double& start : starts)
        start += line.delay.value_or(0);
    const Span span = timeline.span_of(line);
    if (const auto every = line.positive("every"))
        for (double start = span.from; start < span.to; start += *every)
            starts.push_back(std::round(start));
    if (starts.empty())
        line.fail("a burst needs \"at\" or \"every\"");
    const Fling fling(line);

    for (const std::string& name : names) {
        const std::vector<int>& bones = copies_of(timeline, line, name);
        for (int copy = 0; copy < std::ssize(bones); ++copy) {
            std::vector<Flight> flights;
            for (const double start : starts) {
                const double lane = lane_of(copy, int(bones.size()), noise({fling.seed, copy, int(start)}));
                // Numbered by its frame and not by its place in the list, so adding another launch
                // leaves the other flights as they were.
                flights.push_back({fling, start, lane, copy, int(start)});
            }
            fly(timeline, bones[copy], std::move(flights));
        }
    }
}

void stream(Timeline& timeline, Line& line) {
    const std::vector<std::string> names = split(line.word("the scatter"), ",");
    const Span span = timeline.span_of(line);
    Fling fling(line);
    // A life of 30 in a whole animation of 100 frames gives 3 rounds, and is stretched to 33.3 so
    // that they fill the loop exactly.
    const int rounds = int(std::max(1.0, std::round(span.length() / fling.life)));
    if (span.is_whole())
        fling.life = span.length() / rounds;

    for (const std::string& name : names) {
        const std::vector<int>& bones = copies_of(timeline, line, name);
        for (int copy = 0; copy < std::ssize(bones); ++copy) {
            std::vector<Flight> flights;
            // A stream through the whole animation is a loop: its last round is still in the air at frame 0.
            for (int round = span.is_whole() ? -1 : 0; round <= rounds; ++round) {
                // Copies launch evenly spaced through the round. The small addition keeps a
                // product just short of a whole frame from dropping to the frame before.
                const double start =
                    span.from + std::floor((round + double(copy) / bones.size()) * fling.life + 1e-6);
                // Wraps round the loop: of 3 rounds, -1 repeats the flight of round 2 and 3 that
                // of round 0, so the last frame matches the first.
                const int number = span.is_whole() ? (round + rounds) % rounds : round;
                if (start < span.to || span.is_whole())
                    flights.push_back({fling, start, noise({fling.seed, copy, number}), copy, number});
            }
            fly(timeline, bones[copy], std::move(flights));
        }
    }
}

} // namespace bake::rigs::verbs
