// Lays the icons out along the map's road.
#pragma once

class Value;
class obj_new_menu_controller;

/// Makes an icon for each row of the layout, in order, and decides what it stands for and whether it is open.
void create_map_icons(obj_new_menu_controller& menu, const Value& spawn_arr);
