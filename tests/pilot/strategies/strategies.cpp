/*
 * Chooses what the child does next from the state of the game. An interstitial is closed before
 * anything else, and a changing scene gets no gesture unless it is the transition scene. Otherwise
 * the table is walked and the plans listed for the current scene are called.
 */
#include "pilot/strategies/strategies.h"

#include "frame/run/run_state.h"
#include "frame/scenes/scene_change.h"
#include "pilot/child.h"

namespace {

// One row of the table. A scene may have several rows, and their plans are called in table order.
struct Strategy {
    Scene scene;
    void (*plan)(Child&);
};

void continue_from_pause(Child& child) {
    child.wait(seconds(1));
    child.tap(child.world().camera.view().corner() + Vec2{30, 30});
}

/// Both kinds of interstitial have their close box at the display's top-right corner.
void close_interstitial(Child& child) {
    constexpr double inset = 50; // pixels
    // The point is set in display pixels and then turned into scene units, so the camera's view
    // does not shift it: a display 1920 wide gives (1870, 50).
    const Vec2 display = child.game().device().display;
    child.let_go();
    child.wait(seconds(1));
    child.tap(child.world().camera.to_scene({display.x - inset, inset}, display));
}

constexpr Strategy strategies[] = {
    {rm_transition, continue_from_pause},
    {rm_new_menu, play_menu},
    {rm_main, play_older_menu},
    {rm_main, play_garage},
    {rm_garage, play_garage},
    {rm_dressup, play_dress_up},
    {rm_parent_control, leave_parents_page},
    {rm_lang, leave_parents_page},
    {rm_change_lvl_difficulty, leave_parents_page},
    {rm_parental_roadmap, leave_parents_page},
    {rm_parental, leave_parents_page},
    {rm_game, play_drive},
    {rm_action, play_action_stage},
    {rm_assamble, play_assembly},
    {rm_mulcher_minigame, play_mulcher_game},
    {rm_mulcher_service, play_mulcher_repair},
    {rm_destroy, play_demolition},
    {rm_tractor_minigame, play_bulldozer_site},
    {rm_minigame_road_roller, play_road_roller},
    {rm_loader, play_loader},
    {rm_warehouse, play_warehouse},
    {rm_truck_minigame, play_truck_game},
    {rm_truck, play_truck_road},
    {rm_airPlatform, play_aerial_platform},
    {rm_RollerGame, play_roller_race},
    {rm_gasStation, play_gas_station},
    {rm_Service, play_service_stage},
    {rm_windows, play_windows_quest},
    {rm_wallpapers, play_wallpapers_quest},
    {rm_electric, play_electric_quest},
};

} // namespace

void plan_next_gesture(Child& child) {
    if (child.game().state().is_inter_visible)
        return close_interstitial(child);
    // The transition scene is let through because its own plan has to tap there to go on.
    if (scene_is_changing(child.game()) && child.world().scene() != rm_transition)
        return;
    // The loop does not stop at a match: in `rm_main` both the older menu's plan and the garage's
    // are called. A scene without a row gets no gesture.
    for (const Strategy& strategy : strategies)
        if (strategy.scene == child.world().scene())
            strategy.plan(child);
}
