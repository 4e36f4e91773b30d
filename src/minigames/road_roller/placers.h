// Two desktop tools for the town's tables: one lays house pieces on the grid, the other thins the trees.
// Each prints its level as table lines, to be copied into the tables; neither saves anything.
#pragma once

#include "frame/touch/receiver.h"
#include "minigames/road_roller/town_grid.h"
#include "minigames/road_roller/town_tables.h"

#include <variant>

/// Places the chosen piece with a press, empties a cell with the right button, and prints with P.
class obj_debug_house_placer final : public mtObj {
public:
    explicit obj_debug_house_placer(const Birth& birth);

    struct Piece {
        int frame = 0;
        int angle = 0;
        Sprite sprite;
    };
    enum Mark { empty = 0, may_carry_road = 1 };
    /// A cell, counted from 0: empty, kept for road, or holding a piece.
    using Slot = std::variant<Mark, Piece>;

    static const std::array<Sprite, 11> parts_sprites;

    bool active = true;
    int selected_sprite_part = 0;
    int image_draw_index = 1;
    int rotating = 0;
    std::array<std::array<Slot, town_columns>, town_rows> start_map{};

    /// The lines of the house-tile table for what is placed.
    std::vector<std::string> table_lines() const;

private:
    void on_global_touch_down() override;
    void on_key_down(Key key) override;
    void on_draw(Painter& painter) override;

    /// The cell under the point, if it lies on the grid.
    static std::optional<std::pair<int, int>> cell_under(Vec2 point);
    int frames_of_selected() const;
};

/// Shows the level's trees, rubs out those within `radius` of the pointer while the button is held, takes
/// the last one back with Z and prints what is left with I.
class obj_debug_tree_placer final : public mtObj {
public:
    explicit obj_debug_tree_placer(const Birth& birth);

    static constexpr int random_trees = 350;

    bool brush_del = true;
    double radius = 20;
    bool pressed = false;
    std::vector<FreeDecoration> list_elements;

    std::vector<std::string> table_lines() const;

private:
    void on_global_touch_down() override;
    void on_global_touch_up() override { pressed = false; }
    void on_step() override;
    void on_key_down(Key key) override;
    void on_draw(Painter& painter) override;
};
