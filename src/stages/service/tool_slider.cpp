/*
 * Slides the tool shelf between two places 160 apart, and remembers in move_back whether it must
 * return once it is out.
 */
#include "stages/service/tool_slider.h"

#include "assets/stages/service.h"
#include "assets/vehicles.h"

namespace {

constexpr double travel = 160;
constexpr double curve_speed = 0.05;

} // namespace

obj_servMenu::obj_servMenu(const Birth& birth)
    : Actor(birth), panel(crv_service_slider, curve_speed, position.x, position.x + travel) {
    set_sprite(spr_gasStSlider);
}

void obj_servMenu::slide_in() {
    // While it moves inwards no return is needed; on the way out, one is noted for on_step.
    if (moving())
        move_back = panel.heading_out();
    else
        panel.slide_in(position.x);
}

void obj_servMenu::slide_out() {
    move_back = false;
    panel.slide_out(position.x);
}

void obj_servMenu::fetch(std::function<void()> load) {
    slide_out();
    when_out = std::move(load);
    // Set after slide_out, which clears it.
    move_back = true;
}

void obj_servMenu::on_step() {
    panel.step(position.x);
    if (moving() || !std::exchange(move_back, false))
        return;
    if (const auto load = std::exchange(when_out, {}))
        load();
    slide_in();
}
