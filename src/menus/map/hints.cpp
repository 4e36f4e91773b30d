// The map's hint: after a wait set by the difficulty, the open icons swell one by one and a hand taps
// the entry that is to be played next.
#include "menus/map/icon.h"
#include "menus/map/map_menu.h"

#include "frame/help/help_hand.h"

namespace {

constexpr Frames hint_wait_after_lock = 30;
constexpr Vec2 hand_offset{0, -35};
constexpr int last_hinted_entry = 7;

} // namespace

void obj_new_menu_controller::step_hint() {
    if (any_map_icon(world(), &obj_new_menu_car_icon::tap_lock)) {
        hint.restart(hint_wait_after_lock);
    } else if (hint.due()) {
        wave.start();
        point_at_next_entry();
    }
    if (const obj_new_menu_car_icon* icon = playground_icon.get(); icon && icon->pulse)
        wave.stop();
    wave.step();
}

void obj_new_menu_controller::point_at_next_entry() {
    if (const obj_new_menu_car_icon* icon = next_icon.get();
        icon && icon->role.index_button <= last_hinted_entry)
        set_help(game(), icon->start_position + hand_offset, {.replace = true});
}
