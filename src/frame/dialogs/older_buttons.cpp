/*
 * Opens the exit dialog from a scene and offers buttons that close it again. Those buttons act on
 * the dialog by removing every `obj_menu_dialog` in the world, so they need no pointer to it and
 * do nothing to it when none is open.
 */
#include "frame/dialogs/older_buttons.h"

#include "frame/dialogs/exit_dialog.h"
#include "frame/scenes/scene_change.h"
#include "platform/graphics/painter.h"

#include "assets/frame/controls.h"

namespace {
constexpr double dialog_depth = -100;
}

void obj_btn_home::on_create() {
    set_sprite(spr_home_btn);
}

void obj_btn_home::on_tap() {
    if (!in_scene(rm_game))
        create<obj_menu_dialog>(world().scene_centre(), dialog_depth);
}

void obj_btn_home::on_key_down(Key key) {
    // Elsewhere than on the desktop, this button leaves the back key alone.
    if (key == Key::back && game().device().is_desktop())
        on_tap();
}

void obj_menu_dialog_quit::on_create() {
    set_sprite(spr_home_btn);
}

void obj_menu_dialog_quit::on_tap() {
    world().remove_all<obj_menu_dialog>();
}

void obj_menu_dialog_quit::on_draw_overlay(Painter& painter) {
    draw_self(painter);
    if (!in_scene(rm_game))
        painter.sprite(sprite(), start_position);
}

void obj_menu_dialog_home::on_tap() {
    // The base's tap closes the dialog before the scene change is asked for.
    obj_menu_dialog_quit::on_tap();
    state().after_fix = false;
    room_goto_f(game(), rm_main);
}

void obj_menu_dialog_return::on_create() {
    set_sprite(spr_menu_dialog_return);
}

void obj_menu_dialog_return::on_tap() {
    world().remove_all<obj_menu_dialog>();
}

void obj_menu_dialog_return::on_draw_overlay(Painter& painter) {
    draw_self(painter);
    // In the drive it sits one width left of the centre and one height below: 100 by 80 around
    // (640, 360) gives (540, 440).
    const Vec2 place_in_drive = world().scene_centre() + Vec2{-size().x, size().y};
    painter.sprite(sprite(), in_scene(rm_game) ? place_in_drive : start_position);
}
