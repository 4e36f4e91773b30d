/*
 * Checks the analytics events, the sprites loaded while the game runs and the reading of numbers
 * from text. Events are sent through the game and read back from its log as JSON, so the tests fix
 * the exact text that is reported. The sprite tests enter a new scene to see the cache emptied.
 */
#include "frame/analytics/activity.h"
#include "frame/analytics/events.h"
#include "frame/analytics/reports.h"
#include "frame/bare_game.h"
#include "frame/drawing/loaded_sprites.h"
#include "frame/helpers.h"

#include "assets/frame/effects.h"
#include "assets/frame/sprites.h"

using testing::ElementsAre;
using testing::HasSubstr;

namespace {

using Events = BareGame;
using LoadedSprites = BareGame;

TEST_F(Events, NestTheirPathEscapeItAndPassOnlyTheAllowList) {
    // The last part of a path becomes the value and the parts before it become nested keys; a
    // single part becomes a key with an empty value.
    send_event(game, "funnel", {rm_game});
    // Whole numbers are written as they are, others with two decimals.
    send_event(game, "funnel", {3, 0.5});
    send_event(game, "funnel", {"a", R"(b","c\)", "d"});
    // Six parts are too many, and no event comes of them.
    send_event(game, "funnel", {1, 2, 3, 4, 5, 6});
    // The allow list minds upper and lower case.
    send_event(game, "Funnel", {"refused"});
    EXPECT_THAT(events("funnel"),
                ElementsAre(R"({"rm_game":""})", R"({"3":"0.50"})", R"({"a":{"b\",\"c\\":"d"}})"));
    EXPECT_THAT(events("Funnel"), ElementsAre());
}

TEST_F(Events, AUserBecomesActiveOnceAfterAStoryAndAQuest) {
    progress.set(saved::total_seconds, 127);
    // Two stories are still no story and quest. The quest makes the user active, and the second
    // quest does not report it again.
    send_active_event(game, Finished::transport);
    send_active_event(game, Finished::transport);
    EXPECT_THAT(events("active"), ElementsAre());
    send_active_event(game, Finished::quest);
    send_active_event(game, Finished::quest);
    // The 127 seconds are reported in tens, as 13.
    EXPECT_THAT(events("active"), ElementsAre(R"({"13":""})"));
}

TEST_F(Events, ReportHowFarTheChildGot) {
    progress.set(saved::sess_cnt, 2);
    // Stages count from 0 and are reported from 1, so stage 1 becomes scene_2.
    send_electric_leave_events(
        game, {.stage = 1, .first_wrong = 2, .last_wrong = 5, .last_done_including_right = 11});
    send_loader_leave_event(game, 1, 4);
    send_loader_leave_event(game, 0, 2);
    EXPECT_THAT(events("other"), ElementsAre(HasSubstr(R"("scene_2":"wrong_2_5")"), HasSubstr("first_done_0"),
                                             HasSubstr("last_done_11"), HasSubstr(R"("tap_main_menu":"2")")));

    const Value metrics = *Value::parse(
        R"({"a": ["time", 1.5], "b": null, "c": [["hat", 1], ["vest", "2"]], "cor_end_install_list_": [["x", 0]]})");
    // The null adds nothing, and a number given as text is written like a real one.
    EXPECT_EQ(send_map_event(game, metrics, 100, true), "time:1.50;hat:1;vest:2;cor_next_btn:3;");
}

TEST_F(LoadedSprites, FallBackWhenMissingAndAreCachedForOneScene) {
    Sprites& sprites = game.sprites();
    const Vec2 gear_origin = sprites.origin(spr_gear);
    EXPECT_EQ(loadSprite(game, "spr/nothing.png", {7, 7}).get(), spr_gear);
    // The fallback is shared, so the origin asked for the missing picture must not be applied to
    // it.
    EXPECT_EQ(sprites.origin(spr_gear), gear_origin);
    EXPECT_TRUE(sprites.skeleton_data(loadSprite(game, "spr/nothing.json").get()));

    const Sprite sky = load_sprite(game, "sky", spr_sky_png, {.x_origin = 30});
    EXPECT_EQ(sprites.origin(sky), (Vec2{30, 400}));
    // Found by its name: the second call returns the same sprite, although it asks for no origin.
    EXPECT_EQ(load_sprite(game, "sky", spr_sky_png), sky);
    enter(rm_gasStation);
    EXPECT_FALSE(sprites.exists(sky));
    EXPECT_TRUE(sprites.exists(load_sprite(game, "sky", spr_sky_png)));
}

TEST(Helpers, ReadNumbersOutOfUntidyTexts) {
    // A number too large for a double, such as 1e999, reads as 0 and not as infinity.
    for (const auto& [text, number] : {std::pair{"1,234.50 $", 1234.5},
                                       {"--5", -5},
                                       {"e5", 5},
                                       {"+2e2", 200},
                                       {"abc", 0},
                                       {"1e999", 0},
                                       {"", 0}})
        EXPECT_EQ(safe_real(text), number) << text;
    EXPECT_EQ(f_real(" 1 700 "), 1700);
    EXPECT_EQ(f_real("nan"), 0);
}

} // namespace
