/*
 * Checks what a game does with the values its remote configuration brings, or with a fetch that
 * fails. Each test writes a services file, starts a game under it and steps until the values have
 * arrived, then reads the run state, the saved progress or the logged analytics. Answers that
 * would come from outside are posted into the world by hand.
 */
#include "frame/actor.h"
#include "pilot/pilot.h"
#include "temporary_folder.h"

#include <gtest/gtest.h>

#include <fstream>

namespace {

// Owns the folder of the services file and the game that reads it. There is no game until
// fetching() has made one, so state() and progress() may only be called after it.
class RemoteConfiguration : public testing::Test {
protected:
    /// A game that has not run yet, whose fetch will bring these values.
    Pilot& fetching(std::string_view values) {
        // The values are pasted in as raw text, so a caller can close them early and add a key
        // beside them, as {}, "fails": true does.
        const std::string file = folder.path() + "/services.json";
        // The stream is a temporary and closes at the end of this statement, so the file is
        // complete before the game opens it.
        std::ofstream(file) << R"({"remote_config": {"values": )" << values << "}}";
        // A second call destroys the game before it, and references taken from that game go with
        // it.
        return pilot.emplace(RuntimeOptions{.device = DeviceKind::desktop, .services_file = file});
    }

    RunState& state() { return pilot->game().state(); }
    Progress& progress() { return pilot->game().progress(); }

    // Declared before the game and so destroyed after it: the folder outlasts its reader.
    TemporaryFolder folder;
    std::optional<Pilot> pilot;
};

TEST_F(RemoteConfiguration, SetsTheTimeBetweenInterstitialsWithinItsLimits) {
    for (const auto& [group, timeout] : {std::pair{0, 10}, {2, 15}, {20, 40}}) {
        fetching(R"({"abtest_inter_timeout_android": )" + std::to_string(group) + "}").step(5);
        EXPECT_EQ(state().inter_timeout, timeout);
        // The group moves only the time between interstitials; the time before the first one stays
        // at 29.
        EXPECT_EQ(state().first_inter_timeout, 29);
    }
}

TEST_F(RemoteConfiguration, OffersTheDressUpLevelOnlyInTheRunThatChoseIt) {
    fetching(R"({"ai_learn": 100})").step(5);
    EXPECT_EQ(progress()[saved::show_dress_up], saved::dress_up_offered);
    // The save outlasts the restart, so the second run meets the offer already stored and
    // withdraws it.
    pilot->restart();
    pilot->step(5);
    EXPECT_EQ(progress()[saved::show_dress_up], saved::dress_up_withheld);
}

TEST_F(RemoteConfiguration, SparesAUserWhoStayedAwayAfterAnInterstitial) {
    for (const auto& [away, loyal] : {std::pair{30, true}, {90, false}}) {
        fetching(R"({"inter_only_loyal": 1, "enable_metrica": "[\"loyal\"]"})");
        // Stored before the first step, so that it is there when the values arrive. 30 seconds
        // away counts as loyal and 90 does not.
        pilot->set("show_inet_time", pilot->options().start_time - away);
        pilot->step(5);
        EXPECT_EQ(progress()[saved::loyal_inter], loyal);
        EXPECT_GT(pilot->count_logged(Log::Kind::analytics, loyal ? "user_is_back" : "inter_disabled"), 0);
    }
}

TEST_F(RemoteConfiguration, ThePredictorSetsTheDifficultyOnlyWhenAllowed) {
    for (const auto& [setting, level] : {std::pair{"2", Difficulty::medium}, {"-2", Difficulty::low}}) {
        fetching(std::string(R"({"enable_metrica": "[\"new_mnt\"]", "difficulty_lvl": )") + setting + "}")
            .step(5);
        // The same prediction comes in both rounds: with 2 the difficulty stays medium, with -2
        // the predicted dif_0 makes it low.
        pilot->world().post_answer(
            Value::Map{{"id", "ml_predict"}, {"success", 1}, {"result", "dif_0"}, {"accuracy", 0.87}});
        pilot->step();
        EXPECT_EQ(progress().difficulty(), level);
        // The comparison gives 0 or 1, the number of reports expected. An accuracy of 0.87 is
        // reported in tenths, as 9.
        EXPECT_EQ(pilot->count_logged(Log::Kind::analytics, R"({"ia_accuracy":"9"})"),
                  level == Difficulty::low);
    }
}

TEST_F(RemoteConfiguration, OnlyAFetchThatStaysFailedReportsTheValuesAsDefaults) {
    const auto fetched = [&](int success) {
        pilot->world().post_answer(Value::Map{{"id", "remote_config"}, {"fetch", success}});
    };
    const auto reports = [&] {
        return pilot->count_logged(Log::Kind::analytics, R"({"banner_timeout":"default_25"})");
    };
    for (const bool recovers : {false, true}) {
        fetching(R"({}, "fails": true)");
        pilot->go_to(rm_lang);
        pilot->step(seconds(50));
        // Halfway through the wait comes either a success or one more failure. The failure does
        // not start the wait anew: the report is still due at about 100 seconds, between the
        // checks at 95 and 101.
        fetched(recovers);
        pilot->step(seconds(45));
        state().allowed_metrica_folders = {"Received_remote"};
        EXPECT_EQ(reports(), 0);
        pilot->step(seconds(6));
        EXPECT_EQ(reports(), recovers ? 0 : 1);
        // A failure this late changes nothing: it brings no second report, and none at all after a
        // recovery.
        fetched(false);
        pilot->step(seconds(101));
        EXPECT_EQ(reports(), recovers ? 0 : 1);
    }
}

// In a quest, which runs at sixty frames a second, the failed fetch still waits its hundred seconds.
TEST_F(RemoteConfiguration, AFailedFetchWaitsItsSecondsInAQuestToo) {
    fetching(R"({}, "fails": true)");
    pilot->go_to(rm_windows, Vehicle::destroyer);
    ASSERT_EQ(pilot->world().frame_rate(), 60);
    state().allowed_metrica_folders = {"Received_remote"};
    const auto waited_until = [&](double seconds) {
        // Goes by the device's clock and not by a number of steps, which would depend on the frame
        // rate. In here `seconds` is the parameter and hides the function of that name.
        while (pilot->game().device().now() - pilot->options().start_time < seconds)
            pilot->step();
        return pilot->count_logged(Log::Kind::analytics, R"({"banner_timeout":"default_25"})");
    };
    EXPECT_EQ(waited_until(99), 0);
    EXPECT_EQ(waited_until(101), 1);
    EXPECT_EQ(pilot->scene(), rm_windows);
}

} // namespace
