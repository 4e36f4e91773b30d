#include "frame/debug_output.h"

#include "frame/game.h"
#include "platform/log.h"

void sd(Game& game, const Word& line) {
    if (game.device().is_desktop())
        sdm(game, line);
}

void sdm(Game& game, const Word& line) {
    game.log().debug(line.text);
}
