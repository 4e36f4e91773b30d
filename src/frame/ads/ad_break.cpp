/*
 * Tells whether an endless game may break for advertising, and starts the break by creating a
 * curtain at the scene's centre, which carries on from there.
 */
#include "frame/ads/ad_break.h"

#include "frame/ads/ad_curtain.h"
#include "frame/ads/mediation.h"

bool ad_break_due(const Game& game) {
    const auto* ads = game.world().first<mediation>();
    // Without a mediation entity no break is due.
    return game.state().ad_enable && ads && ads->interTimer == 0;
}

void start_ad_break(Game& game, Handle<Entity> owner, std::function<void()> afterwards) {
    World& world = game.world();
    world.create<obj_scr_transition_inter>(world.scene_centre(), Curtain::curtain_depth, std::move(owner),
                                           std::move(afterwards));
}
