/*
 * Lets a piece of the street be chosen, dragged, moved in depth and removed with mouse and
 * keyboard. A touch marks the piece and starts the drag; from then on a derived class has to call
 * follow_drag() in its step for the piece to move. The keys and the overlay act on the chosen
 * piece only.
 */
#include "minigames/aerial_platform/street_piece.h"

#include "platform/graphics/text_style.h"

#include "platform/graphics/painter.h"
#include "platform/input/input.h"
#include <fmt/format.h>

namespace {

constexpr Colour editing_red = rgb(0xff0000);
constexpr TextStyle fnt_small{.size = 14, .bold = false, .horizontal = Align::centre, .vertical = Align::end};

} // namespace

void obj_streetPiece::on_create() {
    // Pictures with several frames show their first; skeletons move at their own speed.
    frame_speed = 0;
    mt_enable = game().device().is_desktop();
}

// Adds only the pointer's movement, so the piece keeps its offset from the pointer: grabbed at x
// 100 while standing at 130, it is at 137 once the pointer reaches 107.
void obj_streetPiece::follow_drag() {
    if (!drag)
        return;
    const Vec2 pointer = game().input().pointer();
    position += pointer - Vec2{xx, yy};
    xx = pointer.x;
    yy = pointer.y;
}

void obj_streetPiece::on_touch_down() {
    drag = true;
    // The loop clears this piece too, so its own flag must be set afterwards.
    for (obj_streetPiece& piece : world().all<obj_streetPiece>())
        piece.select = false;
    select = true;
    xx = touch().x;
    yy = touch().y;
}

void obj_streetPiece::on_key_down(Key key) {
    if (!select || !game().device().is_desktop())
        return;
    if (key == Key::wheel_up)
        depth += 1;
    else if (key == Key::wheel_down)
        depth -= 1;
    else if (key == Key::space && game().input().control() && !removed_on_key_up)
        remove();
}

// Ctrl must still be held as Space comes up; letting go of Ctrl first keeps the piece.
void obj_streetPiece::on_key_up(Key key) {
    if (select && key == Key::space && game().input().control() && removed_on_key_up &&
        game().device().is_desktop())
        remove();
}

void obj_streetPiece::draw_selection(Painter& painter) const {
    if (select)
        painter.rectangle(box(), {.colour = editing_red, .outline = 1});
}

void obj_streetPiece::on_draw_overlay(Painter& painter) {
    if (!select)
        return;
    const Vec2 size = world().scene_size();
    painter.text(fmt::format("deth | {}", depth), {size.x / 2, size.y - 10}, fnt_small,
                 {.tint = editing_red});
}
