// The game's texts by key and language, from the tables in content/text/. "#" marks a line break.
#pragma once

#include <string>
#include <string_view>

class Game;

/// In the current language unless `lang` is given. It falls back to English.
std::string get_text(const Game& game, std::string_view key, std::string_view lang = {});

/// The system texts are built in, so they need no `local_init`.
enum class SystemText {
    out,    ///< the exit prompt
    no_int, ///< there is no network
};

/// As `get_text`, but empty for a language that it does not have.
std::string txt(const Game& game, SystemText which, std::string_view lang = {});

/// A text, and the size at which `_text_to_sprite` is to render it.
struct SizedText {
    std::string text;
    int size = 0;
};

/// The language's own name for itself.
SizedText t_lang(const Game& game, std::string_view lang);
SizedText t_level_difficulty(const Game& game);
SizedText t_level_difficulty_low(const Game& game);
SizedText t_level_difficulty_medium(const Game& game);
SizedText t_level_difficulty_hard(const Game& game);
std::string t_skip(const Game& game, std::string_view lang);
std::string t_dress_up_warning(const Game& game, std::string_view lang);

/// Turns each "#" into a line break.
std::string with_line_breaks(std::string text);
