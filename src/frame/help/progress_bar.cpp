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
}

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

    draw_progress_bar(painter, *this, progress);
}

void draw_progress_bar(Painter& painter, const Actor& bar, double progress) {
    const Vec2 to_overlay{0, -bar.state().v_delta_h};
    const Rect inside = bar.box().moved(to_overlay).grown(-side_inset);
    const double full_height = bar.game().sprites().size(spr_progressline).y;
    const double top = inside.top - side_inset + top_inset + full_height * (1 - progress);
    const Vertex fill[] = {{{inside.left, top}, {0, 0}},
                           {{inside.right, top}, {1, 0}},
                           {{inside.left, inside.bottom}, {0, progress}},
                           {{inside.right, inside.bottom}, {1, progress}}};

    painter.sprite(spr_progressBar, bar.position + to_overlay, {.frame = 0});
    if (progress > 0)
        painter.strip(fill, spr_progressline);
    painter.sprite(spr_progressBar, bar.position + to_overlay, {.frame = 1});
}
