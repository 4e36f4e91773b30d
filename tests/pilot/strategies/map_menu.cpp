/*
 * Moves through the map menu one action a call, with whatever covers the map dealt with first. The
 * icon to play is worked out anew each time from the saved progress, then tapped if the camera
 * shows it or brought closer by a swipe. With no open story icon the call is handed to
 * play_dress_up.
 */
#include "frame/dialogs/exit_dialog.h"
#include "frame/start/intro.h"
#include "menus/map/icon.h"
#include "menus/map/story_road.h"
#include "menus/parents/gate.h"
#include "pilot/child.h"
#include "pilot/strategies/strategies.h"

namespace {

using Icon = obj_new_menu_car_icon;

/// The next entry; when that is locked or all are played, the open one nearest before it.
const Icon* wanted_icon(const Child& child) {
    const int next = next_entry(child.game().progress());
    const Icon* wanted = nullptr;
    // No break: the last match wins, which is the nearest entry only while icons come in rising
    // index_button order.
    for (const Icon& icon : child.world().all<Icon>())
        if (icon.role.kind == IconKind::story && !icon.role.lock && icon.role.index_button <= next)
            wanted = &icon;
    return wanted;
}

void swipe(Child& child, double across) {
    constexpr Vec2 open_ground{512, 250};
    child.drag({open_ground, open_ground + Vec2{across, 0}});
    child.wait(seconds(0.5));
}

} // namespace

void play_menu(Child& child) {
    const World& world = child.world();
    const RunState& state = child.game().state();
    if (world.exists<obj_intro_player>() || state.move_menu_to_playground)
        return;
    if (world.exists<obj_menu_dialog>() || world.exists<obj_captcha>())
        return child.tap({world.scene_centre().x, 20});
    const Icon* icon = wanted_icon(child);
    if (!icon)
        return play_dress_up(child);
    if (state.next_tran && state.start_pressed_menu_btn_index < playable_entry_count)
        return;
    // An icon right of the centre needs the finger to go left, from x 512 to 262.
    if (world.camera.view().contains(icon->position))
        child.tap(*icon);
    else
        swipe(child, icon->position.x > world.scene_centre().x ? -250 : 250);
}
