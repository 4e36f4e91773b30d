/*
 * Plays an animation of included rigs within an animation of the rig that holds them. The line
 * becomes a Playback, which maps our frames to the inner animation's, and play_on applies it to
 * the inner tracks, with their targets shifted to the inclusion's bones and slots. Turning angles
 * become lasting offsets, other motion becomes played offsets, and attachments and draw order are
 * written frame by frame. The offsets refer to the inner animation's keys instead of copying them,
 * so the included rig must outlive the motions.
 */
#include "rigs/verbs.h"

#include <fmt/format.h>

#include <algorithm>
#include <cmath>
#include <utility>

namespace bake::rigs::verbs {

using rigging::Channel;

namespace {

/// Which frame of an included rig's animation shows at each frame of ours.
struct Playback {
    Span span;
    double length; ///< Of the included animation.
    double speed;
    bool once;
    double skip;

    /// Frames since the start of the first pass, not yet wrapped.
    double travelled(double frame) const {
        // Before the span, this stays at its starting value. Played once at speed -1, an animation
        // of 20 frames starts from 20 and has come to 15 five frames later; the clamp then holds
        // it at 0.
        const double run = skip + (std::max(frame, span.from) - span.from) * speed;
        return once ? std::clamp(speed < 0 ? length + run : run, 0.0, length) : run;
    }
    // Decides which pass owns the seam between two. Going forward with a length of 20, a run of 40
    // counts as 2 passes and shows inner frame 0, but at our animation's last frame it counts as 1
    // and shows frame 20, so that the pass is seen to finish. Backwards the nudge is reversed: a
    // run of 0 counts as pass -1 and shows frame 20. The nudge also absorbs rounding errors.
    double passes(double frame) const {
        constexpr double instant = 1e-9;
        const bool at_end = frame >= span.whole;
        return once ? 0
                    : std::floor(travelled(frame) / length + (at_end == (speed > 0) ? -instant : instant));
    }
    double inner(double frame) const { return travelled(frame) - passes(frame) * length; }

    /// The same, at the nearest speed that ends a pass with the span.
    Playback in_whole_passes() const {
        Playback fitted = *this;
        // A span of 50 frames holds 2.5 passes of 20, which rounds to 3, so a speed of 1 becomes
        // 60 / 50 = 1.2. At least one pass is kept, however short the span.
        const double count = std::max(1.0, std::round(span.length() * std::abs(speed) / length));
        fitted.speed = std::copysign(count * length / span.length(), speed);
        return fitted;
    }
    bool must_join() const { return !once && span.is_whole(); }

