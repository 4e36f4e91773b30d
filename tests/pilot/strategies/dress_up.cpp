/*
 * Drags one loose safety-kit item per call to the place that `garments` lists under its `ind`;
 * with none loose, it does nothing.
 */
#include "menus/dress_up/garments.h"
#include "menus/dress_up/item.h"
#include "pilot/child.h"
#include "pilot/strategies/strategies.h"

void play_dress_up(Child& child) {
    const auto is_still_to_go_on = [](const obj_dress_up_item& item) {
        return is_safety_kit(item.ind) && item.is(obj_dress_up_item::State::loose);
    };
    if (const obj_dress_up_item* item = child.world().first<obj_dress_up_item>(is_still_to_go_on))
        child.drag({item->position, garments[item->ind].place});
}
