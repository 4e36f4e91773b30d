/*
 * Collects what the lines of an animation do to a rig and turns it into a rigging::Animation of
 * fixed length. Names become targets, each an index with a channel, and their motions are created
 * on first use. Showings, reorderings and events are sorted by frame only on output. A start state
 * seeds the timeline and end_state gives back the same kind of state, so another timeline can
 * continue from it.
 */
#include "rigs/timeline.h"

#include <fmt/format.h>

#include <algorithm>
#include <numeric>
#include <utility>

namespace bake::rigs {

using rigging::Channel;

namespace {

// Channels that belong to bones alone. The names "show", "alpha" and "tint" are handled in
// add_targets, since they can involve slots.
const std::map<std::string_view, std::vector<Channel>> bone_channels{
    {"x", {Channel::x}},
    {"y", {Channel::y}},
    {"at", {Channel::x, Channel::y}},
    {"angle", {Channel::angle}},
    {"scale", {Channel::scale_x, Channel::scale_y}},
    {"scale_x", {Channel::scale_x}},
    {"scale_y", {Channel::scale_y}},
};

std::vector<int> rest_order(const Rig& rig) {
    std::vector<int> order(rig.data.slots.size());
    std::iota(order.begin(), order.end(), 0);
    return order;
}

} // namespace

Timeline::Timeline(const Rig& rig, int length, const EndState& start)
    : rig(rig), length(length), start(start) {
    for (const auto& [target, residue] : start.channels)
        motion(target).carry(residue);
    for (const auto& [slot, showing] : start.shown)
        showings[slot];
}

Motion& Timeline::motion(Target target) {
    const double rest = rig.data.rest_value(target.index, target.channel);
    // The rest value is used only when the motion is new; later calls return the existing one.
    return motions.try_emplace(target, target.channel, rest).first->second;
}

void Timeline::release_played(const Inclusion& inclusion, double frame) {
    const auto holds = [&](Target target) {
        const SkeletonData& inner = inclusion.rig->data;
        const bool of_bone = rigging::is_bone_channel(target.channel);
        // Turns an index in the outer rig into one in the included rig. With first_bone 5 and 3
        // inner bones, only bones 5 to 7 belong to it.
        const int index = target.index - (of_bone ? inclusion.first_bone : inclusion.first_slot);
        return index >= 0 && index < (of_bone ? std::ssize(inner.bones) : std::ssize(inner.slots));
    };
    for (const auto& [target, residue] : start.channels)
        if (holds(target))
            motion(target).release_played(frame);
    for (const auto& [slot, showing] : start.shown)
        if (showing.looped && holds({slot, Channel::show}))
            showings[slot].insert(showings[slot].begin(), {frame, rig.data.slots[slot].shown, true});
}

// Follows the links through any number of steps, and a target counts as depending on itself. The
// recursion ends because depend refuses links that would close a circle.
bool Timeline::depends_on(Target follower, Target leader) const {
    const auto [first, last] = leaders.equal_range(follower);
    return follower == leader ||
           std::any_of(first, last, [&](const auto& link) { return depends_on(link.second, leader); });
}

void Timeline::depend(const Line& line, Target follower, Target leader) {
    // Asked the other way round on purpose. If a follows b and b follows c, then letting c follow
    // a fails, because a already depends on c.
    if (depends_on(leader, follower))
        line.fail("this makes a channel follow itself");
    leaders.emplace(follower, leader);
}

Span Timeline::span_of(Line& line) const {
    const double delay = line.delay.value_or(0);
    const auto from = line.option("from"), to = line.option("to");
    // The delay shifts only times written on the line: with a delay of 10, from 5 to 20 becomes 15
    // to 30. A default start is used as it stands, and without one the delay itself is the start.
    const Span span{from ? *from + delay : line.default_from.value_or(delay),
                    to ? *to + delay : line.default_to.value_or(length), double(length)};
    // The end may lie beyond the animation, but the start may not.
    if (span.from < 0 || span.from >= span.to || span.from >= length)
        line.fail(fmt::format("from {} to {} is no part of the {} frames", span.from, span.to, length));
    return span;
}

int Timeline::bone_named(const Line& line, std::string_view name) const {
    if (const auto bone = rig.data.find_bone(name))
        return *bone;
    // "root" stands for bone 0 even if no bone has that name.
    if (name != "root")
        line.fail(fmt::format("{} has no bone \"{}\"{}", rig.name, name,
                              rig.data.find_slot(name) ? ", only a slot of that name" : ""));
    return 0;
}

int Timeline::slot_named(const Line& line, std::string_view name) const {
    const auto slot = rig.data.find_slot(name);
    if (!slot)
        line.fail(fmt::format("{} has no slot \"{}\"", rig.name, name));
    // Relies on line.fail not returning, as the slot would be empty here.
    return *slot;
}

void Timeline::add_targets(const Line& line, const std::string& name, std::string_view channel,
                           std::vector<Target>& targets) const {
    // One name may be both a slot and a bone, so both are looked up before the channel decides
    // which is meant.
    const auto slot = rig.data.find_slot(name);
    const bool is_bone = rig.data.find_bone(name) || name == "root";
    if (const auto found = bone_channels.find(channel); found != bone_channels.end()) {
        for (Channel each : found->second)
            targets.push_back({bone_named(line, name), each});
    } else if (channel == "show") {
        targets.push_back({slot_named(line, name), Channel::show});
    } else if (channel != "alpha" && channel != "tint") {
        line.fail(channel.empty() ? fmt::format("\"{0}\" needs a channel, as in {0}.angle", name)
                                  : fmt::format("there is no channel \"{}\"", channel));
    } else if (!slot && !is_bone) {
        line.fail(fmt::format("{} has no bone or slot \"{}\"", rig.name, name));
    } else if (channel == "tint") {
        // A slot is tinted alone, while a bone passes the tint to the slots within it. If there
        // are none, nothing is added, and targets_of may then fail.
        for (int each : slot ? std::vector{*slot} : rig.slots_within(bone_named(line, name)))
            for (Channel part : {Channel::red, Channel::green, Channel::blue})
                targets.push_back({each, part});
    } else if (slot && (!is_bone || rig.data.slots[*slot].alpha != 1)) {
        // When a slot and a bone share the name, the slot is chosen only if its alpha at rest is
        // not 1; otherwise the bone's fade is animated.
        targets.push_back({*slot, Channel::alpha});
    } else {
        targets.push_back({bone_named(line, name), Channel::fade});
    }
}

std::vector<Target> Timeline::targets_of(Line& line, std::string_view usual) const {
    std::string list = line.word("the bone or slot");
    // A trailing comma means the list goes on in the next word, so spaces after commas are
    // allowed.
    while (list.ends_with(','))
        list += line.word("the next bone or slot");

    std::vector<Target> targets;
    // Names without a channel wait for the next one given: "arm,hand.angle" turns both, while in
    // "arm.x,hand" the hand is left over and takes the usual channel.
    std::vector<std::string> waiting;
    for (const std::string& item : split(list, ",")) {
        const size_t dot = item.rfind('.');
        waiting.push_back(item.substr(0, dot));
        if (dot != item.npos)
            for (const std::string& name : std::exchange(waiting, {}))
                add_targets(line, name, item.substr(dot + 1), targets);
    }
    for (const std::string& name : waiting)
        add_targets(line, name, usual, targets);
    if (targets.empty())
        line.fail(fmt::format("\"{}\" holds nothing to animate", list));
    return targets;
}

std::vector<Showing> Timeline::showings_of(int slot) const {
    std::vector<Showing> changes = showings.at(slot);
    std::ranges::stable_sort(changes, {}, &Showing::frame);
    // The state carried in from the start, or else the rest attachment, holds from frame 0 until
    // the first change.
    Showing first =
        start.shown.contains(slot) ? start.shown.at(slot) : Showing{0, rig.data.slots[slot].shown};
    first.frame = 0;

    std::vector<Showing> result{first};
    bool keyed = false;
    for (const Showing& change : changes) {
        // From the first change that is not a played one, the played ones that follow are ignored.
        keyed |= !change.played;
        if (change.frame > length || (keyed && change.played))
            continue;
        // Of several changes at one frame the last one counts, and a change at frame 0 replaces
        // the starting state.
        if (result.back().frame == change.frame)
            result.pop_back();
        result.push_back(change);
    }
    return result;
}

std::vector<rigging::OrderKey> Timeline::order_keys() const {
    std::vector<Reordering> changes = reorderings;
    std::ranges::stable_sort(changes, {}, &Reordering::frame);
    std::vector<rigging::OrderKey> keys{{0, start.order.empty() ? rest_order(rig) : start.order}};
    for (const Reordering& change : changes) {
        // Each change works on the order left by the one before, so the sorting by frame above has
        // to come first.
        std::vector<int> order = keys.back().slots;
        change.apply(order);
        if (keys.back().frame == change.frame)
            keys.back().slots = std::move(order);
        else if (change.frame <= length && order != keys.back().slots)
            keys.push_back({change.frame, std::move(order)});
    }
    // The rest order needs no key at the start. If no keys remain, end_state leaves its order
    // empty, which the next timeline reads as the rest order.
    if (keys.front().slots == rest_order(rig))
        keys.erase(keys.begin());
    return keys;
}

rigging::Animation Timeline::animation(std::string name) const {
    rigging::Animation animation{std::move(name), length, {}, order_keys(), events};
    std::ranges::stable_sort(animation.events, {}, &rigging::Event::frame);
    for (const auto& [target, motion] : motions)
        if (auto keys = motion.keys(length); !keys.empty())
            animation.tracks.push_back({target.index, target.channel, std::move(keys)});
    for (const auto& [slot, changes] : showings) {
        std::vector<rigging::Key> keys;
        for (const Showing& showing : showings_of(slot))
            if (keys.empty() || keys.back().value != showing.attachment)
                keys.push_back({showing.frame, double(showing.attachment), Ease::step});
        animation.tracks.push_back({slot, Channel::show, std::move(keys)});
    }
    return animation;
}

EndState Timeline::end_state() const {
    EndState end;
    // Includes motions that produced no keys, so their residue is carried on as well.
    for (const auto& [target, motion] : motions)
        end.channels[target] = motion.residue(length);
    for (const auto& [slot, changes] : showings)
        end.shown[slot] = showings_of(slot).back();
    if (const auto keys = order_keys(); !keys.empty())
        end.order = keys.back().slots;
    return end;
}

} // namespace bake::rigs