    /// Our whole frames in which it shows.
    std::vector<double> frames() const {
        std::vector<double> all;
        for (double frame = std::ceil(span.from); frame < span.to && frame <= span.whole; ++frame)
            all.push_back(frame);
        // The span's end is otherwise left out, because the callers put the resting state back at
        // that frame.
        if (span.to == span.whole)
            all.push_back(span.whole);
        return all;
    }
    bool ends_early() const { return span.to < span.whole; }
};

/// A wheel goes on from where each pass leaves it, and stays where it stops.
bool play_turning(Motion& motion, const rigging::Track& track, Playback playback) {
    constexpr double least_turn_once = 270, least_turn_looped = 10;
    const auto& keys = track.keys;
    // Net change over one pass. A swing that comes back to its first angle has none, and is left
    // to play_track.
    const double turn = rigging::value_at(keys, playback.length) - rigging::value_at(keys, 0);
    if (track.channel != Channel::angle ||
        std::abs(turn) < (playback.once ? least_turn_once : least_turn_looped))
        return false;
    // Fitted even where play_on found the change of speed too great, so that the loop ends on a
    // whole number of turns.
    if (playback.must_join())
        playback = playback.in_whole_passes();
    const auto angle = [=, &keys](double frame) {
        // Past the span the angle holds. Within it, keys from 0 to 360 over 20 frames give 180 + 1
        // * 360 = 540 after a run of 30.
        frame = std::min(frame, playback.span.to);
        return rigging::value_at(keys, playback.inner(frame)) + playback.passes(frame) * turn;
    };
    motion.add_lasting([=, first = angle(0)](double frame) { return angle(frame) - first; });
    return true;
}

void play_track(Motion& motion, const rigging::Track& track, const Playback& playback) {
    constexpr double longest_mend = 8;
    const auto offset = [=, &keys = track.keys, rest = motion.rest()](double frame) {
        return rigging::value_at(keys, playback.inner(frame)) - rest;
    };
    // A loop cut off in mid-pass is led back to its first pose.
    const Span& span = playback.span;
    // Fitting a fitted speed again yields the same number, so this exact comparison singles out
    // the loops that play_on left at their own speed.
    const bool is_cut = playback.must_join() && playback.speed != playback.in_whole_passes().speed;
    // The mend takes the last 8 frames, or the last half of an animation shorter than 16.
    const Span mend{span.whole - std::min(longest_mend, span.whole / 2), span.whole};
    motion.add_played(
        [=](double frame) {
            const double share = is_cut ? eased(Ease::smooth, mend.progress(frame)) : 0;
            return std::lerp(offset(frame), offset(0), share);
        },
        span, !playback.once);
}

void play_showings(Timeline& timeline, int slot, const rigging::Track& track, const Playback& playback) {
    std::optional<int> last;
    for (const double frame : playback.frames()) {
        const int shown = int(rigging::value_at(track.keys, playback.inner(frame)));
        // Writes a key when the attachment changes, and at the first frame, when `last` is still
        // empty.
        if (std::exchange(last, shown) != shown)
            timeline.show(slot, {frame, shown, true, !playback.once});
    }
    if (playback.ends_early())
        timeline.show(slot, {playback.span.to, timeline.rig.data.slots[slot].shown, true});
}

void play_order(Timeline& timeline, const Inclusion& inclusion, const rigging::Animation& animation,
                const Playback& playback) {
    const int first = inclusion.first_slot, count = int(inclusion.rig->data.slots.size());
    const auto arrange = [&](double frame, const std::vector<int>* inner) {
        timeline.reorder({frame, [=](std::vector<int>& order) {
                              int next = 0;
                              for (int& slot : order) {
                                  if (slot >= first && slot < first + count) {
                                      // The included slots trade places among the positions they
                                      // already hold, so slots of ours between them stay put. With
                                      // first 3, count 3 and an inner order of 2 0 1, the order 0
                                      // 3 4 9 5 becomes 0 5 3 9 4. A null `inner` gives the
                                      // resting order.
                                      slot = first + (inner ? (*inner)[next] : next);
                                      ++next;
                                  }
                              }
                          }});
    };
    for (const double frame : playback.frames())
        arrange(frame, animation.order_at(playback.inner(frame)));
    if (playback.ends_early())
        arrange(playback.span.to, nullptr);
}

void play_on(Timeline& timeline, const Inclusion& inclusion, const rigging::Animation& animation,
             Playback playback) {
    constexpr double most_stretch = 1.35;
    playback.length = animation.length;
    if (const Playback fitted = playback.in_whole_passes(); playback.must_join()) {
        // A pass of 20 in 50 frames is sped up 1.2 times and fits. A pass of 60 in 40 would need
        // 1.5, so it keeps its speed and play_track mends the cut.
        const double stretch = fitted.speed / playback.speed;
        if (std::max(stretch, 1 / stretch) <= most_stretch)
            playback = fitted;
    }

    timeline.release_played(inclusion, playback.span.from);
    for (const rigging::Track& track : animation.tracks) {
        const int index = track.target + (rigging::is_bone_channel(track.channel) ? inclusion.first_bone
                                                                                  : inclusion.first_slot);
        if (track.channel == Channel::show)
            play_showings(timeline, index, track, playback);
        else if (Motion& motion = timeline.motion({index, track.channel});
                 !play_turning(motion, track, playback))
            play_track(motion, track, playback);
    }
    if (!animation.orders.empty())
        play_order(timeline, inclusion, animation, playback);
}

} // namespace

void play(Timeline& timeline, Line& line) {
    const std::vector<std::string> names = split(line.word("the included rig"), ",");
    const std::string animation_name = line.word("the animation");
    const Playback playback{timeline.span_of(line), 0, line.option("speed").value_or(1), line.flag("once"),
                            line.option("skip").value_or(0)};
    // The stretch in play_on divides by the speed.
    if (playback.speed == 0)
        line.fail("\"speed\" cannot be 0");

    for (const std::string& name : names) {
        const auto found = timeline.rig.inclusions.find(name);
        if (found == timeline.rig.inclusions.end())
            line.fail(fmt::format("{} includes no rig as \"{}\"", timeline.rig.name, name));
        const Rig& inner = *found->second.rig;
        const auto animation = inner.data.find_animation(animation_name);
        if (!animation)
            line.fail(fmt::format("{} has no animation \"{}\"", inner.name, animation_name));
        play_on(timeline, found->second, inner.data.animations[*animation], playback);
    }
}

} // namespace bake::rigs::verbs
