/*
 * Plays a whole game step by step through advertisements, promotions and analytics, with the
 * services set by a JSON text or left at their defaults. A typical test leaves a scene, waits for
 * an interstitial, closes it and checks that the curtain goes and that taps reach the game again.
 * Others count analytics events and opened pages in the log, which keeps growing, so they clear it
 * or take a count beforehand. The last tests run a scene at a quest's frame rate and check that
 * the services still keep time in seconds.
 */
#include "frame/ads/ad_break.h"
#include "frame/ads/banner.h"
#include "frame/ads/pause_scene.h"
#include "frame/audio/sounds.h"
#include "frame/dialogs/no_internet.h"
#include "frame/promo/caption_button.h"
#include "frame/promo/icon.h"
#include "frame/promo/panel_button.h"
#include "frame/run/struct_file.h"
#include "frame/scenes/curtain.h"
#include "frame/serviced_game.h"
#include "platform/storage/storage.h"
#include "quests/quest_frame_rate.h"

#include <gmock/gmock.h>

using testing::HasSubstr;
using testing::IsEmpty;

namespace {

// Call this once a departure or a break is under way. Its ASSERT lines end this helper and not the
// calling test, which goes on after a failure.
void expect_interruption_and_resume(ServicedGame& run) {
    ASSERT_TRUE(run.await_interstitial());
    run.step(5);
    EXPECT_FALSE(run.banner_shows());
    EXPECT_FALSE(run.takes_taps());
    EXPECT_TRUE(run.interstitial_shows());
    run.tap_close_box();
    EXPECT_FALSE(run.interstitial_shows());
    ASSERT_TRUE(run.step_until([&] { return !run.world().exists<Curtain>(); }));
    EXPECT_TRUE(run.toy->heard_scene_start);
    EXPECT_TRUE(run.takes_taps());
}

TEST(Advertising, TheExamplePlaysThroughAndTheGameResumesAfterEachInterruption) {
    ServicedGame run;
    const auto events = [&](std::string_view text) { return run.count_logged(Log::Kind::analytics, text); };

    // Nothing has loaded yet, so the promotion stands in.
    run.leave_for_other_game();
    expect_interruption_and_resume(run);
    EXPECT_EQ(events(R"({"org.example.town":"show"})"), 1);
    EXPECT_EQ(events(R"({"org.example.town":"click"})"), 1);

    ASSERT_TRUE(run.step_until([&] { return run.banner_shows(); }));
    // The count is taken before the tap to show that a tap on the banner does not reach the game
    // as well.
    const int taps = run.toy->taps;
    run.tap(banner_rect(run.game())->centre());
    EXPECT_EQ(run.toy->taps, taps);

    for (int chance = 1; chance <= 4; ++chance) {
        SCOPED_TRACE(chance);
        ASSERT_TRUE(run.await_chance());
        run.leave_for_other_game();
        // On the fourth chance the way leads through a pause scene that waits. A tap elsewhere and
        // the back key leave the game there, and its button moves on.
        if (chance == 4) {
            ASSERT_TRUE(run.step_until([&] { return run.scene() == rm_transition; }));
            run.tap(run.world().scene_centre() - Vec2{0, 100});
            run.press(Key::back);
            run.step(seconds(3));
            ASSERT_EQ(run.scene(), rm_transition);
            run.tap(*run.world().first<obj_premium_inter_btn>());
        }
        expect_interruption_and_resume(run);
        EXPECT_TRUE(run.banner_shows());
    }

    ASSERT_TRUE(run.await_chance());
    ASSERT_TRUE(ad_break_due(run.game()));
    // The callback belongs after the interruption: the count is still 0 while the interstitial is
    // up and 1 once the game has resumed.
    int callbacks = 0;
    start_ad_break(run.game(), *run.toy, [&] { ++callbacks; });
    ASSERT_TRUE(run.await_interstitial());
    EXPECT_EQ(callbacks, 0);
    expect_interruption_and_resume(run);
    EXPECT_EQ(callbacks, 1);
    EXPECT_FALSE(ad_break_due(run.game()));
    // The promotion, the four chances and this break make six interruptions.
    EXPECT_EQ(events(R"({"after_inter":"6"})"), 1);

    run.go_to(rm_new_menu);
    // With the log emptied, the pages counted below come from these icons.
    run.log.clear();
    for (int icon = 1; icon <= 2; ++icon) {
        ASSERT_TRUE(run.step_until([&] { return run.world().exists<obj_ipromo>(); }));
        run.tap(*run.world().first<obj_ipromo>());
        ASSERT_TRUE(run.step_until([&] { return !run.world().exists<obj_ipromo>(); }));
    }
    EXPECT_EQ(run.count_logged(Log::Kind::page, "org.example.balloons"), 2);
    EXPECT_FALSE(run.banner_shows());
    EXPECT_FALSE(run.world().exists<obj_static_promo_panel>());

    // The icons are used up. The panel's second application turns out to be installed.
    run.go_to(rm_new_menu);
    run.step(seconds(1) + 2);
    ASSERT_EQ(run.world().count<obj_static_promo_btn>(), 4);
    run.tap(run.world().first<obj_static_promo_panel>()->box().centre() - Vec2{50, 0});
    run.step(10);
    EXPECT_EQ(run.count_logged(Log::Kind::page, "org.example.house"), 1);
    EXPECT_EQ(run.world().count<obj_static_promo_btn>(), 3);
    EXPECT_TRUE(run.takes_taps());
    EXPECT_THAT(*run.game().storage().read("analytics.jsonl"),
                HasSubstr(R"({"event":"discovered","parameters":{"rm_transition":""},)"));
}

TEST(Advertising, WithNothingToShowABreakCallsBackAndTheGameGoesOn) {
    ServicedGame run("{}");
    run.step(seconds(30));
    // With no interstitial to wait for, the callback still has to run, and just once, since it is
    // how the caller learns that the break is over.
    int callbacks = 0;
    start_ad_break(run.game(), *run.toy, [&] { ++callbacks; });
    ASSERT_TRUE(run.step_until([&] { return !run.world().exists<Curtain>(); }));
    EXPECT_EQ(callbacks, 1);
    run.leave_for_other_game();
    ASSERT_TRUE(run.settle_in(rm_electric));
    EXPECT_TRUE(run.takes_taps());
    EXPECT_FALSE(run.banner_shows());
    EXPECT_FALSE(banner_rect(run.game()));
}

TEST(Advertising, ThePromotionCanBeClosedOnThePauseScenesRoad) {
    ServicedGame run("{}", {.device = DeviceKind::desktop});
    // With this key held, the first departure already goes by way of the pause scene. The key is
    // let go there, before the tap.
    run.key(Key::right_shift, true);
    run.leave_for_other_game();
    ASSERT_TRUE(run.step_until([&] { return run.scene() == rm_transition; }));
    run.key(Key::right_shift, false);
    run.tap({20, 300});
    expect_interruption_and_resume(run);
    EXPECT_EQ(run.scene(), rm_electric);
}

TEST(Advertising, AUserWhoLeavesForOverAMinuteDuringAnInterstitialSeesNoMore) {
    for (const double absence : {58, 61}) {
        ServicedGame run;
        ASSERT_TRUE(run.await_chance());
        run.leave_for_other_game();
        ASSERT_TRUE(run.await_interstitial());
        Device& device = run.game().device();
        // The clock is moved on by wrapping the old one, which is copied into the lambda; calling
        // device.now from inside would call the wrapper itself without end. The two absences lie
        // on either side of 60 seconds.
        device.now = [before = device.now, absence] { return before() + absence; };
        run.press(Key::back);
        run.step(3);
        EXPECT_FALSE(run.interstitial_shows());
        EXPECT_EQ(run.game().progress()[saved::loyal_inter], absence < 60);
    }
}

TEST(Advertising, AToddlerCannotStrandTheGameInAnAdvertisement) {
    ServicedGame run;
    for (int round = 0; round < 12; ++round) {
        // Rounds 2, 5, 8 and 11 start a break in place and the other eight leave the scene, so the
        // mashing falls on both ways into an advertisement.
        if (round % 3 == 2)
            start_ad_break(run.game());
        else
            run.leave_for_other_game();
        run.mash(seconds(15));
        // The pause scene waits for its button, so a game still standing there is moved on before
        // the interstitial is closed.
        if (run.scene() == rm_transition)
            run.tap(*run.world().first<obj_premium_inter_btn>());
        run.step(seconds(3));
        run.tap_close_box();
        ASSERT_TRUE(run.step_until([&] { return !run.world().exists<Curtain>(); })) << round;
        ASSERT_TRUE(run.takes_taps()) << round;
    }
}

TEST(Advertising, TheMusicStaysPausedWhenTheApplicationReturnsToAnInterstitial) {
    ServicedGame run;
    ASSERT_TRUE(run.await_chance());
    run.leave_for_other_game();
    ASSERT_TRUE(run.await_interstitial());
    run.pause();
    run.step(3);
    run.resume();
    run.step(3);
    EXPECT_TRUE(run.game().audio().is_paused(run.game().state().bg_sound));
    run.tap_close_box();
    run.step(seconds(3));
    EXPECT_FALSE(run.game().audio().is_paused(run.game().state().bg_sound));
    // A sound that has been stopped is not paused either, so playing is checked as well.
    EXPECT_TRUE(snd_is_playing(run.game(), run.game().state().bg_sound));
}

TEST(Offline, NothingLoadsOrIsPromotedAndAButtonThatNeedsTheNetworkSaysSo) {
    const std::string apps = R"([{"link": "https://a.org/x", "picture": "spr/promo/poster.png"}])";
    // A banner, an interstitial and an icon are on offer, so what stays away below does so because
    // the game is offline.
    ServicedGame run(R"({"online": false,
                         "advertising": {"banner": {"width": 320, "height": 50}, "interstitial": true},
                         "promotions": {"icon": )" +
                     apps + "}}");
    run.step(seconds(30));
    EXPECT_FALSE(run.game().state().remote_init);
    EXPECT_FALSE(run.banner_shows());
    EXPECT_FALSE(run.ads().int_load);

    run.go_to(rm_new_menu);
    run.step(seconds(3));
    EXPECT_FALSE(run.world().exists<obj_ipromo>());
    run.tap(run.world().create<obj_btn_another_game>(run.world().scene_centre()));
    EXPECT_TRUE(run.world().exists<obj_no_internet>());
    run.step(seconds(2));
    EXPECT_FALSE(run.world().exists<obj_no_internet>());
}

TEST(PromotionPanel, DraggingMovesThePicturesRoundAndOpensNothing) {
    const std::string app = R"({"link": "https://a.org/x", "picture": "spr/promo/poster.png"})";
    ServicedGame run(R"({"promotions": {"panel": [)" + app + "," + app + "," + app + "," + app + "]}}");
    run.go_to(rm_new_menu);
    run.step(seconds(20));
    const Rect panel = run.world().first<obj_static_promo_panel>()->box();
    // The button is remembered by pointer, because after the drag another one may be nearest to
    // the centre. It has to follow the finger's 60 to the left, to within 6.
    const auto* middle = run.world().nearest<obj_static_promo_btn>(panel.centre());
    const double before = middle->position.x;
    EXPECT_NEAR(before, panel.centre().x, 55);
    run.drag(panel.centre(), panel.centre() - Vec2{60, 0});
    EXPECT_NEAR(middle->position.x, before - 60, 6);
    EXPECT_THAT(run.logged(Log::Kind::page), IsEmpty());
}

TEST(AnalyticsController, ReportsEntriesTicksAndTheWayTaken) {
    ServicedGame run;
    run.world().define_scene(rm_game, {1024, 575}, [] {});
    run.world().define_scene(rm_destroy, {1024, 575}, [] {});
    for (const Scene scene : {rm_game, rm_destroy, rm_game}) {
        run.go_to(scene, Vehicle::truck, scene == rm_game);
        run.step(seconds(11));
    }
    for (const char* event : {R"({"endless":{"rm_game":{"spr_truckAnim":"enter"}}})",
                              R"({"rm_destroy":"enter"})", R"({"rm_race_ext":{"endless":"spr_truckAnim"}})",
                              R"({"special":"destroyer"})", R"({"rm_minigame_ext":{"story":"destroyer"}})"})
        EXPECT_GE(run.count_logged(Log::Kind::analytics, event), 1) << event;
    // The scene is entered twice, but its discovery is reported once.
    EXPECT_EQ(run.count_logged(Log::Kind::analytics, R"({"rm_game":""})"), 1);
    run.world().go_to(rm_windows);
    run.step();
    EXPECT_GE(run.count_logged(Log::Kind::analytics, R"({"rm_race_endless":"2"})"), 1);
}

TEST(AnalyticsController, TheDiscoveredScenesFileCannotRedirectItsOwnSaving) {
    // The first text holds a usable map, so rm_old is kept, and its file_name must not decide
    // where the record is written. The other two have no map under "rooms", and there the record
    // has to start afresh.
    for (const char* json :
         {R"({"rooms": {"rm_old": 1}, "file_name": "other.map"})", R"({"rooms": 5})", "[1]"}) {
        Pilot run;
        save_struct(run.game(), *Value::parse(json), "discovered_rooms.map");
        run.go_to(rm_lang);
        const Value record = *load_struct(run.game(), "discovered_rooms.map");
        EXPECT_TRUE(record["rooms"].contains("rm_lang")) << json;
        EXPECT_EQ(record["rooms"].contains("rm_old"), (*Value::parse(json))["rooms"].is_map());
        EXPECT_FALSE(run.game().storage().exists("other.map"));
    }
}

TEST(Services, KeepTheGamesClockInAQuestThatRunsFaster) {
    ServicedGame run;
    // The set-up creates a new tap counter each time the scene starts, so run.toy has to be
    // pointed at it again.
    const auto set_up = [&run] {
        setup_view_uw(run.game());
        run.toy = run.world().create<TapCounter>();
    };
    run.world().define_scene(rm_electric, {1024, 575}, set_up, quest_frame_rate);
    // Each frame at the rate of the scene that it runs in.
    const auto seconds_until = [&](auto&& done) {
        // The limit of 600 seconds lets a condition that does not come true end in a failed
        // comparison instead of a test that hangs.
        double seconds = 0;
        while (!done() && seconds < 600) {
            seconds += 1.0 / run.world().frame_rate();
            run.step();
        }
        return seconds;
    };
    const auto ticks = [&] { return run.count_logged(Log::Kind::analytics, "session"); };
    const auto seconds_to_next_tick = [&] {
        const int before = ticks();
        return seconds_until([&] { return ticks() > before; });
    };
    // From an interstitial's close to the next chance of one.
    const auto pause_after_interstitial = [&] {
        run.leave_for_other_game();
        // An ASSERT needs a function that returns nothing, and this one gives back a time, so
        // EXPECT stands here.
        EXPECT_TRUE(run.await_interstitial());
        run.tap_close_box();
        EXPECT_FALSE(run.interstitial_shows());
        return seconds_until([&] { return run.ads().int_load && run.ads().interTimer == 0; });
    };

    // This call starts somewhere between two ticks and just brings the game to the next one, so
    // that the call after it measures a whole period. The same is done again after the change of
    // scene.
    seconds_to_next_tick();
    EXPECT_NEAR(seconds_to_next_tick(), 10, 0.05);
    ASSERT_TRUE(run.await_chance());
    // Each departure changes the scene, so this pause is timed in rm_electric and the one after it
    // in rm_windows.
    const double in_quest = pause_after_interstitial();
    ASSERT_EQ(run.scene(), rm_electric);
    seconds_to_next_tick();
    EXPECT_NEAR(seconds_to_next_tick(), 10, 0.05);
    EXPECT_TRUE(run.takes_taps());
    const double in_menu = pause_after_interstitial();
    ASSERT_EQ(run.scene(), rm_windows);
    EXPECT_GT(in_menu, 5);
    EXPECT_NEAR(in_quest, in_menu, 0.1);

    // The curtain that closes over a scene, while the next interstitial waits.
    const auto seconds_to_leave = [&] {
        const Scene from = run.scene();
        run.leave_for_other_game();
        const double closing = seconds_until([&] { return run.scene() != from; });
        EXPECT_TRUE(run.step_until([&] { return !run.world().exists<Curtain>(); }));
        return closing;
    };
    // One more interstitial is shown and closed on the way back to rm_electric, so that both
    // departures after it are timed while the next one is still waiting.
    run.leave_for_other_game();
    ASSERT_TRUE(run.await_interstitial());
    run.tap_close_box();
    ASSERT_TRUE(run.step_until([&] { return !run.world().exists<Curtain>(); }));
    ASSERT_EQ(run.scene(), rm_electric);
    const double from_quest = seconds_to_leave();
    EXPECT_GT(from_quest, 0.3);
    EXPECT_NEAR(seconds_to_leave(), from_quest, 0.05);
}

// The banner's minutes and the time spent in a room are reported in the game's seconds in a quest too.
TEST(AnalyticsController, CountsTheBannersMinutesAndTheRoomsTimeInSecondsInAFasterScene) {
    ServicedGame run;
    run.world().define_scene(
        rm_electric, {1024, 575}, [&run] { setup_view_uw(run.game()); }, quest_frame_rate);
    run.world().go_to(rm_electric);
    ASSERT_TRUE(run.step_until([&] { return run.world().scene() == rm_electric && run.banner_shows(); }));
    ASSERT_EQ(run.world().frame_rate(), quest_frame_rate);

    const auto minutes = [&] {
        return run.count_logged(Log::Kind::analytics, R"("banner_show_time":"tick")");
    };
    const auto frames_to_next_minute = [&] {
        const int before = minutes();
        int frames = 0;
        while (minutes() == before && frames < 3 * 60 * quest_frame_rate) {
            run.step();
            ++frames;
        }
        return frames;
    };
    // The first count starts within a minute and just reaches its end. The second covers a whole
    // minute and has to be right to the frame.
    frames_to_next_minute();
    EXPECT_EQ(frames_to_next_minute(), 60 * quest_frame_rate);

    // A room left 25 seconds after it began was seen in three spans of ten seconds.
    run.world().go_to(rm_windows);
    run.step();
    // Coming back from another room starts a new stay, so the minutes counted above are not part
    // of the 25 seconds.
    run.world().go_to(rm_electric);
    run.step();
    run.step(25 * quest_frame_rate);
    run.world().go_to(rm_windows);
    run.step();
    EXPECT_EQ(run.count_logged(Log::Kind::analytics, R"({"rm_electric":"3"})"), 1);
}

} // namespace
