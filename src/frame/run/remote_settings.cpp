/*
 * Feeds the numbers of remote configuration into the run state and the progress store. `read`
 * walks `number_keys` in order: each value found is reported, remembered and then applied, and one
 * save at the end writes what the handlers changed. `take_answer` marks a successful fetch in
 * `remote_init`, which decides how values are reported and stops the countdown in `step`. A
 * predicted difficulty is taken only if an earlier `read` has put the matching value in
 * `diff_lvl_peremennaya`.
 */
#include "frame/run/remote_settings.h"

#include "frame/actor.h"
#include "frame/analytics/events.h"
#include "frame/debug_output.h"
#include "frame/helpers.h"
#include "frame/run/install.h"
#include "platform/extensions/extensions.h"
#include "platform/extensions/remote_config.h"
#include "platform/storage/value.h"

namespace {

// Names and values alternate between semicolons. The last value is an empty JSON list, which
// allows no folders.
constexpr std::string_view remote_defaults =
    "inter_only_loyal;0;first_inter_timeout;29;inter_timeout;29;banner_timeout;25;full_open;0;new_menu;0;"
    "ai_learn;0;difficulty_lvl;2;abtest_inter_timeout_android;5;enable_metrica;[]";

constexpr double loyal_return_seconds = 60;
// This and the next are special values of `ai_learn` and `difficulty_lvl`, compared exactly and
// not used as a percentage or a level.
constexpr double dress_up_without_analytics = -1;
constexpr double predictor_sets_difficulty = -2;
/// The seconds between advertisements, for each group of the test: a step a group, within these.
constexpr double inter_timeout_step = 5, shortest_inter_timeout = 10, longest_inter_timeout = 40;

/// A user who did not come back within a minute of an interstitial is shown no more of them.
void apply_loyal_rule(Game& game, double value) {
    Progress& progress = game.progress();
    game.state().inter_only_loyal = value != 0;
    // Switching the rule off also gives interstitials back to a user it had excluded.
    if (value == 0)
        return progress.set(saved::loyal_inter, true);

    const double shown_at = progress[saved::show_inet_time];
    if (!progress[saved::loyal_inter] || shown_at == 0)
        return;
    // Exactly 60 still counts as coming back and 61 does not. The absolute difference treats a
    // clock set back by more than that as staying away too.
    const bool stayed_away = std::abs(game.device().now() - shown_at) > loyal_return_seconds;
    if (stayed_away)
        progress.set(saved::loyal_inter, false);
    send_event(game, "loyal", {stayed_away ? "inter_disabled" : "user_is_back"});
}

void apply_full_open(Game& game, double value) {
    // While the new menu is on, `full_open` keeps its earlier value and the older menu is not
    // opened anew.
    if (game.progress()[saved::show_new_menu])
        return;
    game.state().full_open = value != 0;
    open_older_menu(game);
}

// Zero leaves the stored choice alone, so this key can turn the new menu on but not off.
void apply_new_menu(Game& game, double value) {
    if (value != 0)
        game.progress().set(saved::show_new_menu, true);
}

// The draw is made once for a user: either outcome replaces `dress_up_undecided` in the store, and
// later reads skip it. A percentage of 0 leaves the choice open for a later read.
void choose_dress_up(Game& game, double percent) {
    Progress& progress = game.progress();
    if (progress[saved::show_dress_up] == saved::dress_up_undecided && percent != 0) {
        game.random().reseed();
        const bool unreported = percent == dress_up_without_analytics;
        // With 30, a draw of 30 offers the level and 31 withholds it. The special value -1 offers
        // it without a draw.
        const bool offered = unreported || game.random().whole(100) <= percent;
        progress.set(saved::show_dress_up, offered ? saved::dress_up_offered : saved::dress_up_withheld);
        if (unreported)
            progress.set(saved::send_metrika_AI, false);
    }
    withdraw_stale_dress_up(progress);
}

// `map_remote_variables_value` keeps only views of these names, so they must outlive it, as string
// literals do.
struct NumberKey {
    std::string_view name;
    void (*apply)(Game&, double) = nullptr; ///< none for a key that is only reported
};

// The order counts: `full_open` is applied before `new_menu`, so a read that turns the new menu on
// has already applied `full_open` under the older one.
constexpr NumberKey number_keys[] = {
    {"inter_only_loyal", apply_loyal_rule},
    {"first_inter_timeout", [](Game& game, double value) { game.state().first_inter_timeout = value; }},
    {"inter_timeout"},
    {"banner_timeout"},
    {"full_open", apply_full_open},
    {"new_menu", apply_new_menu},
    {"ai_learn", choose_dress_up},
    {"difficulty_lvl", [](Game& game, double value) { game.state().diff_lvl_peremennaya = value; }},
    {"policy_change"},
    {"abtest_inter_timeout_android",
     [](Game& game, double group) {
         // Group 0 gives 5, raised to 10; group 5 gives 30; group 9 gives 50, cut to 40.
         game.state().inter_timeout = std::clamp(group * inter_timeout_step + inter_timeout_step,
                                                 shortest_inter_timeout, longest_inter_timeout);
     }},
};

void read_allowed_folders(Game& game) {
    const std::string text = game.extensions().remote_config().text("enable_metrica");
    sd(game, text);
    std::vector<std::string>& allowed = game.state().allowed_metrica_folders;
    // Cleared before parsing, so text that is not JSON leaves no folder allowed instead of those
    // from the previous read.
    allowed.clear();
    const std::optional<Value> folders = Value::parse(text);
    if (!folders)
        return sd(game, "enable_metrica is not JSON");
    for (const Value& folder : folders->list())
        if (folder.is_text())
            allowed.push_back(folder.text());
}

void take_prediction(Game& game, const Value& answer) {
    if (answer["success"].number() <= 0 || game.state().diff_lvl_peremennaya != predictor_sets_difficulty)
        return sd(game, "The predicted difficulty is not taken");

    // The position is the level: "dif_1" stands at index 1 and stores 1. Any other result changes
    // nothing and is only logged.
    constexpr std::string_view results[] = {"dif_0", "dif_1", "dif_2"};
    const std::string result = answer["result"].text();
    const double accuracy = answer["accuracy"].number();
    if (const int level = array_find(results, result); level >= 0) {
        game.progress().set(saved::dif_lvl, level);
        game.progress().set(saved::random_generated_diff, level);
        send_event(game, "ai_predict", {game.state().seed, "dif_lvl_with_ai", level});
        send_event(game, "ai_predict", {game.state().seed, "accuracy_with_ai", accuracy});
        // Sent in whole tenths: an accuracy of 0.87 becomes 9.
        send_event(game, "new_mnt", {"ia_accuracy", std::round(accuracy * 10)});
        send_event(game, joined("set_ai_lvl_", level));
    }
    sd(game, joined(result, " ", accuracy));
}

} // namespace

