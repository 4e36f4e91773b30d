/*
 * Reads the small notation of recipe lines. Words cuts a line into words and hands them out from
 * the front, or by name through option(). Each word then passes through number_of or sweep_of,
 * which split it at '*', '>' and '@' and leave the single numbers to single_number. The Unit given
 * by the caller decides which spellings are accepted and which range the result must lie in; what
 * does not fit is thrown as a Fault.
 */
#include "sound/words.h"

#include "sound/clip.h"

#include <fmt/core.h>

#include <algorithm>
#include <charconv>
#include <cmath>
#include <sstream>

namespace bake::sound {
namespace {

constexpr double frames_per_second = 30;
constexpr double shortest_duration = 0.001;
constexpr double longest_time = 300;

double single_number(std::string_view word, Unit unit) {
    // Key 69 is A4 at 440 Hz, and 12 keys double the frequency: "A5" is key 81 and gives 880.
    if (const auto key = key_of(word); key && unit == Unit::hertz)
        return 440 * std::exp2((*key - 69) / 12.0);
    std::string_view digits = word;
    const bool frames = (unit == Unit::moment || unit == Unit::duration) && digits.ends_with('f');
    // The bool counts as 0 or 1 characters, so only a present 'f' or '+' is cut off. The '+' has
    // to go because from_chars does not accept it.
    digits.remove_suffix(frames);
    digits.remove_prefix(digits.starts_with('+'));
    double value = 0;
    const auto [end, error] = std::from_chars(digits.begin(), digits.end(), value);
    // A rest such as the "x" of "12x" is refused. from_chars also reads "inf" and "nan", which the
    // last test keeps out.
    if (error != std::errc{} || end != digits.end() || !std::isfinite(value))
        throw Fault(fmt::format("\"{}\" is not a number", word));
    // "12f" is 12 / 30 = 0.4 seconds.
    return frames ? value / frames_per_second : value;
}

bool in_range(double value, Unit unit) {
    switch (unit) {
    case Unit::plain: return std::abs(value) <= 100;
    case Unit::amount:
    case Unit::hertz: return value > 0 && value <= 20'000;
    case Unit::part: return value >= 0 && value <= 1;
    case Unit::moment: return value >= 0 && value <= longest_time;
    case Unit::duration: return value >= shortest_duration && value <= longest_time;
    }
    return false;
}

} // namespace

std::vector<std::string> split(std::string_view text, char separator) {
    // There is always one part more than there are separators, and empty parts are kept: "a>>b"
    // gives "a", "" and "b". Callers can therefore use the first part without a check.
    std::vector<std::string> parts(1);
    for (char c : text)
        if (c == separator)
            parts.emplace_back();
        else
            parts.back() += c;
    return parts;
}

std::optional<int> key_of(std::string_view note) {
    if (note.size() < 2 || note.size() > 3 || note[0] < 'A' || note[0] > 'G' || note.back() < '0' ||
        note.back() > '8' || (note.size() == 3 && note[1] != '#' && note[1] != 'b'))
        return {};
    // Indexed from 'A', while octaves begin at C.
    constexpr int steps_from_c[] = {9, 11, 0, 2, 4, 5, 7};
    // "C4" is 12 * 5 + 0 = 60 and "Bb2" is 12 * 3 + 11 - 1 = 46. In a note of two characters,
    // note[1] is the octave digit and neither correction applies.
    return 12 * (note.back() - '0' + 1) + steps_from_c[note[0] - 'A'] + (note[1] == '#') - (note[1] == 'b');
}

double number_of(std::string_view word, Unit unit) {
    const std::vector<std::string> factors = split(word, '*');
    double value = single_number(factors.front(), unit);
    // Further factors are plain numbers: "12f*2" is 0.8 seconds, and "C4*2" is an octave above C4.
    // Only the product is checked for range, not each factor.
    for (std::size_t i = 1; i < factors.size(); ++i)
        value *= single_number(factors[i], Unit::plain);
    if (!in_range(value, unit))
        throw Fault(fmt::format("{} is out of range here", word));
    return value;
}

Sweep sweep_of(std::string_view word, Unit unit) {
    const std::vector<std::string> stops = split(word, '>');
    std::vector<Sweep::Point> points;
    for (const std::string& stop : stops) {
        const std::vector<std::string> halves = split(stop, '@');
        // The even place depends on the index alone: "200>900>300" gives 0, 0.5 and 1. In
        // "200@.6>900>300" the second point stays at 0.5 and is therefore refused.
        const double even = double(points.size()) / std::max(1.0, double(stops.size()) - 1);
        const double place = halves.size() > 1 ? number_of(halves[1], Unit::part) : even;
        // Places must strictly rise, since Sweep::at divides by the distance between neighbours.
        if (!points.empty() && place <= points.back().place)
            throw Fault(fmt::format("the points of {} are out of order", word));
        points.push_back({place, number_of(halves[0], unit)});
    }
    // Frequencies move by ratios, which works because number_of has made sure they are above 0.
    return {std::move(points), unit == Unit::hertz};
}

Words::Words(std::string_view line) {
    std::istringstream stream{std::string(line)};
    for (std::string word; stream >> word && !word.starts_with('#');)
        words.push_back(word);
}

bool Words::has(std::string_view word) const {
    return std::ranges::find(words, word) != words.end();
}

std::string Words::take() {
    if (empty())
        throw Fault(fmt::format("something must follow \"{}\"", last_taken));
    // Kept so that the next call can name the word after which something is lacking.
    last_taken = words.front();
    words.erase(words.begin());
    return last_taken;
}

bool Words::take_if(std::string_view word) {
    if (peek() != word)
        return false;
    take();
    return true;
}

std::optional<std::string> Words::option(std::string_view name) {
    const auto found = std::ranges::find(words, name);
    if (found == words.end())
        return {};
    if (found + 1 == words.end())
        throw Fault(fmt::format("something must follow \"{}\"", name));
    // Copied before the erase, which destroys it. With both words gone, the rest of the line can
    // still be taken in order, as if the option had not been there.
    std::string value = *(found + 1);
    words.erase(found, found + 2);
    return value;
}

std::optional<double> Words::option(std::string_view name, Unit unit) {
    const auto word = option(name);
    return word ? std::optional(number_of(*word, unit)) : std::nullopt;
}

} // namespace bake::sound
