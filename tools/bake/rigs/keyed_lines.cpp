/*
 * Carries out the lines that state their frames outright: keys for channels and attachments,
 * changes of drawing order, and events. Each verb parses its whole line into plain lists first and
 * then hands them to the timeline. Values stay text until the target channel is known, since the
 * same word may be a number, a pair, a colour or an attachment. Malformed words stop the line
 * through its fail method.
 */
#include "rigs/verbs.h"

#include <fmt/format.h>

#include <algorithm>

namespace bake::rigs::verbs {

using rigging::Channel;

namespace {

std::optional<Ease> ease_named(std::string_view name) {
    constexpr std::pair<std::string_view, Ease> eases[] = {
        {"smooth", Ease::smooth}, {"linear", Ease::linear}, {"in", Ease::in},         {"out", Ease::out},
        {"back", Ease::back},     {"bounce", Ease::bounce}, {"spring", Ease::spring}, {"step", Ease::step}};
    for (const auto& [known, ease] : eases)
        if (known == name)
            return ease;
    return std::nullopt;
}

// The value stays as written because one key may serve several channels, each of which reads it in
// its own way.
struct WrittenKey {
    double frame;
    std::string value;
    Ease ease = Ease::smooth;
};

std::vector<WrittenKey> read_keys(Line& line) {
    std::vector<WrittenKey> keys;
    do {
        const std::string word = line.word("a key, as in 10:25,");
        const size_t colon = word.find(':');
        const auto ease = ease_named(word);
        // An ease belongs to the key before it: in "0:0 10:25 out" the second key gets it. As the
        // first word it has no key to belong to, and fails below for want of a colon.
        if (ease && !keys.empty()) {
            keys.back().ease = *ease;
            continue;
        }
        if (colon == word.npos)
            line.fail(fmt::format("\"{}\" is neither a key, as in 10:25, nor an ease after one", word));
        const double frame = line.to_number(word.substr(0, colon));
        // Two keys may share a frame, which makes a jump; going back fails, and so does a first
        // key before 0.
        if (frame < (keys.empty() ? 0 : keys.back().frame))
            line.fail(fmt::format("the key \"{}\" is out of order", word));
        keys.push_back({frame, word.substr(colon + 1)});
    } while (!line.empty());
    return keys;
}

double colour_part(const Line& line, const std::string& colour, int part) {
    const bool is_hex =
        colour.starts_with('#') && colour.find_first_not_of("0123456789abcdefABCDEF", 1) == colour.npos;
    if (!is_hex || (colour.size() != 4 && colour.size() != 7))
        line.fail(fmt::format("\"{}\" is not a colour, as in #ff8800", colour));
    const size_t digits = colour.size() / 3;
    // One digit counts up to 15 and two up to 255, so both forms reach 1. In "#ff8800" the green
    // part is 88, or 136 of 255, about 0.53.
    return std::stoi(colour.substr(1 + part * digits, digits), nullptr, 16) / (digits == 1 ? 15.0 : 255.0);
}

/// A pair, as in "40,-8", serves the two channels of "at" or "scale".
double value_for(const Line& line, const std::string& text, Channel channel, bool is_paired) {
    if (channel >= Channel::red)
        return colour_part(line, text, int(channel) - int(Channel::red));
    const auto parts = split(text, ",");
    // From "40,-8" the x channel takes 40 and y takes -8.
    if (is_paired && parts.size() == 2)
        return line.to_number(parts[channel == Channel::y || channel == Channel::scale_y]);
    // A place needs both numbers, while a single one for "scale" goes on to the last line and
    // serves both axes.
    if (is_paired && channel <= Channel::y)
        line.fail(fmt::format("\"{}\" is not a pair, as in 40,-8", text));
    return line.to_number(text);
}

int attachment_named(const Line& line, const rigging::Slot& slot, const std::string& name) {
    const auto attachment = slot.find_attachment(name);
    if (!attachment && name != "none")
        line.fail(fmt::format("the slot \"{}\" has no attachment \"{}\"", slot.name, name));
    // "none" hides the slot, unless the slot has an attachment of that very name.
    return attachment.value_or(rigging::no_attachment);
}

std::vector<double> frames_of(const Timeline& timeline, Line& line) {
    std::vector<double> frames = line.numbers();
    if (frames.empty())
        line.fail("the frame is missing");
    for (double& frame : frames) {
        // The delay is added before the check, so it is the frame where the key lands that must
        // lie inside the animation.
        frame += line.delay.value_or(0);
        if (frame < 0 || frame > timeline.length)
            line.fail(fmt::format("frame {} is outside the {} frames", frame, timeline.length));
    }
    return frames;
}

/// A slot stands for itself, and a bone for all the slots inside it.
std::vector<int> slots_of(const Timeline& timeline, Line& line) {
    const Rig& rig = timeline.rig;
    std::vector<int> slots;
    for (const std::string& name : split(line.word("the slot"), ",")) {
        const auto bone = rig.data.find_bone(name);
        for (int slot : bone ? rig.slots_within(*bone) : std::vector<int>{})
            slots.push_back(slot);
        // A name borne by both a bone and a slot brings in both. A name that is neither also goes
        // this way.
        if (!bone || rig.data.find_slot(name))
            slots.push_back(timeline.slot_named(line, name));
    }
    return slots;
}

} // namespace

void keys(Timeline& timeline, Line& line) {
    // This must look at the word before targets_of reads it.
    const bool is_paired = line.peek().ends_with(".at") || line.peek().ends_with(".scale");
    const std::vector<Target> targets = timeline.targets_of(line);
    const std::vector<WrittenKey> written = read_keys(line);
    for (const Target target : targets) {
        std::vector<rigging::Key> keys;
        for (const auto& [frame, value, ease] : written) {
            // Attachments switch at once, so the ease is not used. The delay is added here because
            // these keys do not pass through add_keys, which does it for the others.
            if (target.channel == Channel::show)
                timeline.show(target.index,
                              {frame + line.delay.value_or(0),
                               attachment_named(line, timeline.rig.data.slots[target.index], value)});
            else
                keys.push_back({frame, value_for(line, value, target.channel, is_paired), ease});
        }
        // The list stays empty for "show", and add_keys needs a first key.
        if (!keys.empty())
            timeline.motion(target).add_keys(std::move(keys), line.delay);
    }
}

void order(Timeline& timeline, Line& line) {
    const std::vector<double> frames = frames_of(timeline, line);
    std::vector<int> moved = slots_of(timeline, line);
    const std::string side = line.word("\"before\" or \"after\"");
    if (side != "before" && side != "after")
        line.fail(fmt::format("\"{}\" is neither \"before\" nor \"after\"", side));
    std::vector<int> anchors = slots_of(timeline, line);

    // Where one group holds the other, it is the inner one that is meant to stand apart.
    const auto among = [](const std::vector<int>& slots) {
        return [slots](int slot) { return std::ranges::count(slots, slot) > 0; };
    };
    // If slots 1 to 4 are to go before slot 3, the larger group gives up slot 3 and 1, 2 and 4
    // move. Otherwise the anchors give up what they share with the moved.
    if (moved.size() > anchors.size())
        std::erase_if(moved, among(anchors));
    std::erase_if(anchors, among(moved));
    if (moved.empty() || anchors.empty())
        line.fail("there is nothing here to put in order");

    // The lists are captured by value, because the timeline gets this function to keep and the
    // locals end with this call.
    const auto move = [is_moved = among(moved), is_anchor = among(anchors), side](std::vector<int>& order) {
        const auto place = side == "before" ? std::ranges::find_if(order, is_anchor)
                                            : std::find_if(order.rbegin(), order.rend(), is_anchor).base();
        // Moved slots gather on both sides of the place and keep their order among themselves. To
        // put A and E before C in A B C D E, the first step gives B A and the second E C D, so the
        // result is B A E C D.
        std::stable_partition(order.begin(), place, std::not_fn(is_moved));
        std::stable_partition(place, order.end(), is_moved);
    };
    for (const double frame : frames)
        timeline.reorder({frame, move});
}

void event(Timeline& timeline, Line& line) {
    const std::vector<double> frames = frames_of(timeline, line);
    const std::string name = line.word("the event's name");
    for (const double frame : frames)
        timeline.add_event(frame, name);
}

} // namespace bake::rigs::verbs
