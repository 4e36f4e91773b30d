/*
 * Turns the text of an .anim file into animations whose lines are ready to be obeyed. The parser
 * cuts the text into lines of words and gathers them under the animation or clip that is open, and
 * a "use" line is replaced by copies of the clip's lines. A Line is used up as it is read: its
 * methods remove the words they recognise, so that finish() can reject what remains. Order matters
 * in the file, since a rig must be named above its animations and a clip must stand above its
 * uses.
 */
#include "rigs/anim_file.h"

#include <algorithm>
#include <charconv>
#include <cmath>
#include <fmt/format.h>
#include <map>

namespace bake::rigs {

// Runs of separators count as one, so "1,,2" gives "1" and "2". Once no separator is left, `end`
// is npos: substr then takes the rest, and the next search ends the loop.
std::vector<std::string> split(std::string_view text, std::string_view separators) {
    std::vector<std::string> parts;
    for (size_t start = text.find_first_not_of(separators); start != text.npos;) {
        const size_t end = text.find_first_of(separators, start);
        parts.emplace_back(text.substr(start, end - start));
        start = text.find_first_not_of(separators, end);
    }
    return parts;
}

// The leading plus is dropped because std::from_chars does not accept one. The number must fill
// the whole text, so "3px" is refused, as are an empty text, "inf" and "nan".
std::optional<double> parse_number(std::string_view text) {
    if (text.starts_with('+'))
        text.remove_prefix(1);
    double value = 0;
    const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), value);
    if (error != std::errc{} || end != text.data() + text.size() || !std::isfinite(value))
        return std::nullopt;
    return value;
}

Line::Line(Place place, std::vector<std::string> words) : place(std::move(place)), words(std::move(words)) {}

void Line::fail(const std::string& reason) const {
    throw Error(place, reason);
}

std::string Line::word(std::string_view what) {
    if (words.empty())
        fail(fmt::format("{} is missing", what));
    std::string first = std::move(words.front());
    words.erase(words.begin());
    return first;
}

double Line::to_number(std::string_view text) const {
    const auto value = parse_number(text);
    if (!value)
        fail(fmt::format("\"{}\" is not a number", text));
    return *value;
}

std::optional<double> Line::optional_number() {
    if (words.empty() || !parse_number(peek()))
        return std::nullopt;
    return number("a number");
}

// The first part of a word decides whether it belongs to the list: "x,3" ends the list and stays
// in the line, while "3,x" is taken for numbers and fails at the "x". Erasing a word moves the
// next one to `index`, which is why the index never advances.
std::vector<double> Line::numbers_at(size_t index) {
    std::vector<double> values;
    while (index < words.size()) {
        const auto parts = split(words[index], ",");
        if (parts.empty() || !parse_number(parts.front()))
            break;
        for (const auto& part : parts)
            values.push_back(to_number(part));
        words.erase(words.begin() + index);
    }
    return values;
}

std::vector<double> Line::numbers() {
    return numbers_at(0);
}

// Removes every copy of the word, so a repeated flag does no harm.
bool Line::flag(std::string_view name) {
    return std::erase(words, name) > 0;
}

// An empty result means that the name is absent, since a name without numbers fails. Just its
// first occurrence is taken, which leaves a repeated one for finish() to reject.
std::vector<double> Line::list(std::string_view name) {
    const size_t index = std::ranges::find(words, name) - words.begin();
    if (index == words.size())
        return {};
    // With the name gone, `index` is where its first number stands.
    words.erase(words.begin() + index);
    auto values = numbers_at(index);
    if (values.empty())
        fail(fmt::format("\"{}\" needs a number", name));
    return values;
}

std::optional<double> Line::option(std::string_view name) {
    const auto values = list(name);
    if (values.size() > 1)
        fail(fmt::format("\"{}\" takes one number", name));
    return values.empty() ? std::nullopt : std::optional(values.front());
}

// An absent option passes through as nullopt and is not an error.
std::optional<double> Line::positive(std::string_view name) {
    const auto value = option(name);
    if (value && *value <= 0)
        fail(fmt::format("\"{}\" must be above 0", name));
    return value;
}

void Line::finish() const {
    if (!words.empty())
        fail(fmt::format("\"{}\" is not understood here", words.front()));
}

