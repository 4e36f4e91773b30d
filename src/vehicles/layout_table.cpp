/*
 * Turns the vehicles' part layouts into a script-like text and back. Writing rounds the places,
 * builds each record from lists and strips the quotes off sprite names. Reading walks the text
 * once: Reader takes it apart into plain values, and layout_of checks their shape and looks up the
 * parts' sprites. The two sides must agree on keys, row shapes and commas. A mismatch on the way
 * makes the whole read give nothing, so a half-read table never gets out.
 */
#include "vehicles/layout_table.h"

#include "platform/graphics/sprites.h"
#include "platform/storage/value.h"

#include <algorithm>
#include <charconv>
#include <cmath>
#include <fmt/core.h>

namespace {

// The comment line inside is skipped by the reader, which asks only for the words and marks around
// it.
constexpr std::string_view head =
    "function scr_returnStruct(){\n // partall [ sprite , x , y , depth , group]\n";
constexpr std::string_view record_indent = "   ";
constexpr std::string_view field_indent = "      ";

// Writing.

/// Places on the vehicle are kept to a hundredth of a pixel, so that a part dragged 100 px is written
/// 25.4 and not with the noise of the sums that placed it.
constexpr double kept_per_pixel = 100;

// 25.3996 becomes 2540 hundredths and then 25.4, while 0.004 becomes 0.
double clean(double place) {
    return std::round(place * kept_per_pixel) / kept_per_pixel;
}

Value points_value(const std::vector<Vec2>& points) {
    Value::List list;
    for (const Vec2 point : points)
        list.emplace_back(Value::List{clean(point.x), clean(point.y)});
    return list;
}

/// The list as the platform writes it, with the sprites' names standing bare.
std::string bare(const Value& list) {
    // This drops every quote, so it suits only names the reader can take as a bare word: letters,
    // digits and underscores, with no digit first.
    std::string text = list.json();
    std::erase(text, '"');
    return text;
}

/// The rows in the order they were loaded: a row of a sprite that has parts gives one row for each of
/// them, with its points; a row of no part's sprite stays as it was. Then the rows of parts that had none.
Value::List tool_list(const PartLayout& layout, const std::vector<ToolRow>& loaded,
                      std::vector<Vec2> PartRow::*points) {
    Value::List list;
    std::vector<std::string_view> written;
    // Answers whether any part has the sprite, not whether a row was written. A part whose points
    // were all removed therefore still counts, and its loaded row does not come back.
    const auto write_parts = [&](std::string_view sprite) {
        written.push_back(sprite);
        bool any = false;
        for (const PartRow& part : layout.partall)
            if (part.sprite.name == sprite) {
                any = true;
                if (!(part.*points).empty())
                    list.emplace_back(Value::List{std::string(sprite), points_value(part.*points)});
            }
        return any;
    };
    // A sprite is handled where it first appears. With loaded rows a and b, two parts of a with
    // points and none of b, the list becomes a, a, b.
    for (const ToolRow& row : loaded)
        if (std::ranges::find(written, row.sprite) == written.end() && !write_parts(row.sprite) &&
            !row.points.empty())
            list.emplace_back(Value::List{row.sprite, points_value(row.points)});
    for (const PartRow& part : layout.partall)
        if (std::ranges::find(written, part.sprite.name) == written.end())
            write_parts(part.sprite.name);
    return list;
}

std::string record_text(Vehicle vehicle, const PartLayout& layout) {
    Value::List partall;
    // The five items and their order are what layout_of asks of a row.
    for (const PartRow& row : layout.partall)
        partall.emplace_back(Value::List{std::string(row.sprite.name), clean(row.offset.x),
                                         clean(row.offset.y), row.depth, row.group});
    const Value::List screw = tool_list(layout, layout.screw_rows, &PartRow::screw);
    const Value::List weld = tool_list(layout, layout.weld_rows, &PartRow::weld);
    std::string text = fmt::format("\n{}car [{}] = {{\n", record_indent, index_of(vehicle));
    // The last field passes an empty end, because the reader expects another key after a comma.
    const auto field = [&](std::string_view key, const std::string& value, std::string_view end = ",") {
        text += fmt::format("{}{} : {}{}\n", field_indent, key, value, end);
    };
    field("name", fmt::format("\"{}\"", record_names[vehicle]));
    field("partall", bare(partall));
    field("drops", bare(points_value(layout.drops)));
    field("screw", bare(screw));
    field("weld", bare(weld));
    field("xShift", Value(clean(layout.xShift)).json(), "");
    return text + std::string(record_indent) + "}\n";
}

// Reading.

/// Reads the text's few shapes: words, numbers, quoted names, lists of these, and punctuation, with
/// blanks and "//" comments between them.
class Reader {
public:
    // Keeps only a view, so the text must outlive the reader and the words it gives.
    explicit Reader(std::string_view text) : text(text) {}

