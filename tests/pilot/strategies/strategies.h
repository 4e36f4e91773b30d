// What the model child does in each scene. Each strategy plans at most one gesture (see child.h).
#pragma once

class Child;

/// Asks the current scene's strategy, unless a curtain hides the scene.
void plan_next_gesture(Child& child);

void play_menu(Child& child);
void play_older_menu(Child& child);
/// The garage, and the three-vehicle carousel where it is placed.
void play_garage(Child& child);
void play_dress_up(Child& child);
void leave_parents_page(Child& child);

void play_assembly(Child& child);
void play_drive(Child& child);
void play_action_stage(Child& child);
void play_gas_station(Child& child);
void play_service_stage(Child& child);

void play_mulcher_game(Child& child);
void play_mulcher_repair(Child& child);
void play_demolition(Child& child);
void play_bulldozer_site(Child& child);
void play_road_roller(Child& child);
void play_loader(Child& child);
void play_warehouse(Child& child);
void play_truck_game(Child& child);
void play_truck_road(Child& child);
void play_aerial_platform(Child& child);
void play_roller_race(Child& child);

void play_windows_quest(Child& child);
void play_wallpapers_quest(Child& child);
void play_electric_quest(Child& child);
