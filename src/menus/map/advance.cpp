// After a story's end the map goes on by itself: to the next entry of the road, or over to the playground.
#include "menus/map/map_menu.h"
#include "menus/map/story_road.h"

namespace {

constexpr Frames pause_between_advances = 300;

} // namespace

void obj_new_menu_controller::go_on_by_itself() {
    if (state().next_tran && age >= next_advance) {
        next_advance = age + pause_between_advances;
        start_following_entry(game());
    }
    if (age >= pause_before_going_on && std::exchange(state().move_menu_to_playground, false)) {
        show(MapScreen::playground);
        if (state().show_help)
            introduce_playground();
    }
}