    bool at_end() {
        skip_blanks();
        return at == text.size();
    }

    bool take(char mark) {
        skip_blanks();
        if (at == text.size() || text[at] != mark)
            return false;
        ++at;
        return true;
    }

    // Compares a whole word, so "car" is not found in "cart", and goes back to where it stood on a
    // mismatch.
    bool take_word(std::string_view expected) {
        const std::size_t before = at;
        if (word() == expected)
            return true;
        at = before;
        return false;
    }

    std::string_view word() {
        skip_blanks();
        const std::size_t start = at;
        while (at < text.size() && (is_letter(text[at]) || (at > start && is_digit(text[at]))))
            ++at;
        return text.substr(start, at - start);
    }

    std::optional<double> number() {
        skip_blanks();
        double number = 0;
        // from_chars also accepts "inf" and "nan", which the finite test turns away; on failure
        // the reader stays before the number.
        const auto [end, error] = std::from_chars(text.data() + at, text.data() + text.size(), number);
        if (error != std::errc() || !std::isfinite(number))
            return std::nullopt;
        at = std::size_t(end - text.data());
        return number;
    }

    /// A list nests at most `depth_left` deep.
    std::optional<Value> value(int depth_left = 4) {
        // Four levels are just what a tool list needs: the list, a row, its points and one point.
        // The limit also bounds the recursion on text full of brackets.
        skip_blanks();
        if (at == text.size())
            return std::nullopt;
        if (text[at] == '"')
            return quoted();
        if (text[at] == '[')
            return depth_left > 0 ? list(depth_left) : std::nullopt;
        // A bare word and a quoted name both become text, so a name may stand either way.
        if (is_letter(text[at]))
            return Value(word());
        if (const auto read = number())
            return Value(*read);
        return std::nullopt;
    }

private:
    static bool is_letter(char c) { return c == '_' || (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z'); }
    static bool is_digit(char c) { return c >= '0' && c <= '9'; }

    void skip_blanks() {
        // A comment at the very end may have no line break after it; the search then finds nothing
        // and std::min stops at the text's end.
        while (at < text.size()) {
            if (text[at] == ' ' || text[at] == '\t' || text[at] == '\n' || text[at] == '\r')
                ++at;
            else if (text.substr(at).starts_with("//"))
                at = std::min(text.size(), text.find('\n', at));
            else
                return;
        }
    }

    std::optional<Value> quoted() {
        // A name must close on its own line and has no escapes: the next quote ends it.
        const std::size_t end = text.find_first_of("\"\n", at + 1);
        if (end == std::string_view::npos || text[end] != '"')
            return std::nullopt;
        const std::string_view inside = text.substr(at + 1, end - at - 1);
        at = end + 1;
        return Value(inside);
    }

    std::optional<Value> list(int depth_left) {
        ++at;
        Value::List items;
        if (take(']'))
            return Value(std::move(items));
        // A comma must be followed by an item, so [1, 2,] is refused.
        do {
            auto item = value(depth_left - 1);
            if (!item)
                return std::nullopt;
            items.push_back(std::move(*item));
        } while (take(','));
        if (!take(']'))
            return std::nullopt;
        return Value(std::move(items));
    }

    std::string_view text;
    std::size_t at = 0;
};

std::optional<Vec2> point_of(const Value& value) {
    if (!value.is_list() || value.list().size() != 2 || !value[0].is_number() || !value[1].is_number())
        return std::nullopt;
    return Vec2{value[0].number(), value[1].number()};
}

// One bad point refuses the lot, while an empty list is a valid answer of no points.
std::optional<std::vector<Vec2>> points_of(const Value& value) {
    if (!value.is_list())
        return std::nullopt;
    std::vector<Vec2> points;
    for (const Value& item : value.list()) {
        const auto point = point_of(item);
        if (!point)
            return std::nullopt;
        points.push_back(*point);
    }
    return points;
}

/// The tool rows in the order they stand.
std::optional<std::vector<ToolRow>> tool_rows(const Value& rows) {
    if (!rows.is_list())
        return std::nullopt;
    std::vector<ToolRow> read;
    for (const Value& row : rows.list()) {
        // The sprite's name is not looked up here, so a row for a sprite unknown to the package is
        // kept.
        const auto points = row.list().size() == 2 && row[0].is_text() ? points_of(row[1]) : std::nullopt;
        if (!points)
            return std::nullopt;
        read.push_back({std::string(row[0].text()), *points});
    }
    return read;
}

std::optional<PartLayout> layout_of(const Value::Map& fields, const Sprites& sprites) {
    const Value record(fields);
    // All six keys must be there; others are let through and dropped. `name` must be text, but its
    // value is neither compared nor kept.
    for (const std::string_view key : {"name", "partall", "drops", "screw", "weld", "xShift"})
        if (!record.contains(key))
            return std::nullopt;
    const auto drops = points_of(record["drops"]);
    const auto screw = tool_rows(record["screw"]);
    const auto weld = tool_rows(record["weld"]);
    if (!record["name"].is_text() || !record["xShift"].is_number() || !record["partall"].is_list() ||
        !drops || !screw || !weld)
        return std::nullopt;

    PartLayout layout{
        .weld_rows = *weld, .screw_rows = *screw, .drops = *drops, .xShift = record["xShift"].number()};
    for (const Value& row : record["partall"].list()) {
        const bool shaped = row.is_list() && row.list().size() == 5 && row[0].is_text() &&
                            std::all_of(row.list().begin() + 1, row.list().end(),
                                        [](const Value& item) { return item.is_number(); });
        const Sprite sprite = shaped ? sprites.named(row[0].text()) : Sprite();
        // The sprite test comes first: an unshaped row has an empty sprite and stops there, before
        // row[4] is read. A group such as 1.5 or -1 is refused.
        if (!sprite || row[4].number() < 0 || row[4].number() != double(row[4].whole()))
            return std::nullopt;
        // A part takes the points of the last row of its sprite.
        const auto tools = [&](const std::vector<ToolRow>& rows) {
            std::vector<Vec2> points;
            for (const ToolRow& it : rows)
                if (it.sprite == sprite.name)
                    points = it.points;
            return points;
        };
        layout.partall.push_back({.sprite = sprite,
                                  .offset = {row[1].number(), row[2].number()},
                                  .depth = row[3].number(),
                                  .group = row[4].whole(),
                                  .weld = tools(*weld),
                                  .screw = tools(*screw)});
    }
    return layout;
}

/// "car [N] = { KEY : VALUE, ... }", giving N.
std::optional<int> record(Reader& reader, Value::Map& fields) {
    if (!reader.take_word("car") || !reader.take('['))
        return std::nullopt;
    const auto index = reader.number();
    if (!index || !reader.take(']') || !reader.take('=') || !reader.take('{'))
        return std::nullopt;
    if (reader.take('}'))
        return std::nullopt;
    do {
        const std::string key(reader.word());
        auto value = key.empty() || !reader.take(':') ? std::nullopt : reader.value();
        // A second value for the same key refuses the record instead of replacing the first.
        if (!value || fields.contains(key))
            return std::nullopt;
        fields.emplace(key, std::move(*value));
    } while (reader.take(','));
    // The range is tested before the cast, since converting a double that int cannot hold is
    // undefined. 2.5 passes the range but differs from int(2.5) = 2.
    if (!reader.take('}') || *index < 0 || *index >= vehicle_count || *index != double(int(*index)))
        return std::nullopt;
    return int(*index);
}

} // namespace

std::string layout_table_text(const LayoutTable& table) {
    std::string text(head);
    // Every vehicle gets a record, even one without parts, because the reader wants all of them.
    for (int index = 0; index < vehicle_count; ++index)
        text += record_text(vehicle_at(index), table[vehicle_at(index)]);
    return text + "}\n";
}

std::optional<LayoutTable> read_layout_table(std::string_view text, const Sprites& sprites) {
    Reader reader(text);
    if (!reader.take_word("function") || !reader.take_word("scr_returnStruct") || !reader.take('(') ||
        !reader.take(')') || !reader.take('{'))
        return std::nullopt;
    LayoutTable table;
    std::array<bool, vehicle_count> read{};
    // At the end of the text no brace is found, but then record fails as well, so the loop ends.
    while (!reader.take('}')) {
        Value::Map fields;
        const auto index = record(reader, fields);
        if (!index || read[*index])
            return std::nullopt;
        auto layout = layout_of(fields, sprites);
        if (!layout)
            return std::nullopt;
        table[vehicle_at(*index)] = std::move(*layout);
        read[*index] = true;
    }
    // Only blanks and comments may follow the closing brace, and no vehicle may be left unread.
    if (!reader.at_end() || std::ranges::count(read, false) > 0)
        return std::nullopt;
    return table;
}
