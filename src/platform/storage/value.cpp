/*
 * Holds one JSON-shaped value in a variant and carries it to and from JSON text. Parsing feeds the
 * library's events to a builder, which keeps a stack of open containers and folds each finished
 * one into its parent; writing walks the finished tree by recursion. The readers look at the type
 * held and answer with a fallback or a shared empty object where it does not fit, so lookups can
 * be chained without checks. Setting a key or appending may instead change the type held.
 */
#include "platform/storage/value.h"

#include <nlohmann/json.hpp>

#include <algorithm>
#include <cmath>
#include <limits>

namespace {

using Json = nlohmann::json;

/// Builds values straight from the parser's events, with no tree in between.
class Builder : public nlohmann::json_sax<Json> {
public:
    Value result;
    std::string problem;

    bool null() override { return add({}); }
    bool boolean(bool flag) override { return add(flag); }
    bool number_integer(number_integer_t number) override { return add(double(number)); }
    bool number_unsigned(number_unsigned_t number) override { return add(double(number)); }
    bool number_float(number_float_t number, const string_t&) override { return add(number); }
    bool string(string_t& text) override { return add(std::move(text)); }
    bool binary(binary_t&) override { return false; }
    bool start_object(std::size_t) override { return open(Value::Map{}); }
    bool end_object() override { return close(); }
    bool start_array(std::size_t) override { return open(Value::List{}); }
    bool end_array() override { return close(); }

    // The parser reports a key before its value, so the name waits beside the open map until `add`
    // stores the value under it.
    bool key(string_t& name) override {
        unfinished.back().key = std::move(name);
        return true;
    }

    bool parse_error(std::size_t, const std::string&, const Json::exception& error) override {
        const std::string_view message = error.what();
        problem = message.substr(message.find("] ") + 2);
        return false;
    }

private:
    struct Container {
        Value value;
        std::string key;
    };

    // Values are copied and freed by recursion, so endless nesting would overflow the stack.
    static constexpr std::size_t deepest_nesting = 100;

    bool open(Value container) {
        // A hundred containers may be open at once; the next is refused. Answering false stops the
        // parser, and `parse` then hands on this problem.
        if (unfinished.size() == deepest_nesting) {
            problem = "nested too deeply";
            return false;
        }
        unfinished.push_back({std::move(container)});
        return true;
    }

    bool close() {
        // Moved out before the pop, which destroys the stack's entry. The parent is then on top,
        // and `add` puts the finished container into it.
        Value finished = std::move(unfinished.back().value);
        unfinished.pop_back();
        return add(std::move(finished));
    }

    // For {"a":[1]} the 1 goes into the open list, closing the list stores it in the map under
    // "a", and closing the map finds the stack empty and makes it the result. A repeated key keeps
    // its last value.
    bool add(Value value) {
        if (unfinished.empty())
            result = std::move(value);
        else if (Container& parent = unfinished.back(); parent.value.is_map())
            parent.value.set(parent.key, std::move(value));
        else
            parent.value.append(std::move(value));
        return true;
    }

    std::vector<Container> unfinished;
};

// The readers return references to these when there is nothing to refer to, so they must outlive
// every call.
const Value nothing;
const Value::List no_list;
const Value::Map no_map;

std::string json_string(const std::string& text) {
    // No indentation, and UTF-8 is left unescaped. Bytes that are not valid UTF-8 become the
    // replacement character; by default the library would throw on them.
    return Json(text).dump(-1, ' ', false, Json::error_handler_t::replace);
}

} // namespace

Value::Value() = default;
Value::Value(bool flag) : held(flag) {}
Value::Value(int number) : held(double(number)) {}
Value::Value(double number) : held(number) {}
// Without this overload a string literal would turn into a bool, since a pointer converts to bool
// before any class conversion is tried. The pointer must not be null.
Value::Value(const char* text) : held(std::string(text)) {}
Value::Value(std::string_view text) : held(std::string(text)) {}
Value::Value(std::string text) : held(std::move(text)) {}
Value::Value(List list) : held(std::move(list)) {}
Value::Value(Map map) : held(std::move(map)) {}
Value::Value(const Value&) = default;
Value::Value(Value&&) noexcept = default;
Value& Value::operator=(const Value&) = default;
Value& Value::operator=(Value&&) noexcept = default;
Value::~Value() = default;

