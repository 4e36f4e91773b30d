/*
 * Lets a developer build a course by hand and print it. Buttons call press(), which creates a
 * frame at the right top of the last one and keeps a handle to it in list_objects; in decoration
 * mode a touch puts down a shelf and holds it under the pointer until release. Both lists are in
 * order of creation, and both chaining and undo work on their last element. Dragging moves the
 * camera in the normal step, and the late step then applies the zoom and puts the buttons back in
 * their places.
 */
#include "minigames/truck/editor.h"

#include "assets/minigames/truck.h"
#include "frame/debug_output.h"
#include "minigames/truck/frames.h"
#include "minigames/truck/moving.h"
#include "platform/extensions/advertising.h"
#include "platform/extensions/extensions.h"
#include "platform/graphics/painter.h"
#include "platform/input/input.h"

#include <array>

namespace {

// type_shaves is an index into this list, and the arrow keys keep it within the list's size.
constexpr std::array array_sprites_shaves{spr_shelves_0,     spr_shelves_1,     spr_shelves_2,
                                          spr_shelves_3,     spr_shelves_box_1, spr_shelves_box_2,
                                          spr_shelves_box_3, spr_shelves_box_4, spr_shelves_box_5};
// The order gives the buttons' places, and press() compares the same words, so a label changed
// here has to change there too.
constexpr std::array<std::string_view, 9> labels{"static_big", "static_middle", "static_angle",
                                                 "up_down",    "left_right",    "rotated",
                                                 "diagonal",   "rev_diagonal",  "delete_prew"};
constexpr double first_column = 352;
constexpr double second_column = 172;
constexpr double first_row = 32;
constexpr double row_step = 62;
constexpr double zoom_step = 0.1;
constexpr double zoom_follow = 0.2;
constexpr double grid = 100;
constexpr double snap = 10;
constexpr Vec2 first_lamp{-1700, 550};
constexpr double frame_depth = 3;

/// Deeper than the hall's backdrop, its bays and everything on them.
constexpr double hall_depth = 1000;

/// The hall's colours from the top down, in scene units, as the backdrop paints them: the roof's band
/// over its top edge, the wall, the painted band at its foot and the floor. Above and below them the
/// first and the last colour go on.
struct HallBand {
    double top;
    double bottom;
    Colour from;
    Colour to;
};
// Kept from the top down without gaps: on_draw extends the first entry upwards and the last one
// downwards, and any gap would show as an unpainted stripe.
constexpr std::array hall_bands{
    HallBand{-480, -400, rgb(0xd6c6b3), rgb(0xd6c6b3)}, HallBand{-400, 408, rgb(0xe4d6c4), rgb(0xefe2cf)},
    HallBand{408, 550, rgb(0xefe2cf), rgb(0xeadbc4)},   HallBand{550, 620, rgb(0xe3c59c), rgb(0xd6b284)},
    HallBand{620, 870, rgb(0xb89671), rgb(0xa7845f)},   HallBand{870, 1120, rgb(0xa7845f), rgb(0x94734f)}};

// Rounds towards zero, as fmod keeps the sign: 37 becomes 30 and -37 becomes -30.
Vec2 snapped(Vec2 point) {
    return {point.x - std::fmod(point.x, snap), point.y - std::fmod(point.y, snap)};
}

} // namespace

obj_truck_patterns_creator_v2::obj_truck_patterns_creator_v2(const Birth& birth) : mtObj(birth) {
    mt_global = true;
}

