#include "vehicles/prop_parts.h"

#include "assets/vehicles/props.h"

namespace {

/// Jagged pieces get a body well inside their outline, so that they lie on the ground and not above it.
constexpr double jagged_share = 0.55;

struct BreakUp {
    Sprite prop;
    std::span<const Fragment> pieces;
    std::size_t jagged = 0; ///< how many of them, from the first
};

// clang-format off
constexpr BreakUp break_ups[] = {
    {spr_box1, spr_box1_pieces},
    {spr_b2, spr_b2_pieces},
    {spr_b3, spr_b3_pieces, 3},
    {spr_b4, spr_b4_pieces},
    {spr_b5, spr_b5_pieces},
    {spr_baryer, spr_baryer_pieces},
    {spr_konus_0, spr_konus_0_pieces},
    {spr_stone_1, spr_stone_1_pieces, 6},
    {spr_stone_2, spr_stone_2_pieces, 5},
    {spr_stone_3, spr_stone_3_pieces, 7},
    {spr_dry_tree_4, spr_dry_tree_4_pieces, 6},
    {spr_garbage_1, spr_garbage_1_pieces, 8},
    {spr_toilet_1, spr_toilet_1_pieces, 2},
    {spr_toilet_2, spr_toilet_2_pieces, 5},
    {spr_wall_1, spr_wall_1_pieces, 7},
    {spr_car_1, spr_car_1_pieces, 11},
    {spr_car_2, spr_car_2_pieces, 11},
    {spr_car_3, spr_car_3_pieces, 16},
    {spr_antenna, spr_antenna_pieces},
    {spr_container, spr_container_pieces},
    {spr_litehouse, spr_litehouse_pieces},
    {spr_helicopter, spr_helicopter_pieces},
    {spr_house, spr_house_pieces},
    {spr_box_6, spr_box_6_pieces},
    {spr_box_7, spr_box_7_pieces},
    {spr_box_8, spr_box_8_pieces},
    {spr_box_9, spr_box_9_pieces},
    {spr_box_10, spr_box_10_pieces},
    {spr_box_11, spr_box_11_pieces},
};
// clang-format on

} // namespace

std::vector<PropPart> get_prop_parts(Sprite prop) {
    std::vector<PropPart> parts;
    const auto row = std::ranges::find(break_ups, prop, &BreakUp::prop);
    if (row == std::end(break_ups))
        return parts;
    for (const Fragment& piece : row->pieces)
        parts.push_back(
            {piece.sprite, piece.offset, parts.size() < row->jagged ? piece.size * jagged_share : Vec2{}});
    return parts;
}
