/*
 * Keeps a constant table of pieces for each breakable prop and copies out the one that belongs to
 * a given sprite. `break_ups` pairs a prop's sprite with a view of its array of entries;
 * `get_prop_parts` searches those pairs and turns the entries into `PropPart` values in the order
 * they are written. Offsets leave here unscaled and unturned, and `PropPart::position_in` maps
 * them through the prop's placement. The tables are fixed at compile time, so calls share no
 * changing state and may come in any order.
 */
#include "vehicles/prop_parts.h"

#include "assets/vehicles/props.h"

namespace {

/// Part sprite, offset in the prop's own pixels, fixture size (0 takes the piece's), angle.
struct Entry {
    // Need not be one of the prop's own pieces: `garbage_1_parts` borrows from the cars, a stone
    // and `b4_parts`.
    Sprite part;
    // All five are doubles filled by position, so two swapped numbers still compile. `{spr_b3_2,
    // 31, -19, 23, 25, 0}` lies 31 right of the origin and 19 above it, with a fixture 23 wide and
    // 25 high.
    double x, y, width, height, angle;
};

// clang-format off
constexpr Entry box1_parts[] = {
    {spr_box_1_1, 0, -13, 0, 0, 0}, {spr_box_1_1, 0, 2, 0, 0, 0}, {spr_box_1_1, 0, 17, 0, 0, 0},
    {spr_box_1_2, 24, 0, 0, 0, 0}, {spr_box_1_2, -24, 0, 0, 0, 0}, {spr_box_1_3, 0, 24, 0, 0, 0},
    {spr_box_1_3, 0, -24, 0, 0, 0},
};
// No row names a size, so every fixture here follows its piece's picture.
constexpr Entry b2_parts[] = {
    {spr_b2_1, -19, -31, 0, 0, 0}, {spr_b2_2, 19.5, -31, 0, 0, 0}, {spr_b2_3, 0, -4.5, 0, 0, 0},
    {spr_b2_4, 25.5, 1, 0, 0, 0}, {spr_b2_5, -25, 1, 0, 0, 0}, {spr_b2_6, 19, 31, 0, 0, 0},
    {spr_b2_7, -19.5, 30.5, 0, 0, 0},
};
// Sizes are chosen row by row: the first three pieces have fixed ones, the other four leave theirs
// at 0.
constexpr Entry b3_parts[] = {
    {spr_b3_1, -7, -23.5, 24, 24, 0}, {spr_b3_2, 31, -19, 23, 25, 0}, {spr_b3_3, -30, -9, 24, 24, 0},
    {spr_b3_4, 11, 2.5, 0, 0, 0}, {spr_b3_5, 33, 22, 0, 0, 0}, {spr_b3_6, -34, 24.5, 0, 0, 0},
    {spr_b3_7, -1.5, 23, 0, 0, 0},
};
// `spr_b4_4` also turns up in `garbage_1_parts` at another offset, because an offset belongs to
// the prop and not to the piece.
constexpr Entry b4_parts[] = {
    {spr_b4_1, -1, -26.5, 0, 0, 0}, {spr_b4_2, -28, -20.5, 0, 0, 0}, {spr_b4_3, 27, -22, 0, 0, 0},
    {spr_b4_4, -11, 3, 0, 0, 0}, {spr_b4_5, 26.5, 18.5, 0, 0, 0}, {spr_b4_6, -26, 22, 0, 0, 0},
    {spr_b4_7, 12.5, 27, 0, 0, 0},
};
// Listed from top to bottom, from y -26 to y 21, and returned in that same order.
constexpr Entry b5_parts[] = {
    {spr_b5_1, 24, -26, 0, 0, 0}, {spr_b5_2, -25, -18, 0, 0, 0}, {spr_b5_3, 24, 1, 0, 0, 0},
    {spr_b5_4, -34, 17, 0, 0, 0}, {spr_b5_5, -4, 20, 0, 0, 0}, {spr_b5_6, 32, 21, 0, 0, 0},
};
// Three rows are enough: the length is taken from the array, so no count has to be kept in step.
constexpr Entry baryer_parts[] = {
    {baryer_1, -33.5, -22, 0, 0, 0}, {baryer_2, 34.5, 0.5, 0, 0, 0}, {baryer_3, -48.5, 24.5, 0, 0, 0},
};
// The upper two pieces lie almost on the middle line, the lower two 18 to either side of it.
constexpr Entry konus_0_parts[] = {
    {konus_0_1, 0.5, -25.5, 0, 0, 0}, {konus_0_2, 0, 5.5, 0, 0, 0}, {konus_0_3, 18, 26, 0, 0, 0},
    {konus_0_4, -18, 27, 0, 0, 0},
};
// `stone_1_6` stands before `stone_1_5`: the order of the rows decides the order of the result,
// whatever the numbers in the names.
constexpr Entry stone_1_parts[] = {
    {stone_1_1, -42, 17, 51, 22, 0}, {stone_1_2, 31, 20, 58, 15, 0}, {stone_1_3, -1, -17, 40, 18, 0},
    {stone_1_4, 44, -6, 11, 5, 0}, {stone_1_6, -55, 30, 20, 8, 0}, {stone_1_5, -4, 28, 15, 10, 0},
};
// Every row gives both sizes, so a redrawn piece keeps its old fixture until its row is changed
// too.
constexpr Entry stone_2_parts[] = {
    {stone_2_1, -13.5, -25.5, 30, 22, 0}, {stone_2_2, 25.5, -14, 28, 30, 0}, {stone_2_3, -23, 3, 32, 22, 0},
    {stone_2_4, -28, 20.5, 28, 23, 0}, {stone_2_5, 21, 25, 31, 23, 0},
};
// All seven fixtures are sized by hand, and the lowest row of pieces reaches from x -48 to x 48.5.
constexpr Entry stone_3_parts[] = {
    {stone_3_1, -13.5, -30.5, 24, 28, 0}, {stone_3_2, 20, -28, 23, 28, 0}, {stone_3_3, -27, 6, 31, 27, 0},
    {stone_3_4, 32, 9, 33, 25, 0}, {stone_3_5, -48, 26, 27, 31, 0}, {stone_3_6, 48.5, 29, 26, 27, 0},
    {stone_3_7, 0.5, 31, 30, 29, 0},
};
// Every size is set here as well; the pieces run from y -48 down to y 53.
constexpr Entry dry_tree_4_parts[] = {
    {dry_tree_4_1, 2, -48, 29, 31, 0}, {dry_tree_4_2, 38, -33.5, 27, 34, 0},
    {dry_tree_4_3, -35, -29, 29, 39, 0}, {dry_tree_4_4, 3, 4, 37, 31, 0}, {dry_tree_4_5, 16, 53, 26, 30, 0},
    {dry_tree_4_6, -25, 52, 26, 31, 0},
};
// A heap made of other props' pieces, with sizes of its own: `stone_1_1` is 30 by 32 here but 51
// by 22 in `stone_1_parts`. A change to a size there does not reach this table.
constexpr Entry garbage_1_parts[] = {
    {spr_b4_4, 16, -36, 0, 0, 0}, {stone_1_3, -6, -30, 34, 23, 0}, {car_1_11, 38, 30, 26, 23, 0},
    {car_3_1, 18, -14, 27, 21, 0}, {car_1_4, -18, -8, 28, 23, 0}, {car_3_12, 2, 6, 26, 30, 0},
    {stone_1_1, 32, 18, 30, 32, 0}, {car_3_16, -38, 6, 30, 25, 0}, {stone_1_2, -22, 24, 35, 26, 0},
};
// The shortest table. Both pieces lie 15 to the right of the origin and above it, so nothing comes
// from the left side.
constexpr Entry toilet_1_parts[] = {
    {toilet_1_1, 15, -12, 10, 22, 0}, {toilet_1_4, 15, -28, 12, 6, 0},
};
// Only the last piece, `toilet_2_6`, takes the size it is drawn at.
constexpr Entry toilet_2_parts[] = {
    {toilet_2_1, 7.5, -53.5, 38, 29, 0}, {toilet_2_2, -30, -33, 31, 36, 0}, {toilet_2_3, 27, -19, 34, 37, 0},
    {toilet_2_4, -11, 9, 35, 29, 0}, {toilet_2_5, 19, 45, 25, 36, 0}, {toilet_2_6, -17, 53, 0, 0, 0},
};
// The last two pieces, `wall_1_8` and `wall_1_9`, take their drawn size; the other seven have
// their own.
constexpr Entry wall_1_parts[] = {
    {wall_1_1, 0, -40, 28, 21, 0}, {wall_1_2, -42, -39.5, 25, 22, 0}, {wall_1_3, 39, -11, 27, 28, 0},
    {wall_1_4, -4, -5, 24, 23, 0}, {wall_1_5, -42, -4, 24, 23, 0}, {wall_1_6, 21, 27, 20, 31, 0},
    {wall_1_7, -44, 35.5, 23, 25, 0}, {wall_1_8, 40, 35, 0, 0, 0}, {wall_1_9, -5, 36, 0, 0, 0},
};
// `car_1_4` and `car_1_11` are used by `garbage_1_parts` too, with the same sizes written out
// again, so a new size has to be entered in both places to keep them alike.
constexpr Entry car_1_parts[] = {
    {car_1_1, -13, -37, 31, 23, 0}, {car_1_2, 32.5, -28, 27, 28, 0}, {car_1_3, -36, -15, 25, 29, 0},
    {car_1_4, 6, -5, 28, 23, 0}, {car_1_5, 54, -2, 27, 25, 0}, {car_1_6, -69, 2, 29, 24, 0},
    {car_1_7, 81.5, 18.5, 23, 27, 0}, {car_1_8, 10, 22, 30, 19, 0}, {car_1_9, -80, 28.5, 24, 25, 0},
    {car_1_10, -37.5, 32, 29, 27, 0}, {car_1_11, 51.5, 37, 26, 23, 0},
};
// Eleven pieces have a set size, and `car_2_12` alone takes its picture's.
constexpr Entry car_2_parts[] = {
    {car_2_1, 7, -33.5, 26, 26, 0}, {car_2_2, -35, -33.5, 25, 27, 0}, {car_2_3, 74, -17, 31, 26, 0},
    {car_2_4, -13, -9.5, 28, 24, 0}, {car_2_5, 37, -5.5, 27, 30, 0}, {car_2_6, -63.5, -2, 28, 24, 0},
    {car_2_7, 85, 17, 26, 31, 0}, {car_2_8, -88, 12, 22, 29, 0}, {car_2_9, -29, 20, 25, 26, 0},
    {car_2_10, 12, 16, 26, 26, 0}, {car_2_11, 59, 32, 29, 28, 0}, {car_2_12, -61, 36, 0, 0, 0},
};
// `car_3_1`, `car_3_12` and `car_3_16` are repeated in `garbage_1_parts` with equal sizes. Only
// `car_3_17` goes by its picture.
constexpr Entry car_3_parts[] = {
    {car_3_1, 27, -51, 27, 21, 0}, {car_3_2, -6, -42.5, 26, 28, 0}, {car_3_3, -48, -29, 25, 24, 0},
    {car_3_4, 81, -25, 24, 26, 0}, {car_3_5, 39, -24, 26, 27, 0}, {car_3_6, -78, -22, 24, 25, 0},
    {car_3_7, -32.5, -7, 27, 24, 0}, {car_3_8, 65, -3.5, 27, 25, 0}, {car_3_9, 10, -4, 26, 27, 0},
    {car_3_10, -83.5, 8, 25, 21, 0}, {car_3_11, -48, 19, 25, 24, 0}, {car_3_12, 38, 24, 26, 30, 0},
    {car_3_13, 85, 23, 26, 30, 0}, {car_3_14, -7, 28, 28, 25, 0}, {car_3_15, -88, 39.5, 23, 23, 0},
    {car_3_16, 60, 45, 30, 25, 0}, {car_3_17, -53, 49, 0, 0, 0},
};
// Tall and narrow: y runs from -177 to 174 while x stays between -52 and 49. All sizes come from
// the pictures.
constexpr Entry antenna_parts[] = {
    {antenna_1, 0, -177, 0, 0, 0}, {antenna_2, 0, -105, 0, 0, 0}, {antenna_3, -39.5, -75.5, 0, 0, 0},
    {antenna_4, -25, -23, 0, 0, 0}, {antenna_5, 11, -14, 0, 0, 0}, {antenna_6, 42.5, 32, 0, 0, 0},
    {antenna_7, -24.5, 72, 0, 0, 0}, {antenna_8, 26, 101.5, 0, 0, 0}, {antenna_9, -8.5, 162, 0, 0, 0},
    {antenna_10, -52, 167, 0, 0, 0}, {antenna_11, 49, 174, 0, 0, 0},
};
// Twenty pieces spread about the prop's middle, from x -145 to 147 and y -66 to 67, all sized by
// their pictures.
constexpr Entry container_parts[] = {
    {container_1, -141, -66, 0, 0, 0}, {container_2, 23, -62, 0, 0, 0}, {container_3, 142, -60, 0, 0, 0},
    {container_4, -38, -56, 0, 0, 0}, {container_5, 83, -55, 0, 0, 0}, {container_6, -91.5, -55, 0, 0, 0},
    {container_7, -137, -22, 0, 0, 0}, {container_8, 15, -15, 0, 0, 0}, {container_9, 133, -4, 0, 0, 0},
    {container_10, 69, -1.5, 0, 0, 0}, {container_11, -91.5, 5.5, 0, 0, 0}, {container_12, -35, 4, 0, 0, 0},
    {container_13, -139, 25, 0, 0, 0}, {container_14, 12, 51, 0, 0, 0}, {container_15, 112, 51, 0, 0, 0},
    {container_16, -97, 58.5, 0, 0, 0}, {container_17, 63, 57.5, 0, 0, 0}, {container_18, 147, 56, 0, 0, 0},
    {container_19, -40, 59, 0, 0, 0}, {container_20, -145, 67, 0, 0, 0},
};
// The pieces reach from y -188 to 187, so the origin is near mid-height and not at the foot.
constexpr Entry litehouse_parts[] = {
    {litehouse_1, -13, -188, 0, 0, 0}, {litehouse_2, 22, -170, 0, 0, 0}, {litehouse_3, -21, -149, 0, 0, 0},
    {litehouse_4, 23.5, -124.5, 0, 0, 0}, {litehouse_5, -40, -99, 0, 0, 0}, {litehouse_6, -5, -87, 0, 0, 0},
    {litehouse_7, 42, -88.5, 0, 0, 0}, {litehouse_8, -24, -53.5, 0, 0, 0}, {litehouse_9, 25, -34, 0, 0, 0},
    {litehouse_10, -37, -11, 0, 0, 0}, {litehouse_11, 0, -3.5, 0, 0, 0}, {litehouse_12, 34, 20, 0, 0, 0},
    {litehouse_13, -36.5, 38, 0, 0, 0}, {litehouse_14, 8, 48, 0, 0, 0}, {litehouse_15, 39, 79.5, 0, 0, 0},
    {litehouse_16, -38, 86.5, 0, 0, 0}, {litehouse_17, 1.5, 100, 0, 0, 0}, {litehouse_18, 42.5, 136, 0, 0, 0},
    {litehouse_19, -43, 137, 0, 0, 0}, {litehouse_20, -1, 150, 0, 0, 0}, {litehouse_21, -63.5, 185, 0, 0, 0},
    {litehouse_22, 21, 187, 0, 0, 0}, {litehouse_23, -22, 187, 0, 0, 0}, {litehouse_24, 62.5, 184, 0, 0, 0},
};
// Thirty-five pieces, from x -176 to 187. Each row becomes one `PropPart`, so a caller that makes
// a body for each gets that many at once.
constexpr Entry helicopter_parts[] = {
    {helicopter_1, -137, -103.5, 0, 0, 0}, {helicopter_2, 36, -104, 0, 0, 0},
    {helicopter_3, 77, -103.5, 0, 0, 0}, {helicopter_4, -176, -103.5, 0, 0, 0},
    {helicopter_5, -50, -96, 0, 0, 0}, {helicopter_6, -6, -88, 0, 0, 0}, {helicopter_7, -93, -90, 0, 0, 0},
    {helicopter_8, -38.5, -59, 0, 0, 0}, {helicopter_9, 187, -58, 0, 0, 0},
    {helicopter_10, 164, -57, 0, 0, 0}, {helicopter_11, -80, -45, 0, 0, 0},
    {helicopter_12, 3.5, -41.5, 0, 0, 0}, {helicopter_13, -129.5, -32.5, 0, 0, 0},
    {helicopter_14, 176, -15.5, 0, 0, 0}, {helicopter_15, 51, -15, 0, 0, 0},
    {helicopter_16, -39.5, -15.5, 0, 0, 0}, {helicopter_17, 97, -11.5, 0, 0, 0},
    {helicopter_18, 144, -8, 0, 0, 0}, {helicopter_19, -153, -7, 0, 0, 0}, {helicopter_20, 13, -3.5, 0, 0, 0},
    {helicopter_21, -98, 3, 0, 0, 0}, {helicopter_22, 115, 8.5, 0, 0, 0},
    {helicopter_23, 67.5, 17.5, 0, 0, 0}, {helicopter_24, -68.5, 18, 0, 0, 0},
    {helicopter_25, -21.5, 28, 0, 0, 0}, {helicopter_26, -163, 35.5, 0, 0, 0},
    {helicopter_27, 23.5, 42, 0, 0, 0}, {helicopter_28, -137, 48, 0, 0, 0},
    {helicopter_29, -93.5, 54, 0, 0, 0}, {helicopter_30, -48, 55, 0, 0, 0},
    {helicopter_31, -12, 82.5, 0, 0, 0}, {helicopter_32, -112, 94.5, 0, 0, 0},
    {helicopter_33, -160, 91, 0, 0, 0}, {helicopter_34, 12, 108, 0, 0, 0}, {helicopter_35, -52, 108, 0, 0, 0},
};
// The longest table, with 94 pieces. Each lookup copies all of them into a new vector, which
// matters to a caller that asks often.
constexpr Entry house_parts[] = {
    {house_1, 84, -157, 0, 0, 0}, {house_2, -9, -159, 0, 0, 0}, {house_3, 113, -153, 0, 0, 0},
    {house_4, 18, -147.5, 0, 0, 0}, {house_5, 96, -137, 0, 0, 0}, {house_6, -40, -137, 0, 0, 0},
    {house_7, 42, -134.5, 0, 0, 0}, {house_8, -5, -128, 0, 0, 0}, {house_9, 63, -117, 0, 0, 0},
    {house_10, -71, -116, 0, 0, 0}, {house_11, 109, -114, 0, 0, 0}, {house_12, 26, -108, 0, 0, 0},
    {house_13, -27.5, -109, 0, 0, 0}, {house_14, 87, -106.5, 0, 0, 0}, {house_15, -54, -94, 0, 0, 0},
    {house_16, 6.5, -92, 0, 0, 0}, {house_17, 57, -85.5, 0, 0, 0}, {house_18, -85.5, -89, 0, 0, 0},
    {house_19, -119, -86.5, 0, 0, 0}, {house_20, 99.5, -81.5, 0, 0, 0}, {house_21, -27.5, -75, 0, 0, 0},
    {house_22, 131.5, -69, 0, 0, 0}, {house_23, 31, -66.5, 0, 0, 0}, {house_24, -57, -57.5, 0, 0, 0},
    {house_25, 70, -59, 0, 0, 0}, {house_26, -115, -53, 0, 0, 0}, {house_27, -5.5, -55.5, 0, 0, 0},
    {house_28, -142, -56, 0, 0, 0}, {house_29, 107, -50, 0, 0, 0}, {house_30, -87, -50, 0, 0, 0},
    {house_31, 148.5, -50.5, 0, 0, 0}, {house_32, -166, -48, 0, 0, 0}, {house_33, -39.5, -38, 0, 0, 0},
    {house_34, 172.5, -36, 0, 0, 0}, {house_35, 18.5, -30, 0, 0, 0}, {house_36, 53.5, -31, 0, 0, 0},
    {house_37, -170, -30, 0, 0, 0}, {house_38, 87.5, -23, 0, 0, 0}, {house_39, -9.5, -20.5, 0, 0, 0},
    {house_40, -75, -21, 0, 0, 0}, {house_41, 152, -15, 0, 0, 0}, {house_42, 118, -18, 0, 0, 0},
    {house_43, -110, -16, 0, 0, 0}, {house_44, -140, -14, 0, 0, 0}, {house_45, -42, -3, 0, 0, 0},
    {house_46, 69, 1, 0, 0, 0}, {house_47, 28, 0, 0, 0, 0}, {house_48, 130, 12, 0, 0, 0},
    {house_49, -9, 15, 0, 0, 0}, {house_50, -71, 14, 0, 0, 0}, {house_51, 94, 18.5, 0, 0, 0},
    {house_52, -105, 22, 0, 0, 0}, {house_53, 54, 26.5, 0, 0, 0}, {house_54, -135, 26, 0, 0, 0},
    {house_55, -36, 32, 0, 0, 0}, {house_56, 19, 37, 0, 0, 0}, {house_57, 134, 38.5, 0, 0, 0},
    {house_58, -73, 48, 0, 0, 0}, {house_59, 63, 50, 0, 0, 0}, {house_60, 105, 54, 0, 0, 0},
    {house_61, -8, 54, 0, 0, 0}, {house_62, -106, 61, 0, 0, 0}, {house_63, -39, 68, 0, 0, 0},
    {house_64, -135, 67, 0, 0, 0}, {house_65, 132.5, 71.5, 0, 0, 0}, {house_66, 23.5, 76, 0, 0, 0},
    {house_67, 89, 77, 0, 0, 0}, {house_68, -74, 82, 0, 0, 0}, {house_69, 53, 82, 0, 0, 0},
    {house_70, -2, 91, 0, 0, 0}, {house_71, 108.5, 96, 0, 0, 0}, {house_72, -107, 101, 0, 0, 0},
    {house_73, -38, 102, 0, 0, 0}, {house_74, 135.5, 104.5, 0, 0, 0}, {house_75, -136, 105, 0, 0, 0},
    {house_76, 71, 106, 0, 0, 0}, {house_77, -75, 113, 0, 0, 0}, {house_78, 34, 118, 0, 0, 0},
    {house_79, -2.5, 128, 0, 0, 0}, {house_80, 105.5, 129, 0, 0, 0}, {house_81, -40.5, 137, 0, 0, 0},
    {house_82, 138, 135, 0, 0, 0}, {house_83, 67.5, 136.5, 0, 0, 0}, {house_84, -140, 135, 0, 0, 0},
    {house_85, -110, 139, 0, 0, 0}, {house_86, -77, 141, 0, 0, 0}, {house_87, 27.5, 154, 0, 0, 0},
    {house_88, -13, 156.5, 0, 0, 0}, {house_89, 104.5, 159, 0, 0, 0}, {house_90, 140, 160, 0, 0, 0},
    {house_91, 65.5, 159, 0, 0, 0}, {house_92, -54.5, 158.5, 0, 0, 0}, {house_93, -137, 161, 0, 0, 0},
    {house_94, -97, 160, 0, 0, 0},
};
constexpr Entry box_6_parts[] = {
    {spr_box_6_1, 25.5, -16, 0, 0, 0}, {spr_box_6_2, -26.5, -16, 0, 0, 0}, {spr_box_6_3, -1, -14, 0, 0, 0},
    {spr_box_6_4, 26, 15, 0, 0, 0}, {spr_box_6_5, -26, 15, 0, 0, 0}, {spr_box_6_6, -0.5, 16.5, 0, 0, 0},
};
// Two pieces above and three below. The offsets equal those of `box_10_parts`, but the sprites
// differ, so each prop needs its own table.
constexpr Entry box_7_parts[] = {
    {spr_box_7_1, -12.5, -10, 0, 0, 0}, {spr_box_7_2, 13.5, -10, 0, 0, 0}, {spr_box_7_3, -18, 9.5, 0, 0, 0},
    {spr_box_7_4, -0.5, 8.5, 0, 0, 0}, {spr_box_7_5, 18, 9.5, 0, 0, 0},
};
// Four quarters, one in each corner, each about 13 to the side and 10 up or down.
constexpr Entry box_8_parts[] = {
    {spr_box_8_1, 13, -9.5, 0, 0, 0}, {spr_box_8_2, -12.5, -10, 0, 0, 0}, {spr_box_8_3, 12.5, 10.5, 0, 0, 0},
    {spr_box_8_4, -13, 9.5, 0, 0, 0},
};
// Two rows of three again, with the middle pieces at x -2 and not quite at the centre.
constexpr Entry box_9_parts[] = {
    {spr_box_9_1, 17, -10.5, 0, 0, 0}, {spr_box_9_2, -18, -10, 0, 0, 0}, {spr_box_9_3, -2, -10, 0, 0, 0},
    {spr_box_9_4, 16.5, 10, 0, 0, 0}, {spr_box_9_5, -18, 10, 0, 0, 0}, {spr_box_9_6, -2, 10.5, 0, 0, 0},
};
// The same offsets as `box_7_parts`; a change to the split of one does not carry over to the
// other.
constexpr Entry box_10_parts[] = {
    {spr_box_10_1, -12.5, -10, 0, 0, 0}, {spr_box_10_2, 13.5, -10, 0, 0, 0}, {spr_box_10_3, -18, 9.5, 0, 0, 0},
    {spr_box_10_4, -0.5, 8.5, 0, 0, 0}, {spr_box_10_5, 18, 9.5, 0, 0, 0},
};
// `spr_box_11_2` has the only angle in these tables that is not 0: it lies upside down in the
// whole prop. In a prop turned by 30 it comes to 210.
constexpr Entry box_11_parts[] = {
    {spr_box_11_1, -15, -3.5, 0, 0, 0}, {spr_box_11_2, 1, 14, 0, 0, 180}, {spr_box_11_3, 15, -5.5, 0, 0, 0},
    {spr_box_11_4, -1.5, -13, 0, 0, 0},
};
// clang-format on

struct BreakUp {
    // The key of the search. If a sprite were listed twice, the first row would win and the second
    // would never be reached.
    Sprite prop;
    // Only a view, which stays valid because the arrays it points to last as long as the program.
    std::span<const Entry> parts;
};

// A table takes effect only through its row here, so a new prop needs both an array above and a
// line in this list. Each sprite is named once, which leaves the order of the rows free.
constexpr BreakUp break_ups[] = {
    {spr_box1, box1_parts},
    {spr_b2, b2_parts},
    {spr_b3, b3_parts},
    {spr_b4, b4_parts},
    {spr_b5, b5_parts},
    {spr_baryer, baryer_parts},
    {spr_konus_0, konus_0_parts},
    {spr_stone_1, stone_1_parts},
    {spr_stone_2, stone_2_parts},
    {spr_stone_3, stone_3_parts},
    {spr_dry_tree_4, dry_tree_4_parts},
    {spr_garbage_1, garbage_1_parts},
    {spr_toilet_1, toilet_1_parts},
    {spr_toilet_2, toilet_2_parts},
    {spr_wall_1, wall_1_parts},
    {spr_car_1, car_1_parts},
    {spr_car_2, car_2_parts},
    {spr_car_3, car_3_parts},
    {spr_antenna, antenna_parts},
    {spr_container, container_parts},
    {spr_litehouse, litehouse_parts},
    {spr_helicopter, helicopter_parts},
    {spr_house, house_parts},
    {spr_box_6, box_6_parts},
    {spr_box_7, box_7_parts},
    {spr_box_8, box_8_parts},
    {spr_box_9, box_9_parts},
    {spr_box_10, box_10_parts},
    {spr_box_11, box_11_parts},
};

} // namespace

// A plain search from the first row on, followed by a copy: `spr_toilet_1` gives two parts, at
// (15, -12) and (15, -28).
std::vector<PropPart> get_prop_parts(Sprite prop) {
    std::vector<PropPart> parts;
    // The projection compares the `prop` member alone, so the spans need no comparison of their
    // own.
    const auto row = std::ranges::find(break_ups, prop, &BreakUp::prop);
    // The end of the list has no `parts` to read, so an unlisted sprite must leave here, with the
    // vector still empty.
    if (row == std::end(break_ups))
        return parts;
    // The braces fill `PropPart` in the order of its members: sprite, offset, fixture size, angle.
    // Sizes of 0 are passed on as they are, for the caller to resolve.
    for (const Entry& entry : row->parts)
        parts.push_back({entry.part, {entry.x, entry.y}, {entry.width, entry.height}, entry.angle});
    return parts;
}
