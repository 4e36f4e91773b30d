// The back key on the map: it closes the grown-up gate, or asks before the game is left.
#include "menus/map/icon.h"
#include "menus/map/map_menu.h"

#include "frame/audio/voice.h"
#include "frame/dialogs/exit_dialog.h"
#include "frame/help/help_hand.h"
#include "frame/scenes/scene_change.h"
#include "menus/parents/gate.h"
#include "platform/input/input.h"

namespace {

constexpr double exit_dialog_depth = -30;
constexpr Frames back_key_deaf_time = 30; ///< `counter_back_call_permission`

} // namespace

void obj_new_menu_controller::on_key_up(Key key) {
    if (key == Key::back && age >= back_key_deaf_time)
        answer_back_key();
}

void obj_new_menu_controller::answer_back_key() {
    // Comes before the tests, so even a press that is otherwise ignored stops the map from going
    // on to the next entry.
    state().next_tran = false;
    if (scene_is_changing(game()) || any_map_icon(world(), &obj_new_menu_car_icon::press))
        return;
    remove_help(game());
    stop_file(game(), std::exchange(end_game_voice, {}));
    stop_file(game(), std::exchange(end_voice, {}));
    // An open gate takes the press for itself: it is dismissed and no question is asked.
    if (obj_captcha* gate = world().first<obj_captcha>())
        return gate->dismiss();
    // The icons stay locked while the dialog is open; its `on_closed` unlocks them, whichever
    // press opened it.
    lock_map_icons(world(), true);
    if (!world().exists<obj_menu_dialog>())
        create<obj_menu_dialog>(world().camera.overlay_size / 2, exit_dialog_depth).on_closed =
            [&world = world()] { lock_map_icons(world, false); };
}
