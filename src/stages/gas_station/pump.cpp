/*
 * Turns presses into fuel. The nozzle calls stand_by when it is in the cap, press then keeps the
 * counter going, and on_step passes the counter's share on to the tank views until the fuel is
 * reached. finish withdraws the nozzle, closes the cap and lets the tank views fade. From then on
 * `filled` stops further counting, and the nozzle reads it to lock itself and have the card
 * returned.
 */
#include "stages/gas_station/pump.h"

#include <cmath>
#include <numbers>

#include "assets/stages/gas_station.h"
#include "frame/analytics/events.h"
#include "frame/audio/sounds.h"
#include "frame/touch/blocker.h"
#include "platform/graphics/painter.h"
#include "stages/gas_station/car.h"
#include "stages/gas_station/card_slot.h"
#include "stages/gas_station/fixture.h"
#include "stages/gas_station/nozzle.h"
#include "stages/gas_station/side_menu.h"
#include "stages/gas_station/tank_view.h"

namespace {

constexpr double pump_scale = 0.91;
constexpr Vec2 holder_offset{-56, -34};
constexpr Vec2 slot_offset{33.67, 31.85};
constexpr double display_back_frame = 1;
constexpr double dregs = 0.02; ///< the share that the tank view shows of an empty tank

constexpr Vec2 face_offset{16, -107};
constexpr double breath = 0.03;
constexpr Frames breath_length = 64;
constexpr double shut_frame = 1;

} // namespace

bool eyes_shut(Frames lifetime) {
    // Twice in a row now and then, as people do.
    constexpr Frames every = 110, shut_for = 4, again_after = 9;
    const Frames in_turn = lifetime % every;
    // Every third round has the second blink: frames 220 to 223 are shut, 224 to 228 open, and 229
    // to 232 shut again.
    const bool twice = lifetime / every % 3 == 2;
    return in_turn < shut_for || (twice && in_turn >= again_after && in_turn < again_after + shut_for);
}

namespace {} // namespace

void obj_gasStationBody::on_create() {
    set_sprite(spr_gas_station_body);
    frame_speed = 0;
    scale = uniform(pump_scale);
    create<obj_fuelGun>(position + holder_offset, depth);
}

Vec2 obj_gasStationBody::card_slot() const {
    return position + slot_offset;
}

void obj_gasStationBody::take_card() {
    card = create<obj_card_insert>(card_slot(), depth - 1);
    fixture<obj_gasStationMenu>(*this).slide_out();
}

void obj_gasStationBody::return_card() const {
    if (card)
        card->eject();
}

void obj_gasStationBody::stand_by() {
    pressed_with_me = difficulty() == Difficulty::low;
    blink.active_blink = !pressed_with_me;
}

void obj_gasStationBody::on_touch_down() {
    if (!is_blocked(*this))
        press();
}

// Taps and the automatic press both come through here. The first press that counts also settles
// how it goes on: except on the hard level the pump presses itself from then on, so no second tap
// is needed. On the hard level each tap only restarts the counter's countdown.
void obj_gasStationBody::press() {
    if (!fixture<obj_fuelGun>(*this).fueling())
        return;
    blink.active_blink = false;
    if (filled)
        return;
    counter.push();
    if (tapped)
        return;
    tapped = true;
    pressed_with_me = difficulty() != Difficulty::hard;
    send_story_step(game(), {"gas_station", "fuel", "petrol_first_tap"});
}

void obj_gasStationBody::on_step() {
    ++lifetime;
    if (filled)
        return;
    if (pressed_with_me)
        press();
    // Half the fuel shows as 0.52, and the limit keeps a full tank at 1 instead of 1.02.
    for (obj_gasFuel& tank : world().all<obj_gasFuel>())
        tank.level = std::min(counter.share() + dregs, 1.0);
    // sound_counter has to follow finish in the same frame: the counter has just been settled, so
    // the loop is stopped there, while later frames return at the top and would leave it sounding.
    if (counter.reached_fuel())
        finish();
    sound_counter();
    counter.step();
}

void obj_gasStationBody::finish() {
    counter.settle();
    filled = true;
    send_story_step(game(), {"gas_station", "fuel", "petrol_last_tap"});
    fixture<obj_fuelGun>(*this).withdraw();
    fixture<obj_gasStationCar>(*this).close_cap();
    for (obj_gasFuel& tank : world().all<obj_gasFuel>())
        tank.destruct = true;
}

void obj_gasStationBody::sound_counter() {
    if (!counter.running()) {
        snd_stop(game(), number_snd);
        number_snd = {};
    } else if (!snd_is_registered(game(), number_snd)) {
        number_snd = snd_loop(game(), snd_fueling_tap_change_numbers);
    }
}

void obj_gasStationBody::on_draw(Painter& painter) {
    painter.sprite(sprite(), position, {.frame = display_back_frame, .scale = scale});
    counter.draw(painter, placement());
    draw_self(painter);
    draw_face(painter);
    blink.scr_draw_blinck(painter, sprite(), scale.x, position, 0, scale.x);
}

void obj_gasStationBody::draw_face(Painter& painter) const {
    // One breath is a sine over 64 frames: at frame 16 the face is 3% taller and 1.5% narrower, at
    // frame 48 the reverse.
    const double breathing = breath * std::sin(2 * std::numbers::pi * double(lifetime) / breath_length);
    painter.sprite(spr_pump_face, placement().apply(face_offset),
                   {.frame = eyes_shut(lifetime) ? shut_frame : 0,
                    .scale = scaled(scale, {1 - breathing / 2, 1 + breathing})});
}
