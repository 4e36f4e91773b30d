// A piece of JSON-shaped data: a stored map, a table, an extension's answer.
#pragma once

#include <map>
#include <optional>
#include <string>
#include <string_view>
#include <variant>
#include <vector>

/// Reading never fails: a value of another type, a missing key or an index past the end reads as the
/// fallback. True and 1 read alike.
class Value {
public:
    using List = std::vector<Value>;
    using Map = std::map<std::string, Value, std::less<>>;

    Value();
    Value(bool flag);
    Value(int number);
    Value(double number);
    Value(const char* text);
    Value(std::string_view text);
    Value(std::string text);
    Value(List list);
    Value(Map map);
    // Out of line, to keep the variant's machinery out of every includer.
    Value(const Value&);
    Value(Value&&) noexcept;
    Value& operator=(const Value&);
    Value& operator=(Value&&) noexcept;
    ~Value();

    /// Nothing when `json` is malformed; `problem` then says where and why.
    static std::optional<Value> parse(std::string_view json, std::string* problem = nullptr);
    std::string json() const;

    bool is_null() const;
    /// Also true of true and false.
    bool is_number() const;
    bool is_text() const;
    bool is_list() const;
    bool is_map() const;

    double number(double fallback = 0) const;
    int whole(int fallback = 0) const;
    bool flag(bool fallback = false) const;
    std::string text(std::string_view fallback = {}) const;
    const List& list() const;
    const Map& map() const;

    bool contains(std::string_view key) const;
    const Value& operator[](std::string_view key) const;
    const Value& operator[](std::size_t index) const;

    /// Turns anything else into a map, or a list, first.
    void set(std::string_view key, Value value);
    void append(Value value);

    bool operator==(const Value& other) const;

private:
    std::variant<std::monostate, bool, double, std::string, List, Map> held;
};
