/*
 * Writes debugging lines to the game's log. Everything here ends in sdm, which does not ask what
 * device it runs on, so a desktop-only function must test that before calling it.
 */
#include "frame/debug_output.h"

#include "frame/game.h"
#include "platform/extensions/extensions.h"
#include "platform/extensions/system_services.h"
#include "platform/log.h"
#include "platform/storage/value.h"

void sd(Game& game, const Word& line) {
    if (game.device().is_desktop())
        sdm(game, line);
}

void sdr(Game& game, const Word& line) {
    if (!game.device().is_desktop())
        return;
    sdm(game, line);
    game.extensions().system().leave_breadcrumb(line.text);
}

void sdm(Game& game, const Word& line) {
    game.log().debug(line.text);
}

void dlog_map(Game& game, const Value& map) {
    if (!map.is_map())
        return dlog(game, "cant log. It is not a map.");
    // Null is written as "undefined", and an empty map writes no line.
    for (const auto& [key, value] : map.map())
        dlog(game, joined(key, ": ", value.is_null() ? "undefined" : value.text(value.json())));
}
