/*
 * Breaks off the destroyer's cartoon at its breakdown to change rooms, and fits the loader's over
 * the banner. The loader copies two one-unit columns of its skeleton on creation, then stretches
 * them beside itself at every draw.
 */
#include "stages/action/site_cartoons.h"

#include "frame/scenes/scene_change.h"
#include "platform/graphics/canvas.h"
#include "platform/graphics/graphics.h"

namespace {

constexpr double hurried_breakdown_pitch = 1.2;

constexpr double loader_scale_over_banner = 0.78;
constexpr double border_x = 710;
constexpr double border_height = 1440;
constexpr double border_stretch = 600;

} // namespace

double obj_anim_destroyer::sound_pitch() const {
    return hurried() && phase == breakdown_phase ? hurried_breakdown_pitch : Cartoon::sound_pitch();
}

void obj_anim_destroyer::end_phase() {
    if (phase != breakdown_phase)
        return Cartoon::end_phase();
    freeze();
    // The assembly reads this flag to offer the repair, and first_phase then resumes at phase 4.
    state().after_fix = true;
    room_goto_f(game(), rm_assamble);
}

void obj_anim_loader::on_create() {
    Cartoon::on_create();
    borders_spr_1 = copy_column(border_x, 0);
    // An origin of 1 anchors this column at its right edge, so stretching grows it leftwards, away
    // from the picture; the other, with 0, grows rightwards.
    borders_spr_2 = copy_column(-border_x, 1);
}

OwnedSprite obj_anim_loader::copy_column(double x, double origin_x) const {
    Canvas column(game().graphics(), {1, border_height});
    {
        Painter& painter = game().graphics().painter();
        const auto target = painter.into(column);
        painter.skeleton(skeleton(), {-x, border_height / 2});
    }
    return column.to_sprite("loader_border", {origin_x, border_height / 2});
}

void obj_anim_loader::make_room_for_banner() {
    if (lift_by(70, 80))
        scale *= loader_scale_over_banner;
}

void obj_anim_loader::on_draw(Painter& painter) {
    // With scale.x at 0.78 the borders start 553.8 from the centre instead of 710.
    const Vec2 to_border{border_x * scale.x, 0};
    const Look stretched{.scale = {border_stretch, scale.x}};
    painter.sprite(borders_spr_1, position + to_border, stretched);
    painter.sprite(borders_spr_2, position - to_border, stretched);
    draw_self(painter);
}