void obj_truck_patterns_creator_v2::on_create() {
    create<obj_truck_editor_hall>({}, hall_depth);
    // The editor reads the camera itself, where camera_x, camera_width and camera_height were copied.
    default_zoom_width = world().camera.size.x;
    // Together with the width, this is the camera's size at zoom level 1; follow_zoom and the
    // buttons' layout both measure from it.
    default_zoom_height = world().camera.size.y;
    for (std::size_t i = 0; i < labels.size(); ++i) {
        // Two buttons to a row, the even ones on the left. Number 3 lands in row 1 of the right
        // column: with a width of 1024 that is 852 across and 94 down from the camera's corner.
        const std::size_t row = i / 2;
        const Vec2 start{default_zoom_width - (i % 2 == 0 ? first_column : second_column),
                         first_row + row_step * double(row)};
        // The smaller depth puts the buttons in front of the editor's own drawing.
        buttons.emplace_back(create<obj_truck_pattr_btn>(world().camera.corner + start, depth - 50,
                                                         std::string(labels[i]), start));
    }
}

void obj_truck_patterns_creator_v2::press(std::string_view label) {
    // Frames can be gone while their handles are still listed. Dropping those first means that
    // back() below names a living frame.
    std::erase_if(list_objects, [](const Handle<obj_platforms_parent>& frame) { return !frame; });
    // The chaining point is read anew at each press, so a frame that was dragged since is followed
    // to its new place. With an empty list last_xy stays as it was.
    if (!list_objects.empty())
        last_xy = list_objects.back()->get_right_top_position();
    obj_platforms_parent* made = nullptr;
    if (label == "static_big" || label == "static_middle") {
        auto& block = create<obj_truck_platdorm_static>(last_xy, frame_depth);
        block.set_block_sprite(label == "static_big" ? spr_platform_full_static_1
                                                     : spr_platform_full_static_2);
        block.stand_at(last_xy.x);
        made = &block;
    } else if (label == "static_angle") {
        auto& block = create<obj_truck_platform_static_angle>(last_xy, frame_depth);
        block.place(last_xy, 0);
        made = &block;
    } else if (label == "up_down") {
        made = &create<obj_truck_platform_up_down_static>(last_xy, frame_depth);
    } else if (label == "left_right") {
        made = &create<obj_truck_platform_left_right_static>(last_xy, frame_depth);
    } else if (label == "rotated") {
        made = &create<obj_truck_platform_rotated_static>(last_xy, frame_depth);
    } else if (label == "diagonal" || label == "rev_diagonal") {
        auto& lift = create<obj_truck_platform_diagonal_static>(last_xy, frame_depth);
        // Both diagonals are one class, told apart by this sign.
        lift.move_index = label == "diagonal" ? 1 : -1;
        lift.stand_from(last_xy);
        made = &lift;
    } else if (label == "delete_prew") {
        if (!list_objects.empty()) {
            list_objects.back()->remove();
            list_objects.pop_back();
        }
    }
    // made is still null after delete_prew or an unknown label, and then nothing joins the list.
    if (made)
        list_objects.emplace_back(*made);
    sd(game(), std::string(label));
}

// Handles whose object is gone are skipped, so the printout holds only what still stands.
std::vector<std::string> obj_truck_patterns_creator_v2::printout() const {
    std::vector<std::string> lines{"=================="};
    if (create_decor) {
        for (const auto& decoration : decor_objects)
            if (decoration)
                lines.push_back(decoration->get_object_data());
    } else {
        for (const auto& frame : list_objects)
            if (frame)
                lines.push_back(frame->get_object_data());
    }
    return lines;
}

