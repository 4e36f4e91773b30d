/*
 * Registers the game's scenes with the world from one constant table, which pairs a scene with its
 * set-up function, its size and its frame rate. It also gives the frame the functions through
 * which it reaches the menus, and finally asks for the start scene. A new scene needs a row here
 * and a set-up function that takes the Game.
 */
#include "app/scenes.h"

#include "frame/ads/pause_scene.h"
#include "frame/developer/test_menu.h"
#include "frame/game.h"
#include "frame/hooks.h"
#include "frame/scenes/scene_names.h"
#include "frame/start/start_up.h"
#include "menus/dress_up/dress_up.h"
#include "menus/garage/garage.h"
#include "menus/map/map_menu.h"
#include "menus/older/older_menu.h"
#include "menus/parents/difficulty_screen.h"
#include "menus/parents/older_room.h"
#include "menus/parents/settings.h"
#include "minigames/aerial_platform/aerial_game.h"
#include "minigames/bulldozer/site.h"
#include "minigames/demolition/demolition_game.h"
#include "minigames/loader/loader_game.h"
#include "minigames/mulcher/conveyor_game.h"
#include "minigames/mulcher/repair/repair_break.h"
#include "minigames/mulcher_clearing/clearing_game.h"
#include "minigames/road_roller/road_roller_game.h"
#include "minigames/roller_race/roller_race.h"
#include "minigames/truck/truck_game.h"
#include "minigames/truck_road/road_game.h"
#include "minigames/warehouse/warehouse.h"
#include "platform/world/world.h"
#include "quests/electric/electric_quest.h"
#include "quests/quest_frame_rate.h"
#include "quests/wallpapers/wallpapers_quest.h"
#include "quests/windows/windows_quest.h"
#include "stages/action/action_stage.h"
#include "stages/assembly/assembly_stage.h"
#include "stages/assembly/editor/part_editor.h"
#include "stages/drive/drive_stage.h"
#include "stages/gas_station/gas_station.h"
#include "stages/service/service_stage.h"
#include "text/language_screen.h"

namespace {

// A row may stop after its set-up function and take the usual size and rate. The fields are filled
// in order, so a row that changes only the rate must write the size out too, as rm_windows does
// with {1024, 575}. A plain function pointer lets the table be constexpr.
struct SceneRow {
    Scene scene;
    void (*set_up)(Game&);
    Vec2 size{1024, 575};
    Frames rate = frame_rate;
};

// clang-format off
constexpr SceneRow scenes[] = {
    {rm_start, set_up_start},
    {rm_transition, set_up_pause_scene},
    {rm_lang, set_up_language_screen},
    {rm_new_menu, set_up_map_menu},
    {rm_main, set_up_older_menu},
    {rm_garage, set_up_garage},
    {rm_dressup, set_up_dress_up},
    {rm_parent_control, set_up_parents_page},
    {rm_parental_roadmap, set_up_parents_page},
    {rm_change_lvl_difficulty, set_up_difficulty_screen},
    {rm_parental, set_up_older_parents_room},
    {rm_menu, set_up_test_menu},
    {rm_assamble, set_up_assembly},
    {rm_edit, set_up_part_editor},
    {rm_game, set_up_drive, drive_scene_size},
    {rm_action, set_up_action_stage},
    {rm_mulcher_minigame, set_up_mulcher_game},
    {rm_mulcher_service, set_up_mulcher_repair},
    {rm_mulcher, set_up_mulcher_clearing},
    {rm_destroy, set_up_demolition},
    {rm_destroy_ed1, set_up_demolition_editor},
    {rm_tractor_minigame, set_up_bulldozer_site},
    {rm_minigame_road_roller, set_up_road_roller},
    {rm_loader, set_up_loader, loader_scene_size},
    {rm_warehouse, set_up_warehouse, warehouse_scene_size},
    {rm_gasStation, set_up_gas_station},
    {rm_Service, set_up_service_stage},
    {rm_windows, set_up_windows, {1024, 575}, quest_frame_rate},
    {rm_wallpapers, set_up_wallpapers, {1024, 575}, quest_frame_rate},
    {rm_electric, set_up_electric, electric_scene_size, quest_frame_rate},
    {rm_truck_minigame, set_up_truck_game, truck_scene_size},
    {rm_truck, set_up_truck_road},
    {rm_airPlatform, set_up_aerial_platform},
    {rm_RollerGame, set_up_roller_race},
};
// clang-format on

} // namespace

void define_scenes(Game& game) {
    // The whole set of hooks is replaced at once, so one left out of this list falls back to its
    // default instead of keeping an earlier value. This comes before the first scene is asked for,
    // so the hooks are in place when it is set up.
    game.hooks() = {.create_new_menu = create_new_menu,
                    .create_menu = create_menu,
                    .create_dress_up_instances = create_dress_up_instances,
                    .read_new_menu = read_new_menu};
    // The lambda copies the set-up pointer but holds the game by reference, so the game must stay
    // at the same address for as long as its world can enter scenes.
    for (const SceneRow& row : scenes)
        game.world().define_scene(
            row.scene, row.size, [&game, set_up = row.set_up] { set_up(game); }, row.rate);
    // Stays below the loop, so that rm_start is defined by the time it is asked for.
    game.world().go_to(rm_start);
}
