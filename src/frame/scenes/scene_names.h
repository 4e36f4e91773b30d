// Every scene of the game by name. What each holds is defined in the application's table of scenes.
#pragma once

#include "platform/world/scene.h"

// The frame.
inline constexpr Scene rm_start{"rm_start"};
// The string, not the constant's identifier, is what `defined_or_menu` looks up, so it must match
// the name under which the application defines the scene. A mismatch still compiles, but leads to
// the map menu.
inline constexpr Scene rm_transition{"rm_transition"}; ///< the pause before an interstitial
inline constexpr Scene rm_lang{"rm_lang"};

// Menus and the parents' area.
inline constexpr Scene rm_new_menu{"rm_new_menu"}; ///< the map menu
// `room_goto_f` turns this into `rm_new_menu` when the saved `show_new_menu` is set.
// `go_straight_to` and `enter_scene` make no such swap and enter this very scene if it is defined.
inline constexpr Scene rm_main{"rm_main"};         ///< the older menu
inline constexpr Scene rm_garage{"rm_garage"};
inline constexpr Scene rm_dressup{"rm_dressup"};
inline constexpr Scene rm_parent_control{"rm_parent_control"};
inline constexpr Scene rm_change_lvl_difficulty{"rm_change_lvl_difficulty"};
inline constexpr Scene rm_parental{"rm_parental"};
inline constexpr Scene rm_parental_roadmap{"rm_parental_roadmap"};

// The five stages.
inline constexpr Scene rm_assamble{"rm_assamble"};
// Stage progress does not come from the order here: `enter_scene` stores the scene's index in
// `room_order`, and only for a run that is not endless.
inline constexpr Scene rm_gasStation{"rm_gasStation"};
inline constexpr Scene rm_game{"rm_game"}; ///< the drive
inline constexpr Scene rm_action{"rm_action"};
inline constexpr Scene rm_Service{"rm_Service"};

// Mini-games.
inline constexpr Scene rm_mulcher_minigame{"rm_mulcher_minigame"};
inline constexpr Scene rm_mulcher_service{"rm_mulcher_service"};
inline constexpr Scene rm_destroy{"rm_destroy"};
// With `truck_course_editor` set, the start leads here instead of to a menu, after selecting
// `Vehicle::truck`.
inline constexpr Scene rm_truck_minigame{"rm_truck_minigame"};
inline constexpr Scene rm_airPlatform{"rm_airPlatform"};
inline constexpr Scene rm_loader{"rm_loader"};
inline constexpr Scene rm_tractor_minigame{"rm_tractor_minigame"};
// Here `minigame` comes before the machine, so a search for names ending in `_minigame` misses
// this scene.
inline constexpr Scene rm_minigame_road_roller{"rm_minigame_road_roller"};

// Quests.
inline constexpr Scene rm_windows{"rm_windows"};
inline constexpr Scene rm_wallpapers{"rm_wallpapers"};
inline constexpr Scene rm_electric{"rm_electric"};

// Older games.
inline constexpr Scene rm_mulcher{"rm_mulcher"};
// A scene apart from `rm_mulcher_minigame` and `rm_mulcher_service`, just as `rm_truck` is apart
// from `rm_truck_minigame`; a mix-up compiles and opens the other one.
inline constexpr Scene rm_truck{"rm_truck"};
inline constexpr Scene rm_warehouse{"rm_warehouse"};
inline constexpr Scene rm_RollerGame{"rm_RollerGame"};

// For developers.
inline constexpr Scene rm_menu{"rm_menu"};
inline constexpr Scene rm_edit{"rm_edit"};
inline constexpr Scene rm_destroy_ed1{"rm_destroy_ed1"};

// Kept by hand in the order of the declarations above. A new constant does not join by itself:
// without an entry here, code that walks this array passes it over, though the constant still
// works as a target. The array takes its length from the list, so no count needs changing.
inline constexpr Scene all_scenes[] = {rm_start,
                                       rm_transition,
                                       rm_lang,
                                       rm_new_menu,
                                       rm_main,
                                       rm_garage,
                                       rm_dressup,
                                       rm_parent_control,
                                       rm_change_lvl_difficulty,
                                       rm_parental,
                                       rm_parental_roadmap,
                                       rm_assamble,
                                       rm_gasStation,
                                       rm_game,
                                       rm_action,
                                       rm_Service,
                                       rm_mulcher_minigame,
                                       rm_mulcher_service,
                                       rm_destroy,
                                       rm_truck_minigame,
                                       rm_airPlatform,
                                       rm_loader,
                                       rm_tractor_minigame,
                                       rm_minigame_road_roller,
                                       rm_windows,
                                       rm_wallpapers,
                                       rm_electric,
                                       rm_mulcher,
                                       rm_truck,
                                       rm_warehouse,
                                       rm_RollerGame,
                                       rm_menu,
                                       rm_edit,
                                       rm_destroy_ed1};
