/*
 * Takes one mounting place from hidden to outlined, back to hidden while a dropped part flies in,
 * and then to mounted. The outline is an actor of its own, made and removed along with those
 * steps. Receiving the part also creates the tools that fix it, each given the same completion
 * callback.
 */
#include "stages/assembly/mount.h"

#include "stages/assembly/assembled_vehicle.h"

#include "assets/stages/assembly.h"
#include "assets/vehicles.h"
#include "platform/graphics/painter.h"
#include "vehicles/tool_glove.h"

namespace {

enum PartFrame { part_frame, waiting_frame, overlay_frame, wheel_shine_frame };

// How far in front of the mount.
constexpr double overlay_lead = 8;
constexpr double mounted_lead = 5;
constexpr double welder_lead = 3;
constexpr double screwdriver_lead = 9;

constexpr Vec2 screwdriver_reach{50, 43};
constexpr Frames screwdriver_gap = 10;

} // namespace

obj_assamblePrt::obj_assamblePrt(const Birth& birth, PartRow part_row, double vehicle_scale)
    : Actor(birth), row(std::move(part_row)) {
    // Reads `row`, since `part_row` has been moved from by now.
    set_sprite(row.sprite);
    frame_speed = 0;
    scale = uniform(vehicle_scale);
}

void obj_assamblePrt::outline() {
    stand = Stand::outlined;
    brdItem = create<obj_brdItem>(position, depth - overlay_lead);
    brdItem->set_sprite(sprite());
    brdItem->set_frame(overlay_frame);
    brdItem->frame_speed = 0;
    brdItem->scale = scale;
}

// Leaving the outlined state also makes `fits` refuse this mount to other parts.
void obj_assamblePrt::await_part() {
    stand = Stand::hidden;
    brdItem.remove(); // the outline is no longer drawn (`draw_is`)
}

void obj_assamblePrt::receive_part(const FixingTool::AllDone& all_done) {
    show_part();
    // Comes before the tools are made, as their leads count from the new depth: from 100 the part
    // goes to 95, the welder to 92 and the screwdrivers to 86.
    depth -= mounted_lead;

    std::vector<Vec2> seam;
    for (const Vec2 point : row.weld)
        seam.push_back(tool_place(point, -obj_weld::welp_place));
    if (!seam.empty()) {
        auto& welder = create<obj_weld>(seam.front(), depth - welder_lead, seam, all_done);
        const auto* vehicle = world().first<obj_carAss>();
        create<ToolGlove>(welder.position, 0, welder, spr_torchGlove,
                          vehicle ? std::optional(vehicle->box().bottom) : std::nullopt);
    }

    // Three screws get 0, 10 and 20.
    Frames queue = 0;
    for (const Vec2 point : row.screw) {
        auto& driver = create<obj_screwDrive>(tool_place(point, screwdriver_reach), depth - screwdriver_lead,
                                              queue, all_done);
        create<ToolGlove>(driver.position, 0, driver, spr_drillGlove);
        queue += screwdriver_gap;
    }
    // With no tool to report the end, the mount does so itself, at once.
    if (row.weld.empty() && row.screw.empty())
        all_done();
}

void obj_assamblePrt::on_draw(Painter& painter) {
    if (stand == Stand::hidden)
        return;
    painter.sprite(sprite(), position,
                   {.frame = double(outlined() ? waiting_frame : part_frame), .scale = scale});
    // Frame 3 exists only in sprites of four frames or more.
    if (stand == Stand::mounted && frame_count() > int(wheel_shine_frame))
        painter.sprite(sprite(), position, {.frame = wheel_shine_frame, .scale = scale});
}
