// A field of a settings file, read strictly: one of the wrong shape throws a `StartError` that names it.
#pragma once

#include "platform/math/numbers.h"
#include "platform/storage/value.h"

#include <initializer_list>

/// A text of the file as an error line may show it: on one line, and cut short when long.
std::string shown_briefly(std::string_view text);

/// A field that is absent or null reads as its fallback, or as empty.
class SettingsField {
public:
    static constexpr double longest_seconds = 86'400;

    SettingsField(const Value& value, std::string_view file, std::string name = {})
        : value(value), file(file), name(std::move(name)) {}

    explicit operator bool() const { return !value.is_null(); }
    SettingsField operator[](std::string_view member) const;
    const SettingsField& required() const;
    /// It is an object with no other members than these, so that a misspelt one does not pass unseen.
    void expect_members(std::initializer_list<std::string_view> known) const;

    const Value::Map& map() const;
    std::vector<SettingsField> elements() const;
    bool flag(bool fallback) const;
    double number(double low, double high, double fallback = 0) const;
    /// Written in seconds.
    Frames duration(Frames fallback) const;
    std::string text() const;
    /// A relative path that stays inside its folder.
    std::string file_name() const;
    /// A web or store address.
    std::string address() const;
    /// A text that is one of these.
    std::string one_of(std::initializer_list<std::string_view> allowed) const;

private:
    /// Only a field that is there can be wrong.
    void expect(bool sound, std::string_view what) const;
    [[noreturn]] void fail(std::string_view problem) const;

    const Value& value;
    std::string_view file;
    std::string name;
};
