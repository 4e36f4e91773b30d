/*
 * Measures on the running game: one object draws a circle from a touched centre and logs its
 * radius, and the other collects dragged rectangles and logs them as nested lists.
 */
#include "frame/developer/measuring.h"

#include "frame/debug_output.h"
#include "platform/graphics/painter.h"
#include "platform/input/input.h"

void obj_radius_tester::on_create() {
    mt_global = true;
    if (!game().device().is_desktop())
        remove();
}

void obj_radius_tester::on_step() {
    // A touch sets curent_val before it raises pressed, so past this test there is a circle to
    // read.
    if (!pressed)
        return;
    const double reach = distance(curent_val->centre, game().input().pointer());
    // The exchange stores the new radius and returns the old one, so a pointer at rest logs
    // nothing.
    if (std::exchange(curent_val->radius, reach) != reach)
        sd(game(), reach);
}

void obj_radius_tester::on_global_touch_down() {
    if (!game().input().shift())
        return;
    curent_val = Circle{touch()};
    pressed = true;
}

void obj_radius_tester::on_draw_end(Painter& painter) {
    if (curent_val)
        painter.circle(curent_val->centre, curent_val->radius, {colours::red, 0.35});
}

void obj_mapper::on_key_down(Key key) {
    if (key != Key::z)
        return;
    // Takes back the last rectangle. With none left, the list is still printed, as [].
    if (!arr.empty())
        arr.pop_back();
    print();
}

void obj_mapper::on_global_touch_up() {
    // A release without a stored first corner adds no rectangle.
    if (!prew_coord)
        return;
    arr.emplace_back(*prew_coord, touch());
    prew_coord.reset();
    print();
}

void obj_mapper::on_draw(Painter& painter) {
    for (const auto& [from, to] : arr)
        painter.rectangle(Rect::between(from, to), {.colour = colours::red, .outline = 1});
    if (prew_coord)
        painter.rectangle(Rect::between(*prew_coord, game().input().pointer()),
                          {.colour = colours::black, .outline = 1});
}

void obj_mapper::print() const {
    std::string rows;
    // Rectangles from (1, 2) to (3, 4) and from (5, 6) to (7, 8) print as [[1, 2, 3, 4], [5, 6, 7,
    // 8]]. The corners keep the order of the drag and are not sorted.
    for (const auto& [from, to] : arr)
        rows += joined(rows.empty() ? "[" : ", [", from.x, ", ", from.y, ", ", to.x, ", ", to.y, "]");
    sd(game(), joined("[", rows, "]"));
}
