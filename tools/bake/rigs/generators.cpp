/*
 * Computes motions from a formula instead of written keys: spinning, bobbing, blinking, shaking,
 * following and rolling. Each verb reads its targets first and its span and options after, then
 * adds one signal to the motion of each target. Spin and roll add lasting signals, which hold
 * their final value after the span; the others add passing ones, which die away. A signal runs
 * when its motion is sampled, not when the line is read, so follow and roll keep a reference to
 * their leader and see what later lines add to it.
 */
#include "rigs/noise.h"
#include "rigs/verbs.h"

#include <algorithm>
#include <cmath>

namespace bake::rigs::verbs {

using rigging::Channel;

namespace {

constexpr double full_turn = 360;

/// The period is stretched a little, so that the last one ends with the span.
double whole_periods(const Span& span, double period) {
    // A span of 50 frames with a period of 12 holds 4.17 periods, rounded to 4 of 12.5 frames
    // each. A span shorter than half a period still gets one.
    return std::max(1.0, std::round(span.length() / period));
}

std::vector<Target> moving_targets(const Timeline& timeline, Line& line, std::string_view usual = "") {
    std::vector<Target> targets = timeline.targets_of(line, usual);
    // The verbs here add numbers that vary smoothly, while "show" picks an attachment, so there is
    // nothing to add them to.
    if (std::ranges::count(targets, Channel::show, &Target::channel) > 0)
        line.fail("\"show\" takes only keys");
    return targets;
}

Target leader_of(const Timeline& timeline, Line& line, std::string_view usual = "") {
    const std::vector<Target> leaders = moving_targets(timeline, line, usual);
    // Several channels pass only if the last is the first one's scale_y, as when "scale" names a
    // pair. The first then leads for both.
    if (leaders.size() > 1 && leaders.back() != Target{leaders.front().index, Channel::scale_y})
        line.fail("only one channel can lead");
    return leaders.front();
}

/// Before frame 0, a channel that ends as it starts is still in its last pass; any other stands still.
double looking_back(const Motion& leader, Channel channel, double length, double frame) {
    if (frame >= 0 && frame <= length)
        return leader.at(frame);
    const double gain = leader.at(length) - leader.at(0);
    // A whole turn looks the same as none, so an angle that gains 360 still counts as ending where
    // it starts.
    const double gap = channel == Channel::angle ? std::remainder(gain, full_turn) : gain;
    if (std::abs(gap) > 1e-4)
        return leader.at(std::clamp(frame, 0.0, length));
    // If an angle gains 360 over 40 frames, frame -5 falls in pass -1: the value at frame 35, 315,
    // less 360 gives -45, which runs on into 0 without a jump.
    const double passes = std::floor(frame / length);
    return leader.at(frame - passes * length) + passes * gain;
}

/// How the bones around a bone stretch and mirror it sideways. Of their keyed scale only the mirroring
/// counts, or a wheel would whirl as its vehicle turns round.
Signal stretch_around(Timeline& timeline, int bone) {
    const auto& bones = timeline.rig.data.bones;
    double stretch = 1;
    std::vector<const Motion*> scales;
    for (int parent = bones[bone].parent; parent >= 0; parent = bones[parent].parent) {
        const double area = bones[parent].basis.determinant();
        // The root of the area is the mean stretch of both axes, and the sign tells a mirrored
        // basis. A determinant of -4 gives -2.
        stretch *= std::copysign(std::sqrt(std::abs(area)), area);
        // The returned signal reads these motions later through their pointers, so they must not
        // move or go away while it is in use.
        scales.push_back(&timeline.motion({parent, Channel::scale_x}));
    }
    return [=](double frame) {
        double result = stretch;
        for (const Motion* scale : scales)
            result = scale->at(frame) < 0 ? -result : result;
        return result;
    };
}

} // namespace

void spin(Timeline& timeline, Line& line) {
    const auto targets = moving_targets(timeline, line, "angle");
    const Span span = timeline.span_of(line);
    double turns = line.optional_number().value_or(1);
    if (const auto every = line.option("every")) {
        if (*every == 0)
            line.fail("\"every\" cannot be 0");
        const double period = std::abs(*every);
        // A negative "every" turns the other way. One turn every 25 frames over 60 makes 2.4
        // turns, but 2 if the span is whole, so that the loop closes on a full turn.
        turns *=
            std::copysign(span.is_whole() ? whole_periods(span, period) : span.length() / period, *every);
    }
    for (const Target target : targets)
        timeline.motion(target).add_lasting(
            [=](double frame) { return turns * full_turn * span.progress(frame); });
}

void bob(Timeline& timeline, Line& line) {
    const auto targets = moving_targets(timeline, line);
    const Span span = timeline.span_of(line);
    const double reach = line.number("how far it bobs");
    // A period below 2 frames cannot be shown by whole frames, so 2 is the shortest asked for.
    // Without "every" the span holds a single wave.
    const double periods = whole_periods(span, std::max(2.0, line.positive("every").value_or(span.length())));
    // The fastest bob would be caught at its middle in every frame.
    const double phase = line.option("phase").value_or(span.length() / periods < 2.5 ? 0.25 : 0);
    const Signal wave = [=](double frame) {
        const double angle = 2 * pi * (periods * span.progress(frame) + phase);
        // With no phase, a whole number of waves starts and ends at zero by itself. Any other
        // phase starts off zero, so the span's weight has to blend it in and out. With a period of
        // 2 and a phase of 0.25, whole frames alternate between reach and -reach.
        return reach * std::sin(angle) * (phase == 0 ? 1 : span.weight(frame));
    };
    for (const Target target : targets)
        timeline.motion(target).add_passing(wave);
}

void blink(Timeline& timeline, Line& line) {
    // On a scale, a passing offset multiplies by one plus itself, so a shut lid keeps 0.08 of its
    // height.
    constexpr double closing = 2, opening = 3, shut = -0.92;
    // Frames count from the moment of shutting: a blink at 20 starts at 18, is shut at 20 and 21
    // and open again at 24. The clamp below leaves room for this, so in 100 frames the last blink
    // is at 96.
    constexpr rigging::Key lid[] = {{-closing, 0}, {0, shut}, {1, shut}, {1 + opening, 0}};

    const auto targets = moving_targets(timeline, line, "scale_y");
    const Span span = timeline.span_of(line);
    const auto every = line.positive("every");
    line.flag("at");
    std::vector<double> frames = line.numbers();
    for (double& frame : frames)
        frame += line.delay.value_or(0);
    // Repeats go on from the last written frame, or start half a period into the span. With 40
    // over 100 frames and none written, the blinks are at 20 and 60.
    if (every)
        for (double frame = frames.empty() ? span.from + *every / 2 : frames.back() + *every; frame < span.to;
             frame += *every)
            frames.push_back(frame);
    else if (frames.empty())
        line.fail("a blink needs frames, or \"every\"");

    // Eyes are open at both ends of an animation, whatever comes before or after it.
    for (double& frame : frames)
        if (frame <= span.whole)
            frame = std::max(closing, std::min(std::round(frame), span.whole - 1 - opening));
    for (const Target target : targets) {
        timeline.motion(target).add_passing([=](double frame) {
            // Blinks that overlap take the lower value and are not summed: two shut lids would add
            // up to -1.84 and turn the eye upside down.
            double squash = 0;
            for (const double at : frames)
                squash = std::min(squash, rigging::value_at(lid, frame - at));
            return squash;
        });
    }
}

void shake(Timeline& timeline, Line& line) {
    constexpr double usual_period = 2;
    const auto targets = moving_targets(timeline, line, "at");
    const Span span = timeline.span_of(line);
    const double reach = line.number("how far it shakes");
    // The first and last keys are at rest, so it takes at least 2 jolts to have one key between
    // them that moves.
    const int jolts = int(std::max(2.0, whole_periods(span, line.positive("every").value_or(usual_period))));
    const bool fades = line.flag("fade");
    for (const Target target : targets) {
        std::vector<rigging::Key> keys;
        for (int jolt = 0; jolt <= jolts; ++jolt) {
            const double progress = double(jolt) / jolts;
            const double chance = noise({target.index, int(target.channel), jolt});
            // Up and down in turn reads as a shake; sideways it may wander.
            const double swing =
                target.channel == Channel::x ? chance : (jolt % 2 ? 1 : -1) * (0.7 + 0.3 * chance);
            const double strength = jolt == 0 || jolt == jolts ? 0 : fades ? 1 - progress : 1;
            // Whole frames keep the peaks where the motion is sampled; a peak between two frames
            // would be cut off.
            keys.push_back({std::round(std::lerp(span.from, span.to, progress)), reach * strength * swing,
                            Ease::linear});
        }
        timeline.motion(target).add_passing([=](double frame) { return rigging::value_at(keys, frame); });
    }
}

void follow(Timeline& timeline, Line& line) {
    const auto targets = moving_targets(timeline, line);
    const Target source = leader_of(timeline, line);
    const Span span = timeline.span_of(line);
    const double gain = line.option("gain").value_or(1), lag = line.option("lag").value_or(0);
    const bool trails = line.flag("trail");
    const Motion& leader = timeline.motion(source);
    for (const Target target : targets) {
        timeline.depend(line, target, source);
        timeline.motion(target).add_passing([=, &leader](double frame) {
            // With a lag of 3, a gain of 0.5 and a leader resting at 0 that is at 8 on frame 7 and
            // 12 on frame 10, frame 10 gives 4. With "trail" it is measured from where the leader
            // is now, and gives -2.
            const double then = looking_back(leader, source.channel, span.whole, frame - lag);
            return gain * (then - (trails ? leader.at(frame) : leader.rest())) * span.weight(frame);
        });
    }
}

void roll(Timeline& timeline, Line& line) {
    const auto targets = moving_targets(timeline, line, "angle");
    const Target source = leader_of(timeline, line, "x");
    const Span span = timeline.span_of(line);
    const double radius = line.option("radius").value_or(0);
    if (radius == 0)
        line.fail("a wheel needs a \"radius\"");
    const Motion& leader = timeline.motion(source);
    for (const Target target : targets) {
        if (target.channel != Channel::angle || !rigging::is_bone_channel(source.channel))
            line.fail("a bone's angle rolls, along another bone's x or y");
        timeline.depend(line, target, source);
        // The way is measured in the leader's surroundings and the turn in the wheel's, so both
        // stretches are needed to convert between them.
        const Signal road = stretch_around(timeline, source.index),
                     wheel = stretch_around(timeline, target.index);

        // Filled on first use, when all the lines that move the leader are known.
        std::vector<rigging::Key> turned;
        timeline.motion(target).add_lasting([=, &leader](double frame) mutable {
            if (turned.empty()) {
                // This key also keeps the table from being empty, so that it is filled once even
                // if the span has no frames.
                turned.push_back({span.from, 0});
                for (double now = span.from; now < span.to; ++now) {
                    const double next = std::min(now + 1, span.to);
                    // The turn depends on the path so far, as the stretches may change on the way,
                    // so it is summed frame by frame. Moving 10 with a radius of 20 and equal
                    // stretches adds -28.65 degrees.
                    const double way = (leader.at(next) - leader.at(now)) * road(next) / wheel(next);
                    turned.push_back({next, turned.back().value - way / radius * 180 / pi, Ease::linear});
                }
            }
            return rigging::value_at(turned, frame);
        });
    }
}

} // namespace bake::rigs::verbs
