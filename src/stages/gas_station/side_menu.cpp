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

obj_gasStationMenu::obj_gasStationMenu(const Birth& birth) : Actor(birth), slide(crv_gas_menu, slide_speed) {}

void obj_gasStationMenu::on_create() {
    set_sprite(spr_gasStationMenu);
    create<obj_GSActionItem>(position - Vec2{0, item_spacing}, depth - 1, Chore::card);
    create<obj_GSActionItem>(position, depth - 1, Chore::wash);
    create<obj_GSActionItem>(position + Vec2{0, item_spacing}, depth - 1, Chore::freshener);
}

void obj_gasStationMenu::slide_in() {
    if (world().exists<obj_GSActionItem>())
        slide.start(position.x, start_position.x + slide_length);
    else
        fixture<obj_gasStationCar>(*this).leave();
}

void obj_gasStationMenu::slide_out() {
    slide.start(position.x, start_position.x);
}

void obj_gasStationMenu::on_step() {
    if (!slide.moving())
        return;
    const bool arrived = slide.step(position.x);
    for (obj_GSActionItem& item : world().all<obj_GSActionItem>()) {
        item.ride_at(position.x);
        if (arrived)
            item.glide_home();
    }
}
