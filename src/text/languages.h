// The eleven languages, the choice among them, and the font that goes with each.
#pragma once

#include "platform/graphics/text_style.h"

#include <array>
#include <string_view>

class Game;

/// In the order of the language screen.
inline constexpr std::array<std::string_view, 11> supp{"en", "de", "ar", "es", "fa", "fr",
                                                       "it", "pl", "pt", "ru", "tr"};
/// Texts in these are drawn as strings. Those in the others are rendered into sprites.
inline constexpr std::array<std::string_view, 9> support_draw_text{"en", "de", "es", "fr", "it",
                                                                   "pl", "pt", "ru", "tr"};
inline constexpr std::array<std::string_view, 2> support_new_font_langs{"en", "ru"};

TextStyle font_for(std::string_view lang);
/// The font of the current language.
TextStyle main_font(const Game& game);

/// At start-up, once the progress store is loaded: sets `local` and stores it, but does not save.
void choose_language(Game& game);
/// The developers' key: the next language, for this run only, and the scene anew.
void step_language(Game& game);
