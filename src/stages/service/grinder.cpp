/*
 * Plays a cut without the player's help: the grinder tilts, moves down while spraying sparks,
 * tilts back and removes itself. on_step runs one phase at a time, and the phases hand over by
 * angle and by the length left in toY. The looping sound belongs to the cutting phase. The
 * platforms are told from on_destroy, so they hear of the cut when the grinder has gone, not when
 * the blade stops.
 */
#include "stages/service/grinder.h"

#include "assets/stages/service.h"
#include "frame/audio/sounds.h"
#include "platform/graphics/painter.h"
#include "stages/service/aerial_platform_scenario.h"

namespace {

constexpr double tilt_speed = 2;
constexpr double cutting_angle = -45;
// work_point is cut_place_x and cut_place_y, as shares of the size.
constexpr Vec2 work_point{0.5, 0.25}; ///< in shares of its size
constexpr Vec2 mask_offset{-80, -50};
constexpr double mask_headroom = 60;
constexpr int sparks_per_frame = 10;

constexpr ParticleType spark{
    .sprite = particle_shapes::line,
    .size = {0.1, 0.2, 0, 0.005},
    .colour = {colours::white, rgb(0xffa040), colours::red},
    .alpha = {1, 0.75, 0},
    .additive = true,
    .speed = {15, 25},
    .direction = {230, 260},
    .gravity = 0.01,
    .oriented_along_motion = true,
    .life = {5, 10},
};

} // namespace

void obj_srvCut::on_create() {
    set_sprite(spr_circleCut);
    scale.x = -1;
    frame_speed = 0;
}

void obj_srvCut::on_step() {
    switch (phase) {
    case Phase::tilting:
        angle -= tilt_speed;
        // From an angle of 0, steps of 2 reach -46 after 23 frames, and the way back takes as
        // many.
        if (angle <= cutting_angle) {
            phase = Phase::cutting;
            cutter_snd = snd_loop(game(), snd_service_angle_grinder);
        }
        break;
    case Phase::cutting: cut(); break;
    case Phase::returning:
        angle += tilt_speed;
        if (angle >= 0)
            remove();
        break;
    }
}

void obj_srvCut::cut() {
    // Each frame moves the grinder down by 1 and takes 1 off toY, so a full cut is 100 long and
    // lasts 100 frames.
    ++position.y;
    sparks.emit(spark, position + scaled(size(), work_point), sparks_per_frame);
    if (--toY > 0)
        return;
    snd_stop(game(), cutter_snd);
    phase = Phase::returning;
}

void obj_srvCut::on_key_up(Key key) {
    if (key != Key::k)
        return;
    // The loop is stopped first, because tilting starts a new one when it ends. toY keeps its
    // value, so a cut broken off goes on with the length left.
    snd_stop(game(), cutter_snd);
    phase = Phase::tilting;
}

void obj_srvCut::on_draw(Painter& painter) {
    draw_self(painter);
    painter.sprite(spr_grinderGlove, position, look());
    // On a wide display the cut begins at the very top.
    const Vec2 mask = position + mask_offset;
    // The mask follows the grinder but stays at least 60 below the view's top: with the top at 0
    // and the grinder at y 80, it is drawn at 60 instead of 30.
    painter.sprite(spr_cutMsk, {mask.x, std::max(mask.y, view().top + mask_headroom)});
}

void obj_srvCut::on_destroy() {
    for (obj_servAirPlat& platform : world().all<obj_servAirPlat>())
        platform.on_basket_cut();
}
