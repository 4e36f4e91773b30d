#include "frame/developer/measuring.h"

#include "frame/debug_output.h"
#include "platform/graphics/painter.h"
#include "platform/input/input.h"

void obj_radius_tester::on_create() {
    mt_global = true;
    if (!game().device().is_desktop())
        remove();
}

void obj_radius_tester::on_step() {
    if (!pressed)
        return;
    const double reach = distance(*centre, game().input().pointer());
    if (std::exchange(radius, reach) != reach)
        sd(game(), radius);
}

void obj_radius_tester::on_global_touch_down() {
    if (!game().input().shift())
        return;
    centre = touch();
    radius = 1;
    pressed = true;
}

void obj_radius_tester::on_draw_end(Painter& painter) {
    if (centre)
        painter.circle(*centre, radius, {colours::red, 0.35});
}
