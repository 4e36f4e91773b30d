/*
 * Ties both riders to the side menu, which each sends out and later calls back. The dirt does so
 * through its own removal at the end of the wiping animation, the freshener through a timer of 30
 * frames.
 */
#include "stages/gas_station/riders.h"

#include "assets/stages/gas_station.h"
#include "assets/stages/service.h"
#include "frame/audio/sounds.h"
#include "platform/skeleton/skeleton.h"
#include "stages/gas_station/fixture.h"
#include "stages/gas_station/side_menu.h"

namespace {

constexpr double washScale = 0.8;
constexpr Vec2 stain_offset{15, -70};
constexpr std::string_view wiping = "action_0";

constexpr double freshener_scale = 0.3;
constexpr Frames admiring_time = 30;

} // namespace

void obj_cleaner::on_create() {
    random().reseed();
    set_sprite(spr_cleaner);
    scale = uniform(washScale);
    skeleton().play("idle_0");
    skeleton().set_skin(random().pick({"skin_1", "skin_2"}));
    frame_speed = 0;
}

void obj_cleaner::wipe() {
    fixture<obj_gasStationMenu>(*this).slide_out();
    skeleton().play(wiping);
    // on_create has set the speed to 0, so without this the wiping would stand still, never end
    // and never bring the menu back.
    frame_speed = 1;
    snd_play(game(), snd_fueling_glass_soaping_wiping);
}

void obj_cleaner::on_animation_event(std::string_view name) {
    if (name == "wipe")
        snd_play(game(), snd_service_wiping);
}

void obj_cleaner::on_animation_end() {
    // Only the end of the wiping may take the dirt away, not that of the idle animation.
    if (skeleton().animation() == wiping)
        remove();
}

// If no menu item is left by now, this call sends the vehicle off instead.
void obj_cleaner::on_destroy() {
    fixture<obj_gasStationMenu>(*this).slide_in();
}

void obj_cleaner::on_draw(Painter& painter) {
    draw_self(painter);
    blink.scr_draw_blinck(painter, spr_bigDirt1, 1, position + stain_offset);
}

void obj_elka::on_create() {
    set_sprite(spr_elka);
    scale = uniform(freshener_scale);
    fixture<obj_gasStationMenu>(*this).slide_out();
    admiring.start(admiring_time);
}

void obj_elka::call_menu() {
    fixture<obj_gasStationMenu>(*this).slide_in();
}
