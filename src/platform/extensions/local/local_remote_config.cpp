/*
 * Keeps one table of values, filled with the defaults at the start and overwritten by the
 * settings' values when the pretended fetch arrives. Both outcomes of the fetch are answered after
 * the same delay.
 */
#include "platform/extensions/local/local_remote_config.h"

#include "platform/extensions/local/outbox.h"
#include "platform/extensions/settings.h"

namespace {

/// Takes everything up to the next semicolon off the front of `list`.
std::string_view take_item(std::string_view& list) {
    const std::string_view item = list.substr(0, list.find(';'));
    // The last item has no semicolon after it, and without the `min` the removal would run one
    // past the end.
    list.remove_prefix(std::min(list.size(), item.size() + 1));
    return item;
}

} // namespace

void LocalRemoteConfig::start(std::string_view defaults) {
    while (!defaults.empty()) {
        // The key must be taken in a statement of its own, before its value.
        const std::string_view key = take_item(defaults);
        values.set(key, take_item(defaults));
    }
    const RemoteConfigSettings& remote = settings.remote_config;
    if (settings.online && !remote.fails)
        outbox.send({{"id", "remote_config"}, {"fetch", 1}}, remote.delay, [this] { take_fetched_values(); });
    else
        outbox.send({{"id", "remote_config"}, {"fetch", 0}}, remote.delay);
}

std::optional<double> LocalRemoteConfig::number(std::string_view key) const {
    // Defaults are stored as text, so a number is parsed out of it: "lives;3" makes
    // `number("lives")` 3. Text that is no number gives nothing.
    const std::optional<Value> value = Value::parse(text(key));
    return value && value->is_number() ? std::optional(value->number()) : std::nullopt;
}

std::string LocalRemoteConfig::text(std::string_view key) const {
    const Value& value = values[key];
    return value.is_text() || value.is_null() ? value.text() : value.json();
}

void LocalRemoteConfig::take_fetched_values() {
    for (const auto& [key, value] : settings.remote_config.values)
        values.set(key, value);
}