void obj_truck_patterns_creator_v2::on_key_down(Key key) {
    const bool shift = game().input().shift();
    switch (key) {
    // A smaller zoom level means a smaller camera view, so wheel up brings the course closer.
    case Key::wheel_up: zoom_by(-zoom_step); break;
    case Key::wheel_down: zoom_by(zoom_step); break;
    case Key::right_button:
        right_press = true;
        // The scene point that was grabbed; on_step moves the camera against it while the button
        // is held.
        start_point = game().input().pointer();
        break;
    case Key::digit_9: create_decor = !create_decor; break;
    // With shift the last decoration goes one deeper, behind more of the scene; without it the
    // next shelf is chosen, and after the last comes the first again.
    case Key::left:
        if (shift && !decor_objects.empty() && decor_objects.back())
            decor_objects.back()->depth += 1;
        else if (!shift)
            type_shaves = (type_shaves + 1) % int(array_sprites_shaves.size());
        break;
    // The reverse of the left arrow, except that the choice stops at the first shelf and does not
    // wrap.
    case Key::right:
        if (shift && !decor_objects.empty() && decor_objects.back())
            decor_objects.back()->depth -= 1;
        else if (!shift)
            type_shaves = std::max(0, type_shaves - 1);
        break;
    case Key::z:
        // The handle is popped even if its decoration is already gone, so one press always
        // shortens a list that is not empty.
        if (!decor_objects.empty()) {
            if (decor_objects.back())
                decor_objects.back()->remove();
            decor_objects.pop_back();
        }
        break;
    // One key does both: it switches the grid and prints the course.
    case Key::d:
        draw_cells = !draw_cells;
        for (const std::string& line : printout())
            sd(game(), line);
        break;
    default: break;
    }
}

void obj_truck_patterns_creator_v2::on_key_up(Key key) {
    if (key == Key::right_button)
        right_press = false;
}

// The new decoration becomes the last in the list, which is the one on_step moves while left_press
// is set.
void obj_truck_patterns_creator_v2::on_global_touch_down() {
    if (!create_decor)
        return;
    auto& decoration = create<obj_truck_decor_object>(snapped(touch()), frame_depth);
    decoration.set_sprite(array_sprites_shaves[std::size_t(type_shaves)]);
    decor_objects.emplace_back(decoration);
    left_press = true;
}

void obj_truck_patterns_creator_v2::on_global_touch_up() {
    left_press = false;
}

void obj_truck_patterns_creator_v2::on_step() {
    const Vec2 pointer = game().input().pointer();
    // The camera's corner moves by the grabbed point less the pointer: grabbed at 300 with the
    // pointer now at 320, the view shifts 20 to the left, and so the scene seems to follow the
    // hand.
    if (right_press)
        world().camera.corner += start_point - pointer;
    // Snapped in each step, so the shelf moves in jumps of 10 and is left on the grid.
    if (left_press && !decor_objects.empty() && decor_objects.back())
        decor_objects.back()->position = snapped(pointer);
}

// A fifth of the gap is closed in each step, and the corner goes back by half the growth to hold
// the centre. From a width of 1024 at level 1.1 the goal is 1126.4: the first step adds 20.48 and
// moves the corner 10.24 to the left.
void obj_truck_patterns_creator_v2::follow_zoom() {
    Camera& camera = world().camera;
    const Vec2 before = camera.size;
    camera.size = mix(camera.size, Vec2{default_zoom_width, default_zoom_height} * zoom_level, zoom_follow);
    camera.corner -= (camera.size - before) / 2;
}

void obj_truck_patterns_creator_v2::on_late_step() {
    // Has to come before the buttons are placed, as they use the camera's new size and corner.
    follow_zoom();
    // The start places are read in the units of the camera as it was made, so that the buttons keep
    // their place and their size on the display as the camera grows and shrinks.
    const double zoomed = world().camera.size.x / default_zoom_width;
    for (const auto& button : buttons)
        if (button) {
            // At twice the width a button that started 672 from the corner stands 1344 from it,
            // the same share of the view, and is drawn twice as large.
            button->position = world().camera.corner + button->start_place * zoomed;
            button->scale = uniform(zoomed);
        }
}

