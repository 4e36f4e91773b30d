#include "text/languages.h"

#include "frame/actor.h"
#include "frame/analytics/events.h"
#include "frame/debug_output.h"
#include "frame/helpers.h"

namespace {

// One face has the letters of all nine languages, so the two fonts differ only in their size.
constexpr TextStyle font_1{.size = 28};
constexpr TextStyle font_5{.size = 26};

} // namespace

TextStyle font_for(std::string_view lang) {
    return is_among(lang, support_new_font_langs) ? font_1 : font_5;
}

TextStyle main_font(const Game& game) {
    return font_for(game.state().local);
}

void choose_language(Game& game) {
    Progress& progress = game.progress();
    const std::string& device_language = game.device().language;
    std::string& local = game.state().local;

    local = progress[saved::locale].empty() ? device_language : progress[saved::locale];
    if (!is_among(local, supp)) {
        send_event(game, "other", {"local_not_support", device_language});
        local = "en";
    }
    // Turkish came late, so a device in Turkish switches to it once, whatever was stored before.
    if (!progress[saved::turkish_veref] && device_language == "tr")
        local = "tr";
    progress.set(saved::turkish_veref, true);
    progress.set(saved::locale, local);
}

void step_language(Game& game) {
    RunState& state = game.state();
    state.cur_lang = (state.cur_lang + 1) % int(supp.size());
    state.local = supp[state.cur_lang];
    sd(game, "switched to local: " + state.local);
    game.world().go_to(game.world().scene());
}
