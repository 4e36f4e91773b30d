/*
 * Runs two editing tools that load the current level's tables into lists of their own, change them
 * by pointer and keys, and draw the result each frame. The house tool works in grid cells: a scene
 * point becomes a cell, the cell's slot is overwritten, and drawing turns the cell back into a
 * scene point. The tree tool works in scene coordinates throughout, so its trees need no
 * conversion. Printing walks the same data that is drawn, so the lines match the screen.
 */
#include "minigames/road_roller/placers.h"

#include "assets/minigames/road_roller.h"
#include "frame/debug_output.h"
#include "platform/graphics/graphics.h"
#include "platform/graphics/painter.h"
#include "platform/input/input.h"

#include <fmt/format.h>

#include <cmath>

namespace {

constexpr int full_turn = 360;
constexpr int quarter_turn = 90;
constexpr Colour eraser_colour = rgb(0xe8403f);

// Column 19 is kept only from row 7 down, where it continues from the kept row 6; the other listed
// rows and columns are kept for their whole length.
bool is_kept_for_road(int column, int row) {
    return row == 3 || row == 6 || row == 11 || column == 5 || column == 9 || column == 15 || column == 22 ||
           (column == 19 && row >= 7);
}

/// The placers' cell: its size, and its half, from a corner to the centre.
constexpr double tile_call_center = tile_call_size / 2;

Vec2 centre_in_scene(int column, int row) {
    return town_corner +
           Vec2{column * tile_call_size + tile_call_center, row * tile_call_size + tile_call_center};
}

/// Two decimals at most, and whole numbers without a point.
std::string number(double value) {
    // Rounding comes first, so that 3.999 becomes 4 and prints without a point.
    const double rounded = std::round(value * 100) / 100;
    if (rounded == std::floor(rounded))
        return fmt::format("{}", std::int64_t(rounded));
    std::string text = fmt::format("{:.2f}", rounded);
    // A whole number has already returned, so a non-zero decimal stops this loop before the point:
    // 0.50 becomes 0.5.
    while (text.back() == '0')
        text.pop_back();
    return text;
}

} // namespace

const std::array<Sprite, 11> obj_debug_house_placer::parts_sprites{
    spr_house_parts_lvl_0_1, spr_house_parts_lvl_1_1, spr_house_parts_lvl_1_2, spr_house_parts_lvl_1_3,
    spr_house_parts_lvl_2_1, spr_house_parts_lvl_2_2, spr_house_parts_lvl_2_3, spr_house_parts_lvl_3_1,
    spr_house_parts_lvl_3_2, spr_house_parts_lvl_3_3, spr_vilage_houses};

obj_debug_house_placer::obj_debug_house_placer(const Birth& birth) : mtObj(birth) {
    mt_global = true;
    // The marks go down before the table's tiles, so a tile that the table puts on a kept cell
    // replaces the mark there.
    for (int row = 0; row < town_rows; ++row)
        for (int column = 0; column < town_columns; ++column)
            start_map[row][column] = is_kept_for_road(column, row) ? may_carry_road : empty;
    for (const HouseTile& tile : scr_decor_roller_levels(state().road_roller_level))
        start_map[tile.row][tile.column] = Piece{tile.frame, int(tile.angle), tile.sprite};
}

std::optional<std::pair<int, int>> obj_debug_house_placer::cell_under(Vec2 point) {
    // Rounds down before the cast, which would cut towards zero: half a cell left of the corner
    // gives -1 and is refused, not taken for column 0.
    const int column = int(std::floor((point.x - town_corner.x) / tile_call_size));
    const int row = int(std::floor((point.y - town_corner.y) / tile_call_size));
    if (column < 0 || row < 0 || column >= town_columns || row >= town_rows)
        return {};
    return std::pair{column, row};
}

int obj_debug_house_placer::frames_of_selected() const {
    // At least 1, because the frame keys divide by this count.
    return std::max(1, game().graphics().sprites().frame_count(parts_sprites[selected_sprite_part]));
}

void obj_debug_house_placer::on_global_touch_down() {
    const auto cell = cell_under(touch());
    if (!active || !cell)
        return;
    Slot& slot = start_map[cell->second][cell->first];
    // Only the mark refuses a piece; an empty cell is filled, and a piece already there is
    // replaced.
    if (const Mark* mark = std::get_if<Mark>(&slot); mark && *mark == may_carry_road)
        return;
    slot = Piece{image_draw_index, rotating, parts_sprites[selected_sprite_part]};
}

