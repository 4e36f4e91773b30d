/*
 * Moves the game from one scene to another, either behind a curtain actor or directly through the
 * world. Each route swaps an undefined target for the map menu before using it. The curtained
 * route and the tools' entry also record the scene being left and the next one in `RunState`, and
 * `start_up_is_over` reads the former back.
 */
#include "frame/scenes/scene_change.h"

#include "frame/ads/mediation.h"
#include "frame/debug_output.h"
#include "frame/help/help_hand.h"
#include "frame/helpers.h"
#include "frame/run/story.h"
#include "frame/scenes/curtain.h"

namespace {

Scene defined_or_menu(Game& game, Scene target) {
    if (game.world().scene_named(target.name))
        return target;
    sdm(game, joined("There is no scene ", target));
    return rm_new_menu;
}

} // namespace

bool room_goto_f(Game& game, Scene target) {
    World& world = game.world();
    // Settled before the definition check, so that the menu really meant is the one looked up.
    if (target == rm_main && game.progress()[saved::show_new_menu])
        target = rm_new_menu;
    target = defined_or_menu(game, target);

    game.state().room_next_ = target;
    game.state().prew_room_for_snd = world.scene();
    remove_help(game);

    const bool leaves_a_game = world.exists<mediation>() && !is_among(world.scene(), rooms_nointer_on_leave);
    return !world.create<obj_scr_trans>(world.scene_centre(), Curtain::curtain_depth, target, leaves_a_game)
                .removed();
}

bool scene_is_changing(const Game& game) {
    return game.world().exists<obj_scr_trans>();
}

void go_straight_to(Game& game, Scene target) {
    game.world().go_to(defined_or_menu(game, target));
}

bool start_up_is_over(const Game& game) {
    const Scene scene = game.world().scene();
    // The recorded scene stays `rm_start` after the world has moved on, so the rest of the fade
    // still counts as start-up.
    const bool fading_from_logo = game.state().prew_room_for_snd == rm_start && scene_is_changing(game);
    return scene && scene != rm_start && !fading_from_logo;
}

void enter_scene(Game& game, Scene scene, Vehicle vehicle, bool endless) {
    RunState& state = game.state();
    state.selectAssCar = vehicle;
    state.endless = endless;
    state.start_intro = false;
    state.next_tran = false;
    if (const int entry = array_find(event_quests, event[vehicle]); entry >= 0)
        state.start_pressed_menu_btn_index = entry;
    if (const int stage = array_find(room_order, scene); stage >= 0 && !endless)
        state.tran_progress[vehicle] = stage;

    // A curtain left alive would still carry its own target and could change the scene again.
    game.world().remove_all<obj_scr_trans>();
    state.prew_room_for_snd = game.world().scene();
    state.room_next_ = defined_or_menu(game, scene);
    game.world().go_to(state.room_next_);
}