namespace {

constexpr double longest_animation = 10000;

using Clips = std::map<std::string, std::vector<Line>>;

/// A comment starts at a word that begins with '#', which leaves "10:#ff0000" alone.
std::vector<std::string> words_of(std::string_view text) {
    auto words = split(text, " \t\r");
    words.erase(std::ranges::find_if(words, [](auto& word) { return word.starts_with('#'); }), words.end());
    return words;
}

// Appends a copy of each clip for each delay, clip by clip: "a,b at 0,10" gives a at 0, a at 10, b
// at 0, then b at 10. A clip's own "use" lines were already replaced when it was read, so no
// recursion is needed here.
void use_clips(Line& line, const Clips& clips, std::vector<Line>& lines) {
    const auto names = split(line.word("the clip's name"), ",");
    std::vector<std::optional<double>> delays;
    for (double frame : line.list("at"))
        delays.push_back(frame);
    // One empty delay makes the loop below run once and leaves the lines' own delays as they are.
    if (delays.empty())
        delays.push_back(std::nullopt);
    const auto from = line.option("from"), to = line.option("to");
    line.finish();

    for (const auto& name : names) {
        const auto clip = clips.find(name);
        if (clip == clips.end())
            line.fail(fmt::format("there is no clip \"{}\" above this line", name));
        // Beyond being endless in meaning, this would append to the vector that is being looped
        // over and invalidate its iterators.
        if (&clip->second == &lines)
            line.fail(fmt::format("the clip \"{}\" uses itself", name));
        for (const auto delay : delays) {
            for (Line copy : clip->second) {
                // Nested delays add up: a line delayed by 5 in a clip that is used at 10 starts
                // out with 15. For "from" and "to" the innermost value wins, and the outer one
                // fills in where none is set.
                if (delay)
                    copy.delay = copy.delay.value_or(0) + *delay;
                copy.default_from = copy.default_from ? copy.default_from : from;
                copy.default_to = copy.default_to ? copy.default_to : to;
                lines.push_back(std::move(copy));
            }
        }
    }
}

AnimationSource read_heading(Line& line, const std::string& rig) {
    if (rig.empty())
        line.fail("an animation needs a \"rig\" line above it");
    // Braces evaluate their items from left to right, so the heading keeps a copy of the line
    // before the name and the length are taken from it, in that order.
    AnimationSource source{line, rig, line.word("the animation's name"), line.number("its length")};
    if (source.length < 1 || source.length > longest_animation || source.length != std::floor(source.length))
        line.fail(fmt::format("the length must be a whole number from 1 to {}", longest_animation));
    // flag() removes "after" itself, which leaves the earlier animation's name as the next word.
    if (line.flag("after"))
        source.after = line.word("the name of an earlier animation");
    line.finish();
    return source;
}

} // namespace

std::vector<AnimationSource> parse_anim_file(const std::string& file, std::string_view text) {
    std::vector<AnimationSource> animations;
    Clips clips;
    std::string rig;
    // Where plain lines go. It may point into `animations`, whose elements move as it grows, so it
    // is set anew with every animation added. Clips stay put in their map.
    std::vector<Line>* open = nullptr;

    for (int number = 1; !text.empty(); ++number) {
        // Counts the newline in when there is one: "ab\ncd" gives 3, then "cd" gives 2, the whole
        // rest.
        const size_t end = std::min(text.find('\n'), text.size() - 1) + 1;
        Line line({file, number}, words_of(text.substr(0, text.find('\n'))));
        text.remove_prefix(end);
        if (line.empty())
            continue;

        // A copy, because taking the word from the line would destroy what peek() refers to. Other
        // first words stay in the line for whoever obeys it.
        const std::string verb = line.peek();
        if (verb == "rig" || verb == "clip" || verb == "animation" || verb == "use")
            line.word(verb);
        if (verb == "rig") {
            rig = line.word("the rig's name");
            std::erase(rig, '"');
            // Lines after a new rig need a new animation or clip to belong to.
            open = nullptr;
            line.finish();
        } else if (verb == "clip") {
            // A clip defined again starts empty. Earlier uses keep their lines, which are copies.
            open = &(clips[line.word("the clip's name")] = {});
            line.finish();
        } else if (verb == "animation") {
            open = &animations.emplace_back(read_heading(line, rig)).lines;
        } else if (!open) {
            line.fail("this line belongs to no animation or clip");
        } else if (verb == "use") {
            use_clips(line, clips, *open);
        } else {
            open->push_back(std::move(line));
        }
    }
    return animations;
}

} // namespace bake::rigs