void obj_truck_patterns_creator_v2::on_draw(Painter& painter) {
    const Rect view = world().camera.view();
    if (draw_cells) {
        const Pen line{rgb(0xffffff), 0.5};
        // Starts at the first multiple of 100 inside the view: a left edge at -250 gives -200.
        for (double x = std::ceil(view.left / grid) * grid; x < view.right; x += grid) {
            painter.line({x, view.top}, {x, view.bottom}, 1, line);
            painter.text(std::to_string(int(x)), {x + 20, view.top + 20}, {.size = 14});
        }
        for (double y = std::ceil(view.top / grid) * grid; y < view.bottom; y += grid) {
            painter.line({view.left, y}, {view.right, y}, 1, line);
            painter.text(std::to_string(int(y)), {view.left + 20, y + 30}, {.size = 14});
        }
    }
    const Vec2 pointer = game().input().pointer();
    painter.circle(pointer, 3, {rgb(0xe8403f), 1, right_press ? 0.0 : 1.0});
    painter.circle(first_lamp, 10, {rgb(0xe8403f)});
    // The chaining point as the last press left it; it does not follow a frame that is dragged
    // afterwards.
    painter.circle(last_xy, 10, {rgb(0x2583e0)});
    if (create_decor) {
        const Sprite shelf = array_sprites_shaves[std::size_t(type_shaves)];
        painter.text(shelf.name, {view.left + 50, view.top + 50}, {.size = 20},
                     {.scale = uniform(2 * zoom_level), .tint = rgb(0x000000)});
        // A preview at the snapped pointer, where a touch would put the shelf down.
        painter.sprite(shelf, snapped(pointer));
    }
}

void obj_truck_editor_hall::on_draw(Painter& painter) {
    const Rect view = world().camera.view();
    // Cuts a band to the view but takes the colours from its full height, so that the shading
    // stays fixed to the scene as the camera moves. The wall runs from -400 to 408; if the view
    // begins at 4, its top edge gets the even mix of both colours. A band outside the view is left
    // out.
    const auto fill = [&](double top, double bottom, Colour from, Colour to) {
        const double shown_top = std::max(top, view.top);
        const double shown_bottom = std::min(bottom, view.bottom);
        if (shown_bottom <= shown_top)
            return;
        const auto at = [&](double y) { return mix(from, to, (y - top) / (bottom - top)); };
        // The corners zigzag from left to right and from top to bottom, so that the strip's two
        // triangles fill the rectangle.
        const std::array corners{Vertex{{view.left, shown_top}, {}, at(shown_top)},
                                 Vertex{{view.right, shown_top}, {}, at(shown_top)},
                                 Vertex{{view.left, shown_bottom}, {}, at(shown_bottom)},
                                 Vertex{{view.right, shown_bottom}, {}, at(shown_bottom)}};
        painter.strip(corners);
    };
    const HallBand& roof = hall_bands.front();
    const HallBand& front = hall_bands.back();
    // Reaches 1 past the view's top edge. If the view begins below the roof, fill() cuts this
    // piece away entirely.
    fill(std::min(view.top, roof.top) - 1, roof.top, roof.from, roof.from);
    for (const HallBand& band : hall_bands)
        fill(band.top, band.bottom, band.from, band.to);
    fill(front.bottom, std::max(view.bottom, front.bottom) + 1, front.to, front.to);
}

obj_truck_pattr_btn::obj_truck_pattr_btn(const Birth& birth, std::string label, Vec2 start)
    : mtObj(birth), text(std::move(label)), start_place(start) {}

void obj_truck_pattr_btn::on_create() {
    set_sprite(spr_truck_editor_button);
}

// The label is the whole message: press() decides by it what to make or remove.
void obj_truck_pattr_btn::on_touch_down() {
    if (auto* editor = world().first<obj_truck_patterns_creator_v2>())
        editor->press(text);
}

void obj_truck_pattr_btn::on_draw(Painter& painter) {
    // The margin and the text's offset are multiplied by the scale that on_late_step sets, so the
    // button keeps its proportions at any zoom.
    painter.rectangle(box().grown(2 * scale.x), {rgb(0xe8403f)});
    draw_self(painter);
    painter.text(text, position + Vec2{60, 15} * scale.x,
                 {.size = 18, .horizontal = Align::centre, .vertical = Align::centre},
                 {.scale = scale, .tint = rgb(0xffffff)});
}
