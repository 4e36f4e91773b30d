// The desktop build's keys on the map, for whoever draws it: N shows the town's next stage, and the arrow
// keys nudge the playground.
#include "menus/map/decor.h"
#include "menus/map/map_menu.h"

#include "frame/developer/nudge.h"
#include "platform/input/input.h"

void obj_new_menu_controller::on_key_down(Key key) {
    if (key != Key::n || !game().device().is_desktop())
        return;
    stage = stage % last_town_stage + 1;
    world().remove_all<obj_new_menu_decor>();
    temp_object = create_town(game(), layout, stage);
}

void obj_new_menu_controller::nudge_playground() {
    obj_new_menu_decor* playground = temp_object.get();
    if (!playground)
        return;
    const Vec2 before = playground->position;
    move_object_with_keyboard(playground);
    playground->start_position += playground->position - before;
}
