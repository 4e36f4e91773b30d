#pragma once

#include "platform/skeleton/skeleton_data.h"
#include "rigs/key_fitting.h"

namespace bake::rigs {

/// The frames in which a line acts.
struct Span {
    double from = 0, to = 0;
    double whole = 0; ///< The animation's length.

    double length() const { return to - from; }
    bool is_whole() const { return from <= 0 && to >= whole; }
    /// 0 until `from`, 1 from `to` on.
    double progress(double frame) const;
    /// Rises from 0 just after `from` and falls back just after `to`, but not at the animation's own ends.
    double weight(double frame) const;
};

/// What an animation leaves on a channel for the one that comes `after` it. The parts are kept apart so
/// that a sway or a stride caught halfway gives way to the next one instead of adding to it.
struct Residue {
    double lasting = 0;
    double passing = 0;
    double played = 0;
    bool played_in_loop = false;
};

/// A channel's value in a flight that began at `start`.
struct Moment {
    double start = 0, value = 0;
};
using Flights = std::function<std::optional<Moment>(double frame)>;

/// All that one animation's lines ask of one channel of one bone or slot.
class Motion {
public:
    Motion(rigging::Channel channel, double rest);

    void carry(const Residue& residue) { carried = residue; }
    /// Keys as written. `delay` is given for those of a clip used "at" a frame.
    void add_keys(std::vector<rigging::Key> keys, std::optional<double> delay);
    /// An offset that stays when it stops changing, such as a wheel's turning.
    void add_lasting(Signal offset) { lasting.push_back(std::move(offset)); }
    /// An offset that only decorates, such as a bob. On a factor, it is a share of the value.
    void add_passing(Signal offset) { passing.push_back(std::move(offset)); }
    /// An offset from an included rig's animation. It takes over from those that began before it.
    void add_played(Signal offset, Span span, bool looped);
    /// While a scatter's copy flies, its latest flight alone decides the value, and leaves no residue.
    void add_flight(Flights flight) { flights.push_back(std::move(flight)); }
    /// Lets go of what a looped animation left here, because another begins at this frame.
    void release_played(double frame);

    double rest() const { return rest_value; }
    double at(double frame) const;
    Residue residue(double frame) const;

    /// Empty if the channel stays at rest.
    std::vector<rigging::Key> keys(int length) const;

private:
    struct KeyedLine {
        std::vector<rigging::Key> keys;
        double start;
    };
    struct Played {
        Signal offset;
        Span span;
        bool looped;
    };

    bool is_factor() const;
    bool is_level() const;
    double combine(const Residue& parts) const;
    double keyed_at(double frame) const;

    rigging::Channel channel;
    double rest_value;
    Residue carried;
    bool keyed_from_start = false;
    std::optional<double> released_at;
    std::vector<KeyedLine> keyed;
    std::vector<Signal> lasting, passing;
    std::vector<Played> played;
    std::vector<Flights> flights;
};

} // namespace bake::rigs
