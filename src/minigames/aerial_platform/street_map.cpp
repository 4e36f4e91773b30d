/*
 * Turns the street's text into a StreetMap and a StreetMap back into text of the same form. The
 * reader goes line by line and keeps at most one entry open, scenery or goal, which the `key :
 * value` lines after it fill in. The small parsers give an empty optional for input that does not
 * fit, and the field then stays as it was. The writer numbers entries by their index, so places in
 * the vectors survive a round trip.
 */
#include "minigames/aerial_platform/street_map.h"

#include "minigames/aerial_platform/street_text.h"

#include <charconv>
#include <cmath>
#include <fmt/format.h>
#include <optional>

namespace {

// Commas are cut from the end only, so `[5, 8],` loses its last one and keeps the one between the
// numbers.
std::string_view trimmed(std::string_view text) {
    const auto first = text.find_first_not_of(" \t\r");
    if (first == std::string_view::npos)
        return {};
    const auto last = text.find_last_not_of(" \t\r,");
    return text.substr(first, last - first + 1);
}

// The number must fill the whole trimmed text: `12,` gives 12, while `12px` and an empty text give
// nothing.
std::optional<double> number_in(std::string_view text) {
    text = trimmed(text);
    double value = 0;
    const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), value);
    if (error != std::errc{} || end != text.data() + text.size())
        return {};
    return value;
}

/// "name [12] = {" gives 12.
std::optional<std::size_t> entry_number(std::string_view line, std::string_view name) {
    if (!line.starts_with(name))
        return {};
    const auto open = line.find('['), close = line.find(']');
    if (open == std::string_view::npos || close == std::string_view::npos || close < open ||
        line.substr(close).find('{') == std::string_view::npos)
        return {};
    const std::optional<double> number = number_in(line.substr(open + 1, close - open - 1));
    // Only a whole number from 0 up can be an index, so `[2.5]` and `[-1]` open no entry.
    if (!number || *number < 0 || *number != std::floor(*number))
        return {};
    return std::size_t(*number);
}

/// "[x, y]"
std::optional<Vec2> point_in(std::string_view text) {
    text = trimmed(text);
    if (!text.starts_with('[') || !text.ends_with(']'))
        return {};
    text = text.substr(1, text.size() - 2);
    const auto comma = text.find(',');
    if (comma == std::string_view::npos)
        return {};
    const std::optional<double> x = number_in(text.substr(0, comma)), y = number_in(text.substr(comma + 1));
    if (!x || !y)
        return {};
    return Vec2{*x, *y};
}

// Asking for 5 in an empty vector makes six entries, the first five at their defaults. Growing may
// move the entries, so a reference from an earlier call on the same vector must not be used
// afterwards.
template <class Entry>
Entry& slot(std::vector<Entry>& entries, std::size_t number) {
    if (entries.size() <= number)
        entries.resize(number + 1);
    return entries[number];
}

// Within 0.005 of a whole number the decimals go: 12.004 gives `12`, 12.3 gives `12.30`. The
// integer cast also makes -0.001 come out as `0`, not `-0`.
std::string number_text(double value) {
    const double whole = std::round(value);
    if (std::abs(value - whole) < 0.005)
        return fmt::format("{}", std::int64_t(whole));
    return fmt::format("{:.2f}", value);
}

std::string point_text(Vec2 point) {
    return "[" + number_text(point.x) + ", " + number_text(point.y) + "]";
}

} // namespace

void scr_platformMap(StreetMap& into) {
    read_street(street_text, into);
}

// `into` is not cleared first: an entry that is already there keeps each field that the text does
// not set.
void read_street(std::string_view text, StreetMap& into) {
    DecorEntry* decor = nullptr;
    GoalEntry* goal = nullptr;
    while (!text.empty()) {
        const auto end = text.find('\n');
        const std::string_view line = trimmed(text.substr(0, end));
        // A last line without a line break empties the text, which ends the loop.
        text = end == std::string_view::npos ? std::string_view{} : text.substr(end + 1);

        // Opening one kind closes the other, so a `cord` or `dep` line has a single owner. The
        // pointer is renewed by the same call that may move its vector, so it does not go stale.
        if (const auto number = entry_number(line, "decor")) {
            decor = &slot(into.decor, *number);
            goal = nullptr;
        } else if (const auto number = entry_number(line, "goal")) {
            goal = &slot(into.goal, *number);
            decor = nullptr;
        } else if (line == "}") {
            decor = nullptr;
            goal = nullptr;
        }
        const auto colon = line.find(':');
        if (colon == std::string_view::npos)
            continue;
        const std::string_view key = trimmed(line.substr(0, colon)), value = trimmed(line.substr(colon + 1));
        if (key == "cord") {
            if (const auto point = point_in(value); point && decor)
                decor->cord = *point;
            else if (point && goal)
                goal->cord = *point;
        } else if (key == "dep") {
            if (const auto depth = number_in(value); depth && decor)
                decor->dep = *depth;
            else if (depth && goal)
                goal->dep = *depth;
        } else if (key == "sprite" && decor) {
            for (const Sprite sprite : decor_sprites())
                if (sprite.name == value)
                    decor->sprite = sprite;
        } else if (key == "obj" && goal) {
            // The entry points into the array behind goal_array(), so that array has to outlive
            // the map. An unknown name leaves `obj` unchanged.
            for (const GoalType& type : goal_array())
                if (type.name == value)
                    goal->obj = &type;
        }
    }
}

// Coordinates and depths are rounded by number_text, so a street read back can differ by about
// half a hundredth.
std::string write_street(const StreetMap& street) {
    std::string text = "function scr_platformMap(){\n // ----------------------\n";
    for (std::size_t a = 0; a < street.decor.size(); ++a) {
        const DecorEntry& entry = street.decor[a];
        text +=
            fmt::format("\n   decor [{}] = {{\n      sprite : {},\n      cord : {},\n      dep : {}\n   }}\n",
                        a, entry.sprite.name, point_text(entry.cord), number_text(entry.dep));
    }
    text += "// ----------------------\n";
    for (std::size_t a = 0; a < street.goal.size(); ++a) {
        const GoalEntry& entry = street.goal[a];
        // Entries that slot() made to fill a gap have a null `obj`, hence the test before its name
        // is read.
        text +=
            fmt::format("\n   goal [{}] = {{\n      obj : {},\n      cord : {},\n      dep : {}\n  }}\n", a,
                        entry.obj ? entry.obj->name : "", point_text(entry.cord), number_text(entry.dep));
    }
    return text + "}";
}
