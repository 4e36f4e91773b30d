/*
 * Keeps a record as JSON text under one key of a map file, and a plain string as bytes closed by a
 * zero.
 */
#include "frame/run/struct_file.h"

#include "frame/game.h"
#include "platform/storage/storage.h"

namespace {
constexpr std::string_view record_key = "me";
}

void save_struct(Game& game, const Value& record, std::string_view file) {
    game.storage().save_map(file, {{std::string(record_key), record.json()}});
}

std::optional<Value> load_struct(Game& game, std::string_view file) {
    // An unrecoverable file becomes an empty map, so it takes the same path as a missing record.
    const Value map = game.storage().recover_map(file).value_or(Value::Map{});
    return Value::parse(map[record_key].text());
}

void save_string(Game& game, std::string_view text, std::string_view file) {
    game.storage().write(file, std::string(text) + '\0');
}

std::optional<std::string> load_string(Game& game, std::string_view file) {
    const std::optional<std::string> bytes = game.storage().read(file);
    if (!bytes)
        return {};
    // Without a zero, `find` gives `npos` and the whole content is returned.
    return bytes->substr(0, bytes->find('\0'));
}
