// How the map scrolls: the child's drag, the screen that it settles on, and the pieces that move with it.
#include "menus/map/back_arrow.h"
#include "menus/map/decor.h"
#include "menus/map/icon.h"
#include "menus/map/map_menu.h"

#include "frame/help/help_hand.h"
#include "frame/touch/blocker.h"
#include "frame/touch/push_button.h"
#include "platform/input/input.h"

namespace {

template <class Piece>
void shift_all(const World& world, double shift_x) {
    for (Piece& piece : world.all<Piece>())
        piece.position.x = piece.start_position.x + shift_x;
}

} // namespace

void obj_new_menu_controller::show(MapScreen screen) {
    strip.settle_on(screen);
    const bool in_sm_menu = screen == MapScreen::supermarket;
    if (progress()[saved::view_camera_in_supermarket] == in_sm_menu)
        return;
    progress().set(saved::view_camera_in_supermarket, in_sm_menu);
    progress().save_setting();
}

// Only when the frame's touches have all been handed out is it known whether this one pressed something.
void obj_new_menu_controller::on_global_touch_down() {
    if (!world().exists<obj_block>())
        drag_start.start(1);
}

void obj_new_menu_controller::start_drag() {
    const auto is_pressed = [](const obj_button& button) { return button.pressed; };
    if (!any_map_icon(world(), &obj_new_menu_car_icon::press) && !world().first<obj_button>(is_pressed))
        strip.grab(game().input().pointer().x);
}

void obj_new_menu_controller::on_global_touch_up() {
    if (!strip.dragged())
        return;
    if (strip.release() && strip.screen() == MapScreen::playground && state().show_help)
        introduce_playground();
    show(strip.screen());
}

void obj_new_menu_controller::place_pieces() {
    for (obj_new_menu_decor& piece : world().all<obj_new_menu_decor>())
        piece.scroll_to(strip.shift_x());
    shift_all<obj_new_menu_car_icon>(world(), strip.shift_x());
    shift_all<obj_new_menu_btn_back_to_supermarket>(world(), strip.shift_x());
    shift_all<obj_help_hand>(world(), strip.shift_x());
}
