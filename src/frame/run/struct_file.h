// Small records kept in files of their own, beside the progress store.
#pragma once

#include "platform/storage/value.h"

class Game;

void save_struct(Game& game, const Value& record, std::string_view file);
/// Nothing when the file is missing, empty or damaged.
std::optional<Value> load_struct(Game& game, std::string_view file);

void save_string(Game& game, std::string_view text, std::string_view file);
std::optional<std::string> load_string(Game& game, std::string_view file);