std::optional<Value> Value::parse(std::string_view json, std::string* problem) {
    Builder builder;
    // Text left over after the first complete value also counts as malformed.
    if (Json::sax_parse(json, &builder))
        return std::move(builder.result);
    if (problem)
        *problem = builder.problem;
    return std::nullopt;
}

std::string Value::json() const {
    if (const bool* truth = std::get_if<bool>(&held))
        return *truth ? "true" : "false";
    if (const double* real = std::get_if<double>(&held)) {
        // A whole number is written without a fraction, so 3.0 gives "3" and not "3.0". Below 2 to
        // the 53rd the integer conversion is exact; larger numbers go to the library, as do
        // infinity and NaN, which it writes as null.
        const bool is_whole = std::abs(*real) < 0x1p53 && *real == std::floor(*real);
        return is_whole ? std::to_string(std::int64_t(*real)) : Json(*real).dump();
    }
    if (is_text())
        return json_string(text());
    if (is_null())
        return "null";

    // Only one of the two loops finds members, since the other type reads as empty. Each member
    // brings a leading comma and the first is erased afterwards; on an empty string that erases
    // nothing, leaving "[]" or "{}". Map keys come out sorted.
    std::string members;
    for (const Value& element : list())
        members += ',' + element.json();
    for (const auto& [key, element] : map())
        members += ',' + json_string(key) + ':' + element.json();
    members.erase(0, 1);
    return is_list() ? '[' + members + ']' : '{' + members + '}';
}

bool Value::is_null() const {
    return std::holds_alternative<std::monostate>(held);
}
bool Value::is_number() const {
    return std::holds_alternative<double>(held) || std::holds_alternative<bool>(held);
}
bool Value::is_text() const {
    return std::holds_alternative<std::string>(held);
}
bool Value::is_list() const {
    return std::holds_alternative<List>(held);
}
bool Value::is_map() const {
    return std::holds_alternative<Map>(held);
}

double Value::number(double fallback) const {
    if (const bool* truth = std::get_if<bool>(&held))
        return *truth;
    const double* real = std::get_if<double>(&held);
    return real ? *real : fallback;
}

int Value::whole(int fallback) const {
    // Converting a double beyond the range of int is undefined, so it is clamped first: 3e9 gives
    // 1073741823. Rounding is downwards, so -1.5 gives -2. A fallback passes through the same
    // clamp.
    constexpr double limit = std::numeric_limits<int>::max() / 2.0;
    const double real = number(fallback);
    return std::isnan(real) ? fallback : int(std::clamp(std::floor(real), -limit, limit));
}

bool Value::flag(bool fallback) const {
    return number(fallback) != 0;
}

std::string Value::text(std::string_view fallback) const {
    return is_text() ? std::get<std::string>(held) : std::string(fallback);
}

const Value::List& Value::list() const {
    return is_list() ? std::get<List>(held) : no_list;
}
const Value::Map& Value::map() const {
    return is_map() ? std::get<Map>(held) : no_map;
}

bool Value::contains(std::string_view key) const {
    return map().contains(key);
}

// Unlike the operator of std::map, this never inserts: a missing key gives the shared null, on
// which a further lookup gives null again.
const Value& Value::operator[](std::string_view key) const {
    const auto found = map().find(key);
    return found == map().end() ? nothing : found->second;
}

const Value& Value::operator[](std::size_t index) const {
    return index < list().size() ? list()[index] : nothing;
}

void Value::set(std::string_view key, Value value) {
    if (!is_map())
        held = Map{};
    std::get<Map>(held).insert_or_assign(std::string(key), std::move(value));
}

void Value::append(Value value) {
    if (!is_list())
        held = List{};
    std::get<List>(held).push_back(std::move(value));
}

bool Value::operator==(const Value& other) const {
    // Numbers and bools are compared as doubles, so true equals 1. Lists and maps compare their
    // elements with this same operator, so [true] equals [1] too.
    return is_number() && other.is_number() ? number() == other.number() : held == other.held;
}
