#include "stages/gas_station/card_slot.h"

#include "assets/stages/gas_station.h"
#include "platform/graphics/painter.h"
#include "stages/gas_station/car.h"
#include "stages/gas_station/fixture.h"
#include "stages/gas_station/nozzle.h"
#include "stages/gas_station/side_menu.h"

namespace {

constexpr double card_speed = 0.02;
constexpr double out_when_in = 0.2;

constexpr double slot_width = 40.95;
constexpr double card_length = 55 * 0.91;
constexpr double left_edge_direction = -95.55;
constexpr double right_edge_direction = -68.25;
constexpr double foreshortened = 0.1; ///< this much more of the picture shows than sticks out

} // namespace

void obj_card_insert::on_step() {
    if (phase == Phase::going_in && at_most(prog, out_when_in)) {
        phase = Phase::in;
        fixture<obj_fuelGun>(*this).unlock();
        fixture<obj_gasStationCar>(*this).open_cap();
    }
    if (phase == Phase::coming_out && at_least(prog, 1))
        return remove();
    prog = approach(prog, phase == Phase::coming_out ? 1 : out_when_in, card_speed);
}

void obj_card_insert::on_destroy() {
    fixture<obj_gasStationMenu>(*this).slide_in();
}

void obj_card_insert::on_draw(Painter& painter) {
    const Vec2 left_end = position - Vec2{slot_width, 0};
    // A picture repeats beyond its frame, so the card would show its own far end at the slot.
    const double at_slot = std::max(0.0, 1 - prog - foreshortened);
    // The card's outer corners, (`dx2`, `dy2`) and (`dx1`, `dy1`) from the two ends of the slot.
    const Vertex card[] = {{position + polar(card_length * prog, right_edge_direction), {1, 1}},
                           {position, {1, at_slot}},
                           {left_end + polar(card_length * prog, left_edge_direction), {0, 1}},
                           {left_end, {0, at_slot}}};
    painter.strip(card, spr_credit_card);
}
