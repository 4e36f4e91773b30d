/*
 * Turns the state of a level into analytics events and, for the dress-up level, also into one line
 * of text. The two leave reports build paths for send_with_twin. The map report walks its entries
 * and passes each metric to send_metric, which sends it and answers its piece of the summary.
 */
#include "frame/analytics/reports.h"

#include "frame/actor.h"
#include "frame/analytics/events.h"
#include "frame/debug_output.h"
#include "platform/storage/value.h"

namespace {

bool is_metric(const Value& entry) {
    // The size is tested first, as front needs an element. A list of two pairs is no metric,
    // because its first element is a list and not text.
    return entry.list().size() == 2 && entry.list().front().is_text();
}

/// Answers the metric's share of the summary.
std::string send_metric(Game& game, const Value& metric) {
    if (!is_metric(metric))
        return {};
    const std::string name = metric.list().front().text();
    const Value& measured = metric.list().back();
    // A number stays a number; for anything else the text is taken, with the value's JSON handed
    // over as the fallback.
    const Word value = measured.is_number() ? Word(measured.number()) : Word(measured.text(measured.json()));
    const int session = game.progress()[saved::sess_cnt];

    // The flag governs only the event. The debug line and the summary come either way, as in
    // "mode:easy;" for ["mode", "easy"].
    if (game.progress()[saved::send_metrika_AI])
        send_event(game, "ai_learn", {game.state().seed, session, name, value});
    sd(game, joined("ai_learn|", game.state().seed, "|", session, "|", name, ":", value));
    return joined(name, ":", value, ";");
}

} // namespace

void send_electric_leave_events(Game& game, const ElectricAttempts& attempts) {
    // Nothing wrong gives "wrong_0", item 3 alone "wrong_3", and items 2 to 5 "wrong_2_5".
    const bool one_item = attempts.first_wrong == 0 || attempts.first_wrong == attempts.last_wrong;
    const std::string wrong =
        one_item ? joined(attempts.first_wrong) : joined(attempts.first_wrong, "_", attempts.last_wrong);

    // Three events, one for each leaf. Their paths have exactly the five words that send_event
    // allows, so one more level would drop them all.
    for (const std::string& leaf :
         {"wrong_" + wrong, joined("first_done_", attempts.first_done_including_right),
          joined("last_done_", attempts.last_done_including_right)})
        send_with_twin(game, {"racing_script", "electricity", "tap_main_menu",
                              joined("scene_", attempts.stage + 1), leaf});
}

void send_loader_leave_event(Game& game, int all_boxes, int destroyed_boxes_counter) {
    if (all_boxes <= 0 && destroyed_boxes_counter > 0)
        send_with_twin(game, {"racing_script", "loader", "task", "tap_main_menu", destroyed_boxes_counter});
}

std::string send_map_event(Game& game, const Value& data_map, Frames main_counter, bool with_next_button) {
    std::string summary;
    for (const auto& [key, entry] : data_map.map()) {
        sd(game, key);
        // Must come before the list test, since a metric is a list too. Entries that are neither
        // only have their key printed.
        if (is_metric(entry)) {
            summary += send_metric(game, entry);
        } else if (entry.is_list() && key != "cor_end_install_list_" && key != "common_try_install_list_") {
            sd(game, "LIST_START");
            for (const Value& metric : entry.list())
                summary += send_metric(game, metric);
            sd(game, "LIST_END");
        }
    }
    if (with_next_button)
        summary += joined("cor_next_btn:", std::round(double(main_counter) / frame_rate), ";");
    return summary;
}