void obj_debug_house_placer::on_key_down(Key key) {
    const int last_sprite = int(parts_sprites.size()) - 1;
    switch (key) {
    case Key::right_button:
        // Empties a kept cell too, after which a press can lay a piece on it. The pair holds
        // column then row, while the map is indexed by row first.
        if (const auto cell = cell_under(game().input().pointer()))
            start_map[cell->second][cell->first] = empty;
        break;
    case Key::a:
        rotating += quarter_turn;
        if (rotating >= full_turn)
            rotating = 0;
        break;
    case Key::d:
        // Goes to 360 before subtracting, so 0 turns to 270 and the angle stays one of 0, 90, 180
        // and 270.
        if (rotating <= 0)
            rotating = full_turn;
        rotating -= quarter_turn;
        break;
    case Key::w: image_draw_index = (image_draw_index + 1) % frames_of_selected(); break;
    case Key::s:
        // The count is added first so that the remainder is never taken of -1: from frame 0 of 4,
        // (0 + 4 - 1) % 4 gives 3.
        image_draw_index = (image_draw_index + frames_of_selected() - 1) % frames_of_selected();
        break;
    case Key::left: selected_sprite_part = std::max(0, selected_sprite_part - 1); break;
    case Key::right: selected_sprite_part = std::min(last_sprite, selected_sprite_part + 1); break;
    case Key::p:
        for (const std::string& line : table_lines())
            sd(game(), line);
        break;
    default: break;
    }
}

std::vector<std::string> obj_debug_house_placer::table_lines() const {
    std::vector<std::string> lines{std::string(34, '=')};
    // Marks are passed over, so neither empty nor kept cells get a line.
    for (int row = 0; row < town_rows; ++row)
        for (int column = 0; column < town_columns; ++column)
            if (const Piece* piece = std::get_if<Piece>(&start_map[row][column]))
                lines.push_back(fmt::format("[{}, {}, {}, {}, {}],", column, row, piece->frame, piece->angle,
                                            piece->sprite.name));
    return lines;
}

void obj_debug_house_placer::on_draw(Painter& painter) {
    for (int row = 0; row < town_rows; ++row)
        for (int column = 0; column < town_columns; ++column)
            if (const Piece* piece = std::get_if<Piece>(&start_map[row][column]))
                painter.sprite(piece->sprite, centre_in_scene(column, row),
                               {.frame = double(piece->frame), .angle = double(piece->angle)});
    // The piece in hand is drawn after the laid ones, so it shows on top of whatever the cell
    // holds.
    if (const auto cell = cell_under(game().input().pointer()); active && cell)
        painter.sprite(parts_sprites[selected_sprite_part], centre_in_scene(cell->first, cell->second),
                       {.frame = double(image_draw_index), .angle = double(rotating)});
}

obj_debug_tree_placer::obj_debug_tree_placer(const Birth& birth) : mtObj(birth) {
    mt_global = true;
    set_sprite(spr_free_decorations);
    frame_speed = 0;
    list_elements = scr_levels_decor_tree(state().road_roller_level);
    // The random trees below are scattered only for a level whose table has none.
    if (!list_elements.empty())
        return;
    const int frames = game().graphics().sprites().frame_count(spr_free_decorations);
    for (int i = 0; i < random_trees; ++i) {
        FreeDecoration tree{.frame = random().whole(std::max(0, frames - 2)),
                            .x = town_corner.x + random().real(town_layer_size.x),
                            .y = town_corner.y + random().real(town_layer_size.y),
                            .angle = double(random().whole(full_turn))};
        // One draw serves both scales, so a tree keeps its proportions.
        tree.xscale = tree.yscale = random().real(0.4, 1.2);
        list_elements.push_back(tree);
    }
}

void obj_debug_tree_placer::on_global_touch_down() {
    if (brush_del)
        pressed = true;
}

void obj_debug_tree_placer::on_step() {
    if (!pressed)
        return;
    const Vec2 pointer = game().input().pointer();
    // Runs backwards, since erasing shifts only the later trees, already looked at. The index is
    // unsigned, so it is tested before it is lowered, and an empty list skips the body. A tree
    // counts by its own point, not by the extent of its picture.
    for (auto tree = list_elements.size(); tree-- > 0;)
        if (distance(Vec2{list_elements[tree].x, list_elements[tree].y}, pointer) <= radius)
            list_elements.erase(list_elements.begin() + std::ptrdiff_t(tree));
}

void obj_debug_tree_placer::on_key_down(Key key) {
    // Shortens the list from its end; it does not bring back trees that were rubbed out.
    if (key == Key::z && !list_elements.empty())
        list_elements.pop_back();
    if (key == Key::i)
        for (const std::string& line : table_lines())
            sd(game(), line);
}

std::vector<std::string> obj_debug_tree_placer::table_lines() const {
    std::vector<std::string> lines{fmt::format("{} {}", state().road_roller_level, std::string(40, '='))};
    for (const FreeDecoration& tree : list_elements)
        lines.push_back(fmt::format("\t\t\t[{}, {}, {}, {}, {}, {}],", tree.frame, number(tree.x),
                                    number(tree.y), number(tree.angle), number(tree.xscale),
                                    number(tree.yscale)));
    return lines;
}

void obj_debug_tree_placer::on_draw(Painter& painter) {
    for (const FreeDecoration& tree : list_elements)
        painter.sprite(
            spr_free_decorations, {tree.x, tree.y},
            {.frame = double(tree.frame), .scale = {tree.xscale, tree.yscale}, .angle = tree.angle});
    // The ring has the radius that on_step erases within, so it shows which trees a press would
    // take.
    if (brush_del)
        painter.circle(game().input().pointer(), radius, {.colour = eraser_colour, .outline = 2});
}
