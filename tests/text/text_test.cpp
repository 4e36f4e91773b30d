/*
 * Checks the texts from table to screen: that the table is complete and well worded, how a missing
 * text falls back, how captions are fitted and drawn, how the language is chosen and kept, and
 * when a text label opens its link. The table tests read the packaged table or call the lookup
 * functions directly, while the language tests go through the language screen, some with a restart
 * to see what was stored.
 */
#include "frame/serviced_game.h"
#include "frame/touch/blocker.h"
#include "platform/storage/package.h"
#include "text/label.h"
#include "text/language_screen.h"
#include "text/languages.h"
#include "text/tables.h"

#include "assets/text.h"

#include <gmock/gmock.h>

#include <algorithm>
#include <set>
#include <string>

using testing::ElementsAre;

namespace {

// English may stand under "default" in place of "en". For any other language "default" does not
// count, and the row needs an entry of its own.
TEST(TextTables, EveryRowSpeaksEverySelectableLanguage) {
    Pilot run;
    const Value table = *run.game().package().read_json(texts_table);
    for (const auto& [section, rows] : table.map())
        for (const auto& [key, row] : rows.map())
            for (const std::string_view lang : supp)
                EXPECT_TRUE(row.contains(lang) || (lang == "en" && row.contains("default")))
                    << key << ' ' << lang;
}

TEST(TextTables, EachFallsBackInItsOwnWay) {
    Pilot run;
    const Game& game = run.game();
    EXPECT_EQ(get_text(game, "settings", "de"), "Einstellungen");
    EXPECT_EQ(get_text(game, "settings", "zh"), "设置");
    // The same missing language gives English for one row and an empty text for the next, so
    // callers cannot rely on a single fallback. Keys are case-sensitive: "Settings" is not found
    // although "settings" is.
    EXPECT_EQ(get_text(game, "settings", "ja"), "Settings");
    EXPECT_EQ(get_text(game, "inter_continue", "ja"), "");
    EXPECT_EQ(get_text(game, "Settings"), "String name not found!");
    EXPECT_NE(txt(game, SystemText::out, "ko"), "");
    EXPECT_EQ(txt(game, SystemText::out, "sv"), "");
    EXPECT_EQ(t_lang(game, "en").size, 30);
    EXPECT_EQ(t_lang(game, "").size, 26);
    EXPECT_EQ(t_dress_up_warning(game, "uk"), "");
}

TEST(TextTables, DifficultyNamesSayHowHardAGameIsNotHowHeavyOrBright) {
    // Words that once stood here: light that shines, heavy weight, the arithmetic mean.
    const std::set<std::string, std::less<>> wrong{
        "Licht",   "Luz",          "Lumière",    "Luce",     "Światło",  "Işık",   "خفيفة", "سبک",
        "Leve",    "Pesado",       "Lourd",      "Pesante",  "Ciężki",   "Ağır",   "ثقيل",  "سنگین",
        "Тяжелый", "Durchschnitt", "Przeciętny", "Promedio", "Ortalama", "میانگین"};
    Pilot run;
    Game& game = run.game();
    for (const std::string_view lang : supp) {
        // The difficulty names take no language argument and follow the state, so it has to be set
        // before they are asked for.
        game.state().local = lang;
        // Being a set, it drops repeats, so two levels with the same name would leave fewer than
        // three.
        const std::set<std::string, std::less<>> names{t_level_difficulty_low(game).text,
                                                       t_level_difficulty_medium(game).text,
                                                       t_level_difficulty_hard(game).text};
        EXPECT_EQ(names.size(), 3U) << lang;
        for (const std::string& name : names)
            EXPECT_FALSE(wrong.contains(name)) << lang << ' ' << name;
    }
    game.state().local = "de";
    EXPECT_EQ(t_level_difficulty_low(game).text, "Leicht");
    EXPECT_EQ(t_level_difficulty_medium(game).text, "Mittel");
    EXPECT_EQ(t_level_difficulty_hard(game).text, "Schwer");
}

TEST(TextTables, PersianVerbPrefixIsJoinedByANonJoiner) {
    // "می" before a verb is held to it by a zero-width non-joiner, never by a space.
    Pilot run;
    const Value table = *run.game().package().read_json(texts_table);
    for (const auto& [section, rows] : table.map())
        for (const auto& [key, row] : rows.map()) {
            if (!row.contains("fa"))
                continue;
            const Value& fa = row["fa"];
            // An entry is either a plain text or a list with the text in first place. The added
            // spaces let the search also find the prefix at the very start or end.
            std::string words = ' ' + (fa.is_list() ? fa[0].text() : fa.text()) + ' ';
            // A '#' parts words just as a space does, so a prefix standing before one is caught
            // too.
            std::ranges::replace(words, '#', ' ');
            EXPECT_EQ(words.find(" \u0645\u06cc "), std::string::npos) << key;
        }
}

TEST(TextRendering, ArabicShrinksToFitAndStopsAtSizeOne) {
    Pilot run;
    Game& game = run.game();
    const int sprites_before = game.sprites().owned_count();
    EXPECT_FALSE(text_method_draw(game, "settings", {.lang = "de"}).sprite);
    const Caption fitted = text_method_draw(game, "terms", {.size = 60, .max_height = 30, .lang = "ar"});
    EXPECT_LE(text_render_get_height(game, fitted.sprite), 30);
    // One size up must overflow the limit of 30, which shows that the fitted size is the largest
    // that fits and not merely a small one.
    const OwnedSprite larger = _text_to_sprite(game, fitted.text, fitted.size + 1, caption_style);
    EXPECT_GT(text_render_get_height(game, larger), 30);
    // No size can meet this limit, so the search has to stop at 1 and not go on to zero.
    EXPECT_EQ(text_method_draw(game, "terms", {.max_height = 0.01, .lang = "fa"}).size, 1);
    // The two sprites left belong to fitted and larger. Those made for the sizes tried in between,
    // and for the temporary caption above, must have been given back.
    EXPECT_EQ(game.sprites().owned_count(), sprites_before + 2);
}

TEST(Language, FollowsTheDeviceUntilAParentChooses) {
    // Japanese is not among the selectable languages, so that device starts in English.
    for (const auto& [device, expected] : {std::pair{"de", "de"}, {"ja", "en"}, {"tr", "tr"}}) {
        Pilot run({.language = device});
        run.go_to(rm_lang);
        EXPECT_EQ(run.game().state().local, expected);
        run.tap({130, run.game().state().view_delta_h + 304});
        run.step(12);
        EXPECT_EQ(run.world().first<obj_langBtn>([](auto& button) { return button.ticked(); })->lang, "fa");
        // The tapped choice must be stored, since after the restart the device's own language
        // would otherwise return.
        run.restart();
        run.go_to(rm_lang);
        EXPECT_EQ(run.game().state().local, "fa");
    }
}

TEST(Language, ATurkishDeviceOverridesAnOlderChoice) {
    Pilot run({.language = "tr"});
    // Only the stored locale is set here, with no tap on a language button. A tapped choice does
    // outlast a restart on a Turkish device, as the test above shows.
    run.set("locale", "en");
    run.go_to(rm_lang);
    EXPECT_EQ(run.game().state().local, "tr");
}

TEST(Label, ALinkOpensOnATapButNotOnADragOrUnderABlocker) {
    for (const char* language : {"en", "ar"}) {
        ServicedGame run(R"({"addresses": {"privacy": "https://a.org/p"}})", {.language = language});
        const Vec2 at{500, 300};
        auto& link = run.world().create<obj_text_only>(at, -1);
        link.string_name = "privacy";
        link.need_height = 21;
        link.is_clickable = link.big_bbox = true;
        link.set_text(40);
        // The enlarged box is about 20 taller than the text's 21, and still centred on the label's
        // position.
        EXPECT_NEAR(link.box().height(), 41, 3);
        EXPECT_NEAR(distance(link.box().centre(), at), 0, 0.01);

        // Moving 61 makes it a drag and opens nothing; moving 59 still counts as a tap. The last
        // tap falls on the blocker, so three touches open one page.
        run.drag(at, at + Vec2{61, 0});
        run.drag(at, at + Vec2{59, 0});
        run.world().create<obj_block>({}, 5);
        run.tap(at);
        EXPECT_THAT(run.logged(Log::Kind::page), ElementsAre("https://a.org/p"));
    }
}

} // namespace
