/*
 * Slides a rack in and out at the left edge and makes one tool for each repair role as it comes
 * in. While the rack is heading in, its step carries the tools along sideways; their heights come
 * from their place in the queue alone.
 */
#include "minigames/mulcher/repair/tool_column.h"

#include "assets/frame/motion.h"
#include "assets/vehicles.h"
#include "minigames/mulcher/repair/tool.h"
#include "platform/graphics/painter.h"

namespace {

constexpr double slide_speed = 0.1;

} // namespace

obj_mulcher_menu_selector::obj_mulcher_menu_selector(const Birth& birth)
    : Actor(birth), panel(crv_ease, slide_speed, position.x - width, position.x) {
    position.x = panel.out_place();
}

void obj_mulcher_menu_selector::show_up() {
    panel.slide_in(position.x);
    for (const RepairTool role : {RepairTool::wrench, RepairTool::blades, RepairTool::oil})
        create<obj_service_mulcher_item>({position.x + width / 2, waiting_place(int(role)).y}, depth - 1,
                                         role);
}

void obj_mulcher_menu_selector::hide() {
    panel.slide_out(position.x);
}

// Worked for a view from 0 to 720: the first tool waits at 360, the next at 720 + 360 = 1080, the
// third at 1440.
Vec2 obj_mulcher_menu_selector::waiting_place(int tools_ahead) const {
    return {panel.in_place() + width / 2,
            tools_ahead == 0 ? view().centre().y : view().bottom + view().height() / 2 * tools_ahead};
}

void obj_mulcher_menu_selector::on_step() {
    // Read before the panel steps, so that a frame which starts on the way in still carries the
    // tools, even if the panel arrives in it.
    const bool coming_in = panel.heading_in();
    panel.step(position.x);
    if (coming_in)
        for (obj_service_mulcher_item& tool : world().all<obj_service_mulcher_item>())
            tool.position.x = position.x + width / 2;
}

void obj_mulcher_menu_selector::on_draw(Painter& painter) {
    const double rack_reach = game().sprites().hit_box(spr_gasStSlider).right;
    painter.sprite(spr_gasStSlider, {position.x + width - rack_reach, view().centre().y});
}
