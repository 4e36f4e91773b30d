/*
 * Steps a wave through the icons in the order they were added, one swelling at a time.
 */
#include "menus/map/hint_wave.h"

#include "menus/map/icon.h"

void HintWave::add(obj_new_menu_car_icon& icon) {
    list_scale_objects.emplace_back(icon);
}

void HintWave::step() {
    if (!go_upsacle_buttons)
        return;
    if (current == list_scale_objects.size()) {
        current = 0;
        return stop();
    }
    obj_new_menu_car_icon* icon = list_scale_objects[current].get();
    if (icon && !swelling) {
        icon->up_scale_eff = swelling = true;
    } else if (!icon || !icon->up_scale_eff) {
        // The turn ends once the icon has cleared `up_scale_eff` itself, or is gone.
        swelling = false;
        ++current;
    }
}
