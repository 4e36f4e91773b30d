/*
 * Makes one move a call in whichever vehicle menu is showing, chosen by the current scene. In
 * rm_garage a remembered flag allows a single change of vehicle before the play button is tapped.
 * Elsewhere nothing is remembered: the carousel's centre is read afresh on every call, so repeated
 * calls walk it to an open vehicle.
 */
#include "menus/garage/garage.h"
#include "menus/garage/carousel.h"
#include "menus/older/buttons.h"
#include "pilot/child.h"
#include "pilot/strategies/strategies.h"

namespace {

/// The child brings another open vehicle onto the stage once, and then drives off with it.
void play_in_garage(Child& child) {
    const World& world = child.world();
    const auto* garage = world.first<obj_controller_garage>();
    if (!garage)
        return;
    for (const obj_machine_garage& machine : world.all<obj_machine_garage>())
        if (machine.go_right)
            return;
    // Kept between calls and set before the tap, so later calls go on to the play button.
    bool& switched = child.memory<bool>();
    const auto* other = world.first<obj_machine_btn_garage>([&](const obj_machine_btn_garage& button) {
        return button.machine_open && button.machine_number != garage->machines_use_now;
    });
    if (!switched && other) {
        switched = true;
        child.tap(*other);
        return child.wait(seconds(1.5));
    }
    if (const auto* play = world.first<obj_garagePlay>())
        child.tap(*play);
    child.wait(seconds(1));
}

/// The child starts the middle vehicle when it is open, and else steps towards the last open one.
void play_carousel(Child& child) {
    const World& world = child.world();
    const auto* carousel = world.first<obj_menu_controller>();
    if (!carousel || carousel->shifting() || child.game().state().next_tran)
        return;
    const obj_menu_car* centre = carousel->centre();
    if (centre && !centre->locked() && !centre->to_unlock)
        return child.tap(*centre);
    // With progress at 3, a locked centre numbered 1 steps right and one numbered 5 steps left;
    // with no centre it also steps left.
    const bool forward = centre && centre->numb < child.game().progress()[saved::tran_progress];
    const obj_menu_btn* arrow =
        world.first<obj_menu_btn>([&](const obj_menu_btn& it) { return it.right == forward && it.visible; });
    if (arrow)
        child.tap(*arrow);
    child.wait(seconds(0.8));
}

} // namespace

void play_garage(Child& child) {
    if (child.world().scene() == rm_garage)
        play_in_garage(child);
    else
        play_carousel(child);
}
