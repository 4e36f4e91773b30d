/*
 * Runs the two tools that mend a vehicle, each of which removes itself when its work is done. The
 * welder tilts in, follows its seam with sparks and noise, and tilts back. The screwdriver waits
 * its turn unseen, slides to its screw and turns there. Both end in `FixingTool::on_destroy`,
 * where the last tool to go reports that all are done.
 */
#include "vehicles/fixing_tools.h"

#include "assets/vehicles.h"
#include "frame/audio/sounds.h"
#include "frame/drawing/tool_masks.h"
#include "platform/graphics/painter.h"

namespace {

constexpr double welder_depth = -25;
constexpr double tilt_speed = 4;
constexpr double working_tilt = 45;
constexpr double welding_speed = 7;
constexpr double seam_end_reach = 15;

constexpr Vec2 screwdriver_speed{-2, -2};
constexpr double screw_reach = 2;
constexpr Frames turning_time = 15;
constexpr double smallest_spark = 0.8;
constexpr int most_tenths_larger = 4; ///< than the smallest spark

constexpr ParticleType glowing_bead{
    .sprite = particle_shapes::disc,
    .size = {0.12},
    .colour = {rgb(0xffff80), colours::red, colours::black},
    .alpha = {1, 0.75, 0.1},
    .life = {90, 120},
};

constexpr ParticleType flying_spark{
    .sprite = particle_shapes::line,
    .size = {0.1, 0.2, 0.005},
    .colour = {colours::white, rgb(0xffa040), colours::red},
    .alpha = {1, 0.75, 0},
    .additive = true,
    .speed = {5, 8},
    .direction = {0, 360},
    .gravity = 0.01,
    .oriented_along_motion = true,
    .life = {10, 15},
};

} // namespace

// The noise is stopped here too, for a tool that goes while still at work. The tool being
// destroyed still counts, so a count of 1 means that no other is left.
void FixingTool::on_destroy() {
    snd_stop(game(), noise);
    if (all_done && world().count<FixingTool>() == 1)
        all_done();
}

// `spark` is placed by the depth that the base class set, before the body changes it. The seam
// needs at least one point, since `weld` reads its last.
obj_weld::obj_weld(const Birth& birth, std::vector<Vec2> seam, AllDone all_done)
    : FixingTool(birth, std::move(all_done)), seam(std::move(seam)), spark(*this, depth + 1),
      spark2(*this, welder_depth - 1) {
    set_sprite(spr_weld_electrod);
    depth = welder_depth;
    path.on_end = [this] { stop_welding(); };
}

void obj_weld::on_step() {
    if (phase == Phase::tilting_in) {
        tilt += tilt_speed;
        // From 0, twelve steps of 4 bring the tilt to 48, the first value past 45. Welding then
        // begins within the same step.
        if (tilt >= working_tilt)
            start_welding();
    } else if (phase == Phase::tilting_back) {
        tilt -= tilt_speed;
        if (tilt <= 0)
            remove();
    }
    // A mirrored tool, with a negative `scale.x`, tilts the other way.
    angle = tilt * scale.x;
    if (phase == Phase::welding)
        weld();
}

void obj_weld::start_welding() {
    phase = Phase::welding;
    path.start(Path(seam), welding_speed);
    noise = snd_loop(game(), snd_assembly_welding);
}

void obj_weld::stop_welding() {
    phase = Phase::tilting_back;
    path.stop();
    snd_stop(game(), noise);
}

void obj_weld::weld() {
    // One value serves all the glints of a step, so they flicker together: a draw of 3 gives 1.1.
    sparkSk = smallest_spark + random().whole(most_tenths_larger) / 10.0;
    spark.emit(glowing_bead, beside(welp_place));
    spark2.emit(flying_spark, beside(welp_place));
    if (at_most(distance(position, seam.back()), seam_end_reach))
        stop_welding();
}

void obj_weld::on_draw(Painter& painter) {
    draw_self(painter);
    painter.sprite(spr_weldMask, beside(welder_mask_offset), {.scale = scale});
    if (phase != Phase::welding)
        return;
    painter.sprite(spr_maskBlick, beside(welder_mask_offset), {.scale = scale, .alpha = sparkSk});
    painter.sprite(spr_handBlick, position, {.scale = scale, .angle = angle, .alpha = sparkSk});
    painter.sprite(spr_weldPlace, beside(welp_place),
                   {.frame = double(game().frame_number()), .scale = uniform(sparkSk), .alpha = sparkSk});
}

obj_screwDrive::obj_screwDrive(const Birth& birth, Frames queue, AllDone all_done)
    : FixingTool(birth, std::move(all_done)), queue(queue) {
    set_sprite(spr_screwDAnim);
    frame_speed = 0;
    visible = false;
}

void obj_screwDrive::on_step() {
    // A queue of 2 skips two steps, and the tool appears and starts to slide in the third.
    if (!visible && queue-- > 0)
        return;
    visible = true;
    if (frame_speed == 0)
        slide();
    // `frame_speed` also marks the phase: 0 while sliding, above 0 while turning. The step of
    // arrival counts as the first of the 15.
    if (frame_speed > 0 && ++turned == turning_time)
        remove();
}

void obj_screwDrive::slide() {
    position += screwdriver_speed;
    // The target is reckoned from `start_position`, so it stays put while the tool moves.
    if (is_below(screw_reach, distance(box(), start_position - reach)))
        return;
    noise = snd_play(game(), snd_service_wrench);
    frame_speed = 1;
}
