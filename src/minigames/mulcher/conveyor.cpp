/*
 * Draws the conveyor as a row of sliding slats with a turning wheel, and runs its sound.
 * move_conveyor advances the slats and wheel by one move and marks the belt as active; the late
 * step lets that mark fade and starts or stops the loop by it. Nothing moves unless move_conveyor
 * is called.
 */
#include "minigames/mulcher/conveyor.h"

#include "assets/minigames/mulcher.h"
#include "assets/vehicles.h"
#include "frame/audio/sounds.h"
#include "platform/graphics/painter.h"

#include <utility>

namespace {

constexpr int slat_count = 35;
// slat_spacing is shift_max.
constexpr double slat_spacing = 30;
constexpr double slat_lift = 16;
constexpr double dip_length = 10; ///< over which a slat sinks round the wheel
constexpr Vec2 wheel_offset{20, 19};

constexpr double platform_stretch = 1.5;
constexpr Vec2 front_frame_offsets[2]{{257, 10}, {526, 46}};
// Holds until cover_row first sets the frames' depth from the row's.
constexpr double frames_in_front = 8000;
constexpr double frames_over_row = 10;

constexpr double activity_fade = 0.4;
constexpr double audible_activity = 0.1;

} // namespace

void obj_mulcher_platform::on_create() {
    set_sprite(spr_mulcher_platform);
    scale.x = platform_stretch;
    const Sprite pictures[2]{spr_mulcher_conveyor_frame_1, spr_mulcher_conveyor_frame_2};
    for (int i = 0; i < 2; ++i)
        frames[i] = create<obj_mulcher_decor>(position + front_frame_offsets[i], depth - frames_in_front,
                                              pictures[i]);
}

void obj_mulcher_platform::move_conveyor() {
    rot_angle += speed.rot_speed;
    // The shift stays between -30 and 0, so the slats run left and the jump back is unseen, one
    // slat taking the next one's place. At speed 2 it goes 0, -2, -4 and so on, and repeats after
    // 15 moves.
    shift = -wrap(speed.shift_speed - shift, slat_spacing);
    if (speed.shift_speed > 0)
        prew_rotated = 1;
}

void obj_mulcher_platform::cover_row(double row_depth, Colour dimming) {
    for (const Handle<obj_mulcher_decor>& frame : frames) {
        frame->depth = row_depth - frames_over_row;
        frame->tint = dimming;
    }
}

void obj_mulcher_platform::on_late_step() {
    // After a last move the mark goes 0.6, 0.36, 0.216, 0.13, 0.078, so the sound outlasts short
    // pauses and stops on the fifth late step.
    prew_rotated = mix(prew_rotated, 0, activity_fade);
    // The exchange empties the handle, which lets the next move start a new loop.
    if (prew_rotated <= audible_activity)
        snd_stop(game(), std::exchange(act_sound, {}));
    else if (!act_sound)
        act_sound = snd_loop(game(), snd_race_mulcher_shnek);
}

void obj_mulcher_platform::on_draw(Painter& painter) {
    draw_self(painter);
    painter.sprite(spr_mulcher_conveyor, position, {.scale = scale});
    painter.sprite(spr_mulcher_conveyor_wheel, position + wheel_offset, {.angle = rot_angle});
    for (int slat = 0; slat < slat_count; ++slat) {
        const double along = shift + slat_spacing * slat;
        // Slats at or left of the belt's start are left out. One at 2 is drawn at -8, 8 lower than
        // those from 10 onwards, which lie level at -16.
        if (along > 0)
            painter.sprite(spr_mulcher_move_part,
                           position + Vec2{along, std::max(dip_length - along, 0.0) - slat_lift});
    }
}
