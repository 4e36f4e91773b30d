/*
 * Adds up play time in the stored progress and reports once when both kinds of ending have been
 * reached. Both functions save the progress themselves, and the event carries the total that
 * save_time has built up.
 */
#include "frame/analytics/activity.h"

#include "frame/actor.h"
#include "frame/analytics/events.h"

void save_time(Game& game) {
    RunState& state = game.state();
    Progress& progress = game.progress();
    if (!state.save_now_time || !progress[saved::first_session])
        return;

    const double now = game.device().now();
    // The exchange makes this call the start of the next span, so no span counts twice. A clock
    // that was set back still adds a positive time.
    const double elapsed = std::abs(now - std::exchange(state.last_save_time, now));
    progress.set(saved::total_seconds, progress[saved::total_seconds] + int(elapsed + tolerance));
    progress.save_setting();
}

void send_active_event(Game& game, Finished kind) {
    Progress& progress = game.progress();
    progress.set(kind == Finished::transport ? saved::player_passed_transport : saved::player_passed_quest,
                 true);

    // In tens of seconds, with halves rounded up: 125 seconds give 13.
    const double tens_of_seconds = std::round(progress[saved::total_seconds] / 10.0);
    // The flag for this ending is already set above, so the call that completes the pair sends the
    // event itself.
    if (progress[saved::player_passed_transport] && progress[saved::player_passed_quest] &&
        progress[saved::first_session] && !progress[saved::sended_active_event]) {
        send_event(game, "active", {tens_of_seconds});
        progress.set(saved::sended_active_event, true);
    }
    if (game.device().is_desktop())
        send_event(game, "active_debug", {tens_of_seconds});
    progress.save_setting();
}
