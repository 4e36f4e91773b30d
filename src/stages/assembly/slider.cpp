#include "stages/assembly/slider.h"

#include "assets/frame/motion.h"
#include "assets/stages/assembly.h"
#include "platform/graphics/painter.h"
#include "stages/assembly/slider_part.h"

#include <algorithm>
#include <cmath>
#include <limits>

namespace {

// From the camera's left edge.
constexpr double out_x = -156;
constexpr double in_x = 64;

constexpr double slide_speed = 0.1;
constexpr double parts_inset = 40;
constexpr double row_margin = 35; ///< a touch this far above or below a part still takes it
// The ledges sit a little left of the parts, in the pegboard's middle, and just under their feet.
constexpr Vec2 shelf_offset{-18, 2};
// Below the cart's origin, with a little room: the underside of the board that carries the jars.
constexpr double jars_board_bottom = -51 + 8;
constexpr double ledge_depth = 30; ///< a ledge and its brackets, below its top
// The low board: where the cart has it on a tall screen, and how far above a short screen's bottom it
// rises instead; the tin and the spanner on it stand this high.
constexpr double low_board_below = 536;
constexpr double low_board_above_edge = 40;
constexpr double low_board_height = 70;

} // namespace

obj_sliderAssRm::obj_sliderAssRm(const Birth& birth)
    : mtObj(birth),
      panel(crv_drive_in, slide_speed, state().view_delta_w + out_x, state().view_delta_w + in_x) {
    set_sprite(spr_assSlider);
    position.x = panel.out_place();
}

void obj_sliderAssRm::slide_in() {
    panel.slide_in(position.x);
}

void obj_sliderAssRm::slide_out() {
    panel.slide_out(position.x);
}

bool obj_sliderAssRm::stands_in() const {
    return panel.stands_in(position.x);
}

double obj_sliderAssRm::parts_x() const {
    return position.x + parts_inset;
}

// Late, so that its parts ride along even while they glide.
void obj_sliderAssRm::on_late_step() {
    if (!panel.moving())
        return;
    const bool arrived = panel.step(position.x);
    for (obj_itemAss& part : world().all<obj_itemAss>()) {
        if (!part.in_slider())
            continue;
        part.position.x = parts_x();
        if (arrived)
            part.glide_home();
    }
}

void obj_sliderAssRm::on_touch_down() {
    if (panel.moving())
        return;
    obj_itemAss* part = world().first<obj_itemAss>([this](const obj_itemAss& candidate) {
        const Rect row = candidate.box().grown(row_margin);
        return touch().y > row.top && touch().y < row.bottom;
    });
    if (part && obj_itemAss::any_may_be_taken(world()))
        hand_touch_to(*part);
}

/// Every waiting part stands on a ledge: the ledge rides with it while it is in the cart, and waits
/// at its place while the child has it. The jars under the top board stay only while no waiting part
/// reaches up to them.
void obj_sliderAssRm::on_draw(Painter& painter) {
    draw_self(painter);
    const Sprites& sprites = game().sprites();
    bool jars_free = true;
    double lowest_ledge = -std::numeric_limits<double>::infinity();
    for (const obj_itemAss& part : world().all<obj_itemAss>()) {
        const double y =
            part.in_slider() && std::abs(part.position.x - parts_x()) < 1 ? part.position.y : part.pos;
        const double feet =
            (sprites.size(part.sprite()).y - sprites.origin(part.sprite()).y) * part.scalestart;
        painter.sprite(spr_assShelf, Vec2{parts_x(), y + feet} + shelf_offset);
        const double head = y - sprites.origin(part.sprite()).y * part.scalestart;
        jars_free = jars_free && head > position.y + jars_board_bottom;
        lowest_ledge = std::max(lowest_ledge, y + feet + shelf_offset.y + ledge_depth);
    }
    if (jars_free)
        painter.sprite(spr_assJars, position);
    // The low board stands near the screen's bottom, so that a wide screen's tall cart is not left bare.
    const double low_board = std::min(position.y + low_board_below, view().bottom - low_board_above_edge);
    if (lowest_ledge < low_board - low_board_height)
        painter.sprite(spr_assKeep, {position.x, low_board});
}
