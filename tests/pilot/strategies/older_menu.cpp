#include "menus/older/older_menu.h"
#include "frame/dialogs/exit_dialog.h"
#include "frame/start/intro.h"
#include "menus/older/buttons.h"
#include "menus/older/entry.h"
#include "menus/parents/gate.h"
#include "pilot/child.h"
#include "pilot/strategies/strategies.h"

/// The child starts the centred entry when it is open, and else steps towards the last open one. After a
/// story's end it waits while the menu goes on by itself.
void play_older_menu(Child& child) {
    const World& world = child.world();
    if (world.exists<obj_intro_player>())
        return;
    if (world.exists<obj_menu_dialog>() || world.exists<obj_captcha>())
        return child.tap({world.scene_centre().x, 20});
    const obj_menu_ctrl* menu = world.first<obj_menu_ctrl>();
    if (!menu || !menu->ready || child.game().state().next_tran)
        return;
    if (!menu->centred().locked)
        return child.tap(*world.first<obj_play_menu>());
    const bool forward = menu->last_active > menu->butn_num;
    const obj_menu_btn* arrow =
        world.first<obj_menu_btn>([&](const obj_menu_btn& it) { return it.right == forward; });
    if (arrow && arrow->visible)
        child.tap(*arrow);
    child.wait(seconds(0.5));
}
