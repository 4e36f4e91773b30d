/*
 * Finds texts by section, key and language in the JSON tables. The public look-ups choose the
 * section and the language, and `look_up` does the search for all of them, asking the package for
 * the table each time. Texts stored with a size pass through `sized_text`, which takes the text
 * from the pair's first place and the size from its second.
 */
#include "text/tables.h"

#include "assets/frame.h"
#include "assets/text.h"
#include "frame/game.h"
#include "frame/helpers.h"
#include "frame/run/run_state.h"
#include "platform/storage/package.h"
#include "text/languages.h"

namespace {

/// Each row of a table maps languages to texts, and its "default" answers for those that it lacks.
/// Languages that cannot be chosen have a table of their own, since the fonts need not cover them.
std::optional<Value> look_up(const Game& game, std::string_view section, std::string_view key,
                             std::string_view lang) {
    const auto row_in = [&](std::string_view table) -> Value {
        return game.package().read_json(table).value_or(Value())[section][key];
    };
    const Value row = row_in(texts_table);
    // Only a missing row yields nothing. A row that merely lacks the language still answers below.
    if (row.is_null())
        return std::nullopt;
    if (row.contains(lang))
        return row[lang];
    // For a language in `supp`, such as "tr", the reserve table is not asked, and a gap goes
    // straight to the row's default. Any other language tries the reserve table first.
    const Value reserve = is_among(lang, supp) ? Value() : row_in(reserve_texts_table);
    return reserve.contains(lang) ? reserve[lang] : row["default"];
}

// With an empty `lang` the view points into the run state's `local`, so it must not be kept across
// a change of language.
std::string_view or_current(const Game& game, std::string_view lang) {
    return lang.empty() ? game.state().local : lang;
}

Value short_text(const Game& game, std::string_view name, std::string_view lang) {
    return look_up(game, "short", name, lang).value_or(Value());
}

SizedText sized_text(const Game& game, std::string_view name, std::string_view lang) {
    const Value pair = short_text(game, name, lang);
    return {pair[0].text(), pair[1].whole()};
}

} // namespace

std::string get_text(const Game& game, std::string_view key, std::string_view lang) {
    return look_up(game, "keyed", key, or_current(game, lang)).value_or("String name not found!").text();
}

std::string txt(const Game& game, SystemText which, std::string_view lang) {
    const std::string_view name = which == SystemText::out ? "out" : "no_int";
    return look_up(game, "system", name, or_current(game, lang)).value_or(Value()).text();
}

// An empty `lang` does not stand for the current language here, as it does in `get_text`.
SizedText t_lang(const Game& game, std::string_view lang) {
    return sized_text(game, "lang", lang);
}

SizedText t_level_difficulty(const Game& game) {
    return sized_text(game, "level_difficulty", game.state().local);
}

SizedText t_level_difficulty_low(const Game& game) {
    return sized_text(game, "level_difficulty_low", game.state().local);
}

SizedText t_level_difficulty_medium(const Game& game) {
    return sized_text(game, "level_difficulty_medium", game.state().local);
}

SizedText t_level_difficulty_hard(const Game& game) {
    return sized_text(game, "level_difficulty_hard", game.state().local);
}

std::string t_skip(const Game& game, std::string_view lang) {
    return short_text(game, "skip", lang).text();
}

std::string t_dress_up_warning(const Game& game, std::string_view lang) {
    return short_text(game, "dress_up_warning", lang).text();
}

// The look-ups leave each "#" in place, so a caller that needs real breaks passes the text through
// here.
std::string with_line_breaks(std::string text) {
    std::ranges::replace(text, '#', '\n');
    return text;
}
