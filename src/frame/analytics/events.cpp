/*
 * Turns a folder and a path of words into nested JSON, reports it and echoes it to the debug
 * output. The twin and story helpers only build paths; all of them end in send_event, which checks
 * the folder and the length.
 */
#include "frame/analytics/events.h"

#include "frame/debug_output.h"
#include "frame/game.h"
#include "frame/helpers.h"
#include "frame/run/progress.h"
#include "frame/run/run_state.h"
#include "platform/extensions/analytics.h"
#include "platform/extensions/extensions.h"
#include "platform/storage/value.h"

namespace {

constexpr std::size_t longest_path = 5;

std::string echo(std::string_view folder, const EventPath& path) {
    if (path.empty())
        return joined("$$", folder);
    std::string line = joined("$$ ", folder);
    // The last word is left to the return, which sets it off by a colon: folder "f" with a and b
    // gives "$$ f->a: b".
    for (std::size_t index = 0; index + 1 < path.size(); ++index)
        line += "->" + path[index].text;
    return line + (path.size() == 3 ? ":  " : ": ") + path.back().text;
}

} // namespace

bool can_send_event(Game& game, std::string_view folder) {
    if (is_among(folder, game.state().allowed_metrica_folders))
        return true;
    sdm(game, joined("Analytics folder not allowed: ", folder));
    return false;
}

std::string event_parameters(const EventPath& path) {
    if (path.empty())
        return {};
    // Builds from the inside out: for a, b, c the value starts as c, then becomes {"b":"c"}, then
    // {"a":{"b":"c"}}. A single word is kept as a key, not used up as the value.
    auto word = path.rbegin();
    Value nested = path.size() == 1 ? "" : (word++)->text;
    for (; word != path.rend(); ++word)
        nested = Value::Map{{word->text, nested}};
    return nested.json();
}

void send_event(Game& game, std::string_view folder, const EventPath& path) {
    // The folder doesn't count towards the five words. A longer path is dropped whole, without an
    // echo.
    if (!can_send_event(game, folder) || path.size() > longest_path)
        return;
    game.extensions().analytics().report(folder, event_parameters(path));
    sd(game, echo(folder, path));
}

void send_with_twin(Game& game, const EventPath& path) {
    send_with_twins(game, {path});
}

void send_with_twins(Game& game, const std::vector<EventPath>& paths) {
    if (game.progress().in_first_session())
        for (const EventPath& path : paths) {
            // An empty path has no front to rename; it still goes out below as the bare folder.
            if (path.empty())
                continue;
            EventPath twin = path;
            twin.front().text.insert(0, "first_sesion_");
            send_event(game, "other", twin);
        }
    for (const EventPath& path : paths)
        send_event(game, "other", path);
}

void send_story_step(Game& game, const EventPath& step) {
    // These two words leave room for a step of at most three, or send_event drops the path.
    EventPath path{"racing_script", game.state().selectAssCar};
    path.insert(path.end(), step.begin(), step.end());
    send_with_twin(game, path);
}