void RemoteSettings::start() {
    game.extensions().remote_config().start(remote_defaults);
}

void RemoteSettings::read() {
    read_allowed_folders(game);
    // A second read follows a successful fetch; without this, the defaults would be reported from
    // both.
    map_remote_variables_value.clear();
    for (const NumberKey& key : number_keys) {
        const std::optional<double> value = game.extensions().remote_config().number(key.name);
        // A key without a number is neither reported nor applied, so the state it governs stays as
        // it was.
        if (!value)
            continue;
        report(key.name, *value);
        map_remote_variables_value.emplace_back(key.name, *value);
        if (key.apply)
            key.apply(game, *value);
    }
    game.progress().save_setting();
}

bool RemoteSettings::take_answer(const Value& answer) {
    const std::string sender = answer["id"].text();
    if (sender == "ml_predict")
        take_prediction(game, answer);
    // A prediction ends here as well: it has been applied already and calls for no new read.
    if (sender != "remote_config")
        return false;

    if (answer["fetch"].number() != 0) {
        // Set before the caller starts the next read, whose first-session reports then drop the
        // "default" mark.
        game.state().remote_init = true;
        return true;
    }
    sd(game, "Remote configuration could not be fetched");
    start_fetch_counter = true;
    return false;
}

// The counter runs out once, so the defaults are reported once (`metrica_fetch_error_sended`).
void RemoteSettings::step() {
    // The subtraction stands last, so time runs only after a failed fetch and while none has
    // succeeded. A success before it runs out leaves the defaults unreported.
    if (start_fetch_counter && !game.state().remote_init && counter_fetch > 0 &&
        !is_above(counter_fetch -= game.world().game_frames(), 0))
        report_defaults();
}

// In the first session, a value read before a successful fetch carries an extra "default" step in
// its path.
void RemoteSettings::report(std::string_view key, double value) {
    send_event(game, "Received_remote", {key, value});
    if (game.progress().in_first_session())
        send_event(game, "Received_remote_first_launch",
                   game.state().remote_init ? EventPath{key, value} : EventPath{key, "default", value});
    sd(game, joined(key, " = ", value));
}

// Sends what the last `read` remembered, without applying it again.
void RemoteSettings::report_defaults() {
    for (const auto& [key, value] : map_remote_variables_value) {
        const EventPath path{key, joined("default_", value)};
        send_event(game, "Received_remote", path);
        if (game.progress().in_first_session())
            send_event(game, "Received_remote_first_launch", path);
    }
}
