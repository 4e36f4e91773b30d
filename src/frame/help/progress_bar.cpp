/*
 * Eases amounts of progress into a bar and draws it in three layers. The actor's step moves
 * `progress` through its slide, and its overlay draw hands the value to the shared drawing
 * function. BarFill offers a similar easing to an owner that keeps both numbers itself.
 */
#include "frame/help/progress_bar.h"

#include "platform/graphics/painter.h"

#include "assets/frame/hints.h"
#include "assets/frame/motion.h"

namespace {

constexpr double curve_speed = 0.05;
constexpr double side_inset = 11;
constexpr double top_inset = 12;

} // namespace

obj_progressBar::obj_progressBar(const Birth& birth) : Actor(birth), easing(crv_ease, curve_speed) {
    set_sprite(spr_progressBar);
    frame_speed = 0;
    keep_to_edges({.across = Edges::Across::left, .down = Edges::Down::middle});
}

// If 0.3 arrives while the bar is heading for 0.5, it now heads for 0.8, and a sum above 1 is cut
// to 1. The exchange clears the amount, so it counts once.
void obj_progressBar::on_step() {
    // An amount that comes while the bar is still easing adds to where it is going, not to where it is.
    if (progressAdd != 0)
        easing.redirect(
            progress,
            std::min((easing.moving() ? easing.target() : progress) + std::exchange(progressAdd, 0), 1.0));
    easing.step(progress);
}

void obj_progressBar::on_draw_overlay(Painter& painter) {
    if (in_scene(rm_destroy))
        progress = std::clamp(progress, 0.0, 1.0);

    draw_progress_bar(painter, game(), measured_from + position + Vec2{0, -state().v_delta_h}, scale.y,
                      progress);
}

void BarFill::take(double& progress, double& progressAdd) {
    if (progressAdd != 0) {
        progressStart = progress;
        // At 0.9, a waiting 0.3 is cut to 0.1.
        pradd = std::min(std::exchange(progressAdd, 0), 1 - progress);
        if (!keep_place)
            curv_pos = 0;
        go = true;
    }
    if (!go)
        return;
    // A newly taken amount reaches this line too, so it starts moving in the same step.
    curv_pos += curve_speed;
    if (is_below(curv_pos, 1)) {
        progress = std::clamp(progressStart + pradd * curve(curv_pos), 0.0, 1.0);
        return;
    }
    progress = std::clamp(progressStart + pradd, 0.0, 1.0);
    curv_pos = 0;
    go = false;
}

void draw_progress_bar(Painter& painter, const Actor& bar, double progress) {
    draw_progress_bar(painter, bar.game(), bar.position + Vec2{0, -bar.state().v_delta_h}, bar.scale.y,
                      progress);
}

void draw_progress_bar(Painter& painter, const Game& game, Vec2 at, double scale, double progress) {
    const Rect outside = Placement{at, {scale, scale}}.bounds(game.sprites().hit_box(spr_progressBar));
    const Rect inside = outside.grown(-side_inset * scale);
    // The fill's whole height (`spr_higth`), of which the part still to come is left empty at the top.
    const double spr_higth = game.sprites().size(spr_progressline).y * scale;
    // With a fill height of 200 and progress 0.25, the top edge lies 150 below its full position.
    const double top = outside.top + top_inset * scale + spr_higth * (1 - progress);
    // The texture is cut at `progress` rather than squeezed, so its upper edge rides on the level.
    const Vertex fill[] = {{{inside.left, top}, {0, 0}},
                           {{inside.right, top}, {1, 0}},
                           {{inside.left, inside.bottom}, {0, progress}},
                           {{inside.right, inside.bottom}, {1, progress}}};

    painter.sprite(spr_progressBar, at, {.frame = 0, .scale = {scale, scale}});
    if (progress > 0)
        painter.strip(fill, spr_progressline);
    painter.sprite(spr_progressBar, at, {.frame = 1, .scale = {scale, scale}});
}
