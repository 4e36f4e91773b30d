#pragma once

#include "rigs/anim_file.h"
#include "rigs/motion.h"
#include "rigs/rig.h"

namespace bake::rigs {

/// One channel of one bone or slot.
struct Target {
    int index = 0;
    rigging::Channel channel{};

    auto operator<=>(const Target&) const = default;
};

/// A slot starts to show an attachment, or nothing.
struct Showing {
    double frame = 0;
    int attachment = 0;
    bool played = false; ///< By an included rig's animation, which gives way to keys.
    bool looped = false;
};

/// A change to the list of slots from back to front.
struct Reordering {
    double frame = 0;
    std::function<void(std::vector<int>& order)> apply;
};

/// How an animation leaves the rig.
struct EndState {
    std::map<Target, Residue> channels;
    std::map<int, Showing> shown;
    std::vector<int> order;
};

/// Gathers what the lines of one animation ask for, and turns it into keys.
class Timeline {
public:
    Timeline(const Rig& rig, int length, const EndState& start);
    Timeline(const Timeline&) = delete;

    const Rig& rig;
    const int length;

    /// References stay good as long as the timeline.
    Motion& motion(Target target);
    void show(int slot, Showing showing) { showings[slot].push_back(showing); }
    void reorder(Reordering reordering) { reorderings.push_back(std::move(reordering)); }
    void add_event(double frame, std::string name) { events.push_back({frame, std::move(name)}); }

    /// Lets go of what earlier looped animations of an included rig left behind.
    void release_played(const Inclusion& inclusion, double frame);
    /// Notes that one channel is worked out from another; fails if that closes a circle.
    void depend(const Line& line, Target follower, Target leader);

    /// Takes "from A" and "to B" from the line.
    Span span_of(Line& line) const;
    /// Takes a list such as "arm,leg.angle,body.y". Names with no channel after them get `usual`.
    std::vector<Target> targets_of(Line& line, std::string_view usual = "") const;
    int bone_named(const Line& line, std::string_view name) const;
    int slot_named(const Line& line, std::string_view name) const;

    rigging::Animation animation(std::string name) const;
    EndState end_state() const;

private:
    void add_targets(const Line& line, const std::string& name, std::string_view channel,
                     std::vector<Target>& targets) const;
    bool depends_on(Target follower, Target leader) const;
    std::vector<Showing> showings_of(int slot) const;
    std::vector<rigging::OrderKey> order_keys() const;

    EndState start;
    std::map<Target, Motion> motions;
    std::multimap<Target, Target> leaders;
    std::map<int, std::vector<Showing>> showings;
    std::vector<Reordering> reorderings;
    std::vector<rigging::Event> events;
};

} // namespace bake::rigs
