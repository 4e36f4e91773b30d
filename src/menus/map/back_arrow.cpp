/*
 * Loads the arrow's picture when the arrow is created, and on a tap asks the map's controller, if
 * there is one, for the supermarket screen.
 */
#include "menus/map/back_arrow.h"

#include "frame/drawing/loaded_sprites.h"
#include "menus/map/map_menu.h"

#include "assets/menus/map.h"

void obj_new_menu_btn_back_to_supermarket::on_create() {
    picture = loadSprite(game(), new_menu_kids_playground_left_1_png);
    set_sprite(picture);
}

void obj_new_menu_btn_back_to_supermarket::on_tap() {
    if (obj_new_menu_controller* menu = world().first<obj_new_menu_controller>())
        menu->show(MapScreen::supermarket);
}
