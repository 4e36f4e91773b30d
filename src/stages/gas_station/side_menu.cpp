/*
 * Slides the board and carries its items along. slide_in and slide_out start the motion, and
 * on_step moves the board frame by frame until it arrives. When no item is left, slide_in makes
 * the vehicle leave and the board stays where it is.
 */
#include "stages/gas_station/side_menu.h"

#include "assets/stages/gas_station.h"
#include "stages/gas_station/car.h"
#include "stages/gas_station/fixture.h"
#include "stages/gas_station/menu_item.h"

namespace {

constexpr double slide_length = 150;
constexpr double slide_speed = 0.05;
constexpr double item_spacing = 150;

} // namespace

obj_gasStationMenu::obj_gasStationMenu(const Birth& birth)
    : Actor(birth), panel(crv_gas_menu, slide_speed, position.x, position.x + slide_length) {}

void obj_gasStationMenu::on_create() {
    set_sprite(spr_gasStationMenu);
    // `item_1`, `item_2`, `item_3`.
    create<obj_GSActionItem>(position - Vec2{0, item_spacing}, depth - 1, Chore::card);
    create<obj_GSActionItem>(position, depth - 1, Chore::wash);
    create<obj_GSActionItem>(position + Vec2{0, item_spacing}, depth - 1, Chore::freshener);
}

void obj_gasStationMenu::slide_in() {
    if (world().exists<obj_GSActionItem>())
        panel.slide_in(position.x);
    else
        fixture<obj_gasStationCar>(*this).leave(); // the vehicle, `carFuel`
}

void obj_gasStationMenu::slide_out() {
    panel.slide_out(position.x);
}

void obj_gasStationMenu::on_step() {
    if (!panel.moving())
        return;
    // The items take the board's new x, so its step comes first. Arrival at either end lets them
    // glide home.
    const bool arrived = panel.step(position.x);
    for (obj_GSActionItem& item : world().all<obj_GSActionItem>()) {
        item.ride_at(position.x);
        if (arrived)
            item.glide_home();
    }
}
