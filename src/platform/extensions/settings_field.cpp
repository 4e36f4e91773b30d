/*
 * Reads a parsed value strictly, one field at a time. Going into a member or a list element makes
 * a new field that carries its path from the root, and a reader checks the shape before it
 * converts. `expect` lets an absent or null field pass, so that the reader goes on to its
 * fallback. Every complaint ends in `fail`, which throws with the file and the path.
 */
#include "platform/extensions/settings_field.h"

#include "platform/device/device.h"
#include "platform/start_error.h"
#include "platform/storage/files.h"

#include <fmt/core.h>

std::string shown_briefly(std::string_view text) {
    constexpr std::size_t longest = 120;
    std::string shown;
    // Line breaks and other control bytes become '?'. Without the cast, bytes from 128 up could be
    // negative where char is signed, and would be replaced too.
    for (const char letter : text.substr(0, longest))
        shown += static_cast<unsigned char>(letter) < ' ' ? '?' : letter;
    if (text.size() > longest)
        shown += "...";
    return shown;
}

SettingsField SettingsField::operator[](std::string_view member) const {
    // The root has an empty name and adds no dot: "advertising" and then "banner" give
    // "advertising.banner".
    return {value[member], file, fmt::format("{}{}{}", name, name.empty() ? "" : ".", member)};
}

const SettingsField& SettingsField::required() const {
    if (!*this)
        fail("is missing");
    return *this;
}

void SettingsField::expect_members(std::initializer_list<std::string_view> known) const {
    for (const auto& [member, content] : map())
        if (std::ranges::find(known, member) == known.end())
            (*this)[member].fail("is not a setting");
}

const Value::Map& SettingsField::map() const {
    expect(value.is_map(), "an object");
    return value.map();
}

std::vector<SettingsField> SettingsField::elements() const {
    expect(value.is_list(), "a list");
    std::vector<SettingsField> fields;
    // The size is read before the element is added, so it is the element's index: "apps[0]", then
    // "apps[1]".
    for (const Value& element : value.list())
        fields.emplace_back(element, file, fmt::format("{}[{}]", name, fields.size()));
    return fields;
}

bool SettingsField::flag(bool fallback) const {
    expect(value == Value(true) || value == Value(false), "true or false");
    return value.flag(fallback);
}

double SettingsField::number(double low, double high, double fallback) const {
    // Both ends are allowed. The fallback is not held to the range.
    expect(value.is_number() && value.number() >= low && value.number() <= high,
           fmt::format("a number from {} to {}", low, high));
    return value.number(fallback);
}

Frames SettingsField::duration(Frames fallback) const {
    // The fallback is in frames already, so only a value from the file goes through `seconds`.
    return *this ? seconds(number(0, longest_seconds)) : fallback;
}

std::string SettingsField::text() const {
    expect(value.is_text(), "a text");
    return value.text();
}

std::string SettingsField::file_name() const {
    expect(path_inside({}, text()).has_value(), "a relative path without \"..\"");
    return text();
}

std::string SettingsField::address() const {
    expect(is_web_or_store_address(text()), "a web or store address");
    return text();
}

std::string SettingsField::one_of(std::initializer_list<std::string_view> allowed) const {
    std::string names;
    for (const std::string_view name : allowed)
        names += fmt::format("{}\"{}\"", names.empty() ? "" : ", ", name);
    expect(std::ranges::find(allowed, text()) != allowed.end(), "one of " + names);
    return text();
}

void SettingsField::expect(bool sound, std::string_view what) const {
    if (*this && !sound)
        fail(fmt::format("must be {}", what));
}

void SettingsField::fail(std::string_view problem) const {
    // The name can contain a misspelt member straight from the file, so it is cut short and kept
    // to one line too.
    throw StartError(fmt::format("{}: \"{}\" {}", shown_briefly(file), shown_briefly(name), problem));
}
