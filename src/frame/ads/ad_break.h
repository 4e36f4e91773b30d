// A break for advertising within an endless game.
#pragma once

#include "platform/world/handle.h"

#include <functional>

class Game;

/// Advertising is on, and the time between interstitials has passed.
bool ad_break_due(const Game& game);

/// Closes the in-scene curtain `obj_scr_transition_inter`, shows an interstitial if there is one, and
/// opens again. `afterwards` runs as it opens, if `owner` is still there.
void start_ad_break(Game& game, Handle<Entity> owner = {}, std::function<void()> afterwards = {});
