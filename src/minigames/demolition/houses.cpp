/*
 * Fills the caller's tables with the five houses: which picture pieces make up each wall block,
 * where they lie, and how tall each storey is. The demolition controller runs both functions once
 * in its constructor, before it gathers the results into its array of houses. The two sets of data
 * are tied together by position alone: blocks 2n and 2n + 1 form storey n, whose height is entry n
 * of that house's heights. The number of blocks is read from the list's length, so adding or
 * removing a block changes the house without any count to update.
 */
#include "minigames/demolition/houses.h"

#include "assets/minigames/demolition.h"

// Each entry is a piece of the house picture and where its origin lies, in the table's units; the
// pieces of a block lie over the part of the house that the block stands for.
void scr_build1(HouseTables& into) {
    // Despite its name the function fills all five houses, this being the first: one storey of two
    // blocks with 14 pieces each. A block's index is its place in the outer list, and it settles
    // both storey and column, so blocks can't be reordered freely. Block 0 stands in the right
    // column and block 1 in the left, which is why the x values here run from 297 to 458 in the
    // first and from 109 to 269 in the second. A piece belongs to the block whose list holds it;
    // its coordinates play no part in that.
    into.build1 = {
        {
            // block 0
            {spr_one_1, 419, 449},
            {spr_one_12, 306, 484},
            {spr_one_13, 373, 484},
            {spr_one_2, 326.5, 372},
            {spr_one_3, 440.5, 372},
            {spr_one_4, 381.5, 372},
            {spr_one_5, 433.5, 307},
            {spr_one_6, 325.5, 307},
            {spr_one_7, 332, 228},
            {spr_one_8, 458, 228},
            {spr_one_9, 297, 228},
            {spr_one_11, 370.5, 228},
            {spr_one_14, 407.5, 228},
            {spr_one_15, 327, 484},
        },
        {
            // block 1
            {spr_one_10, 208, 307},
            {spr_one_16, 179, 484},
            {spr_one_17, 238.5, 449},
            {spr_one_18, 139.5, 449},
            {spr_one_19, 227, 372},
            {spr_one_20, 109, 372},
            {spr_one_21, 160, 372},
            {spr_one_22, 269, 372},
            {spr_one_23, 133.5, 307},
            {spr_one_24, 189.5, 228},
            {spr_one_25, 113.5, 228},
            {spr_one_26, 223.5, 228},
            {spr_one_27, 259.5, 228},
            {spr_one_28, 160, 228},
        },
    };
    // Two storeys, so four blocks, holding 5, 8, 9 and 11 pieces; the lists may differ in length
    // because the controller walks each to its end. Smaller y is higher up. The first piece of
    // block 2, at (340, 230), lands at x 0.85 * 340 = 289 and y 0.85 * 230 + 78 = 273.5 without
    // the banner, within the upper storey, which spans 200 to 330 in the scene.
    into.build2 = {
        {
            // block 0
            {spr_two_1, 386, 311},
            {spr_two_2, 431, 473},
            {spr_two_3, 323, 473},
            {spr_two_4, 429, 388},
            {spr_two_5, 321, 388},
        },
        {
            // block 1
            {spr_two_6, 179, 311},
            {spr_two_7, 191.5, 473},
            {spr_two_8, 245.5, 473},
            {spr_two_9, 125, 473},
            {spr_two_10, 165, 388},
            {spr_two_11, 244, 388},
            {spr_two_12, 109, 388},
            {spr_two_13, 204, 388},
        },
        {
            // block 2
            {spr_two_14, 340, 230},
            {spr_two_15, 420.5, 230},
            {spr_two_16, 459, 230},
            {spr_two_21, 283.5, 230},
            {spr_two_17, 378.5, 230},
            {spr_two_18, 303.5, 114},
            {spr_two_19, 457.5, 114},
            {spr_two_20, 398.5, 114},
            {spr_two_22, 351.5, 114},
        },
        {
            // block 3
            {spr_two_23, 206, 230},
            {spr_two_24, 149.5, 230},
            {spr_two_25, 187, 230},
            {spr_two_26, 236, 230},
            {spr_two_27, 109, 230},
            {spr_two_28, 266, 230},
            {spr_two_29, 157.5, 114},
            {spr_two_30, 258.5, 114},
            {spr_two_31, 112.5, 114},
            {spr_two_32, 189.5, 114},
            {spr_two_33, 224, 114},
        },
    };
    // Three storeys, so six blocks and 62 pieces in all. The numbers in the sprite names follow
    // neither the order of the entries nor the blocks, so a piece has to be moved by its whole
    // entry, not by its number. The topmost rows have small y values: 23 becomes 0.85 * 23 + 78 =
    // 97.55 in the scene, just under the house's top at 500 - 405 = 95.
    into.build3 = {
        {
            // block 0
            {spr_three_2, 386, 323},
            {spr_three_41, 153, 323},
            {spr_three_3, 423.5, 473},
            {spr_three_4, 315.5, 473},
            {spr_three_5, 424, 391},
            {spr_three_6, 316, 391},
        },
        {
            // block 1
            {spr_three_7, 153.5, 473},
            {spr_three_8, 182.5, 473},
            {spr_three_9, 235.5, 473},
            {spr_three_10, 109, 473},
            {spr_three_11, 208, 473},
            {spr_three_12, 264, 473},
            {spr_three_13, 245.5, 391},
            {spr_three_14, 182.5, 391},
            {spr_three_15, 201.5, 391},
            {spr_three_16, 109, 391},
            {spr_three_17, 222, 391},
            {spr_three_18, 162, 391},
            {spr_three_19, 139, 391},
            {spr_three_20, 266.5, 391},
        },
        {
            // block 2
            {spr_three_21, 323.5, 300},
            {spr_three_22, 431.5, 300},
            {spr_three_23, 317.5, 241},
            {spr_three_24, 289, 241},
            {spr_three_25, 420, 241},
            {spr_three_26, 351, 241},
            {spr_three_27, 459, 241},
            {spr_three_28, 377, 241},
            {spr_three_29, 386, 184.5},
        },
        {
            // block 3
            {spr_three_30, 130.5, 300},
            {spr_three_31, 229, 300},
            {spr_three_32, 238, 241},
            {spr_three_33, 150, 241},
            {spr_three_34, 266.5, 241},
            {spr_three_35, 109, 241},
            {spr_three_36, 187.5, 241},
            {spr_three_37, 208, 241},
            {spr_three_38, 179, 184.5},
        },
        {
            // block 4
            {spr_three_39, 427.5, 161.5},
            {spr_three_40, 319.5, 161.5},
            {spr_three_42, 382, 95},
            {spr_three_43, 434.5, 95},
            {spr_three_44, 311, 95},
            {spr_three_45, 288, 95},
            {spr_three_46, 459, 95},
            {spr_three_47, 342, 95},
            {spr_three_48, 404, 95},
            {spr_three_49, 367.5, 95},
            {spr_three_50, 434, 23},
            {spr_three_1, 243, 22.5},
        },
        {
            // block 5
            {spr_three_51, 242.5, 161.5},
            {spr_three_52, 143.5, 161.5},
            {spr_three_53, 202.5, 95},
            {spr_three_54, 159.5, 95},
            {spr_three_55, 135.5, 95},
            {spr_three_56, 268, 95},
            {spr_three_57, 223, 95},
            {spr_three_58, 109, 95},
            {spr_three_59, 180.5, 95},
            {spr_three_60, 245.5, 95},
            {spr_three_61, 231, 23},
            {spr_three_62, 132.5, 23},
        },
    };
    // Six blocks again, with 58 pieces. `spr_four_11` is listed twice on purpose of layout, in
    // block 4 at x 380 and in block 5 at x 185: every entry creates a piece of its own, so one
    // picture can serve both columns. The two land at x 323 and 157.25, both at y 188.5, close to
    // their blocks' centre at 190.
    into.build4 = {
        {
            // block 0
            {spr_four_1, 304, 478},
            {spr_four_2, 375, 478},
            {spr_four_3, 457, 478},
            {spr_four_58_door, 375, 416},
            {spr_four_4, 306.5, 416},
            {spr_four_5, 454.5, 416},
            {spr_four_6, 395, 349},
            {spr_four_7, 299, 349},
            {spr_four_8, 457, 349},
            {spr_four_9, 345, 349},
        },
        {
            // block 1
            {spr_four_10, 258, 478},
            {spr_four_12, 118.5, 478},
            {spr_four_13, 177.5, 478},
            {spr_four_14, 218.5, 478},
            {spr_four_15, 204.5, 416},
            {spr_four_16, 165, 416},
            {spr_four_17, 244.5, 416},
            {spr_four_18, 109, 416},
            {spr_four_19, 238, 349},
            {spr_four_20, 139, 349},
        },
        {
            // block 2
            {spr_four_21, 440, 314.5},
            {spr_four_22, 332, 314.5},
            {spr_four_23, 417.5, 261.5},
            {spr_four_24, 330.5, 261.5},
            {spr_four_25, 459, 261.5},
            {spr_four_26, 288, 261.5},
            {spr_four_27, 373.5, 261.5},
            {spr_four_28, 386, 211},
        },
        {
            // block 3
            {spr_four_29, 135.5, 314.5},
            {spr_four_30, 234.5, 314.5},
            {spr_four_31, 136.5, 261.5},
            {spr_four_32, 195, 261.5},
            {spr_four_33, 243.5, 261.5},
            {spr_four_34, 268, 261.5},
            {spr_four_35, 109, 261.5},
            {spr_four_36, 168, 261.5},
            {spr_four_37, 218, 261.5},
            {spr_four_38, 179, 211},
        },
        {
            // block 4
            {spr_four_39, 457, 183},
            {spr_four_40, 304, 183},
            {spr_four_41, 375, 183},
            {spr_four_42, 312, 130},
            {spr_four_11, 380, 130},
            {spr_four_43, 454, 130},
            {spr_four_44, 304, 85.5},
            {spr_four_45, 375, 85.5},
            {spr_four_46, 457, 85.5},
            {spr_four_47, 329, 41.5},
            {spr_four_48, 437, 41.5},
        },
        {
            // block 5
            {spr_four_49, 234, 183},
            {spr_four_50, 135, 183},
            {spr_four_51, 115.5, 130},
            {spr_four_11, 185, 130},
            {spr_four_52, 248.5, 130},
            {spr_four_53, 135, 85.5},
            {spr_four_54, 234, 85.5},
            {spr_four_55, 135, 41.5},
            {spr_four_56, 234, 41.5},
        },
    };
    // The largest house by pieces, 65 over six blocks. Its storey heights equal those of the third
    // house, so its blocks stand in the same places, but the pieces are cut differently and the
    // two lists can't be swapped. With the banner the squeeze comes after scale and drop: y 26
    // gives 0.85 * 26 + 78 = 100.1, then 80.08.
    into.build5 = {
        {
            // block 0
            {spr_five_1, 319, 473},
            {spr_five_2, 427, 473},
            {spr_five_3, 415.5, 388},
            {spr_five_4, 296.5, 388},
            {spr_five_5, 374.5, 388},
            {spr_five_6, 459, 388},
            {spr_five_7, 336.5, 388},
            {spr_five_8, 386, 320},
        },
        {
            // block 1
            {spr_five_9, 187, 473},
            {spr_five_10, 247, 473},
            {spr_five_11, 119, 473},
            {spr_five_12, 173.5, 388},
            {spr_five_13, 268.5, 388},
            {spr_five_14, 213, 388},
            {spr_five_15, 109, 388},
            {spr_five_16, 230.5, 388},
            {spr_five_17, 248.5, 388},
            {spr_five_18, 155, 388},
            {spr_five_19, 138, 388},
            {spr_five_20, 193.5, 388},
            {spr_five_21, 179, 320},
        },
        {
            // block 2
            {spr_five_22, 433, 300},
            {spr_five_23, 325, 300},
            {spr_five_24, 359.5, 241},
            {spr_five_25, 420.5, 241},
            {spr_five_26, 291.5, 241},
            {spr_five_27, 324, 241},
            {spr_five_28, 459, 241},
            {spr_five_29, 382.5, 241},
            {spr_five_30, 324.5, 184.5},
            {spr_five_31, 432.5, 184.5},
        },
        {
            // block 3
            {spr_five_32, 230.5, 300},
            {spr_five_33, 131.5, 300},
            {spr_five_34, 264, 241},
            {spr_five_35, 180.5, 241},
            {spr_five_36, 109, 241},
            {spr_five_37, 201, 241},
            {spr_five_38, 148, 241},
            {spr_five_39, 230.5, 241},
            {spr_five_40, 179, 184.5},
        },
        {
            // block 4
            {spr_five_41, 432, 160.5},
            {spr_five_42, 324, 160.5},
            {spr_five_43, 356.5, 95},
            {spr_five_44, 334.5, 95},
            {spr_five_45, 402, 95},
            {spr_five_46, 290, 95},
            {spr_five_47, 432.5, 95},
            {spr_five_48, 459, 95},
            {spr_five_49, 379, 95},
            {spr_five_50, 313, 95},
            {spr_five_51, 447.5, 26},
            {spr_five_52, 366.5, 26},
            {spr_five_53, 305, 26},
        },
        {
            // block 5
            {spr_five_54, 236.5, 160.5},
            {spr_five_55, 137.5, 160.5},
            {spr_five_56, 246, 95},
            {spr_five_57, 162, 95},
            {spr_five_58, 137.5, 95},
            {spr_five_59, 200, 95},
            {spr_five_60, 109, 95},
            {spr_five_61, 221, 95},
            {spr_five_62, 268.5, 95},
            {spr_five_63, 182, 95},
            {spr_five_64, 133.5, 26},
            {spr_five_65, 232, 26},
        },
    };
}

// Heights are in scene pixels, from the ground storey up, and are not multiplied by the table
// scale as the piece coordinates are: 170 here covers 200 table units. Each height sets both the
// size of its two blocks and how far the storeys above are raised. Three entries cover six blocks
// at most.
void scr_demolition_floor(HouseTables& into) {
    // Two blocks read just the first height; the zeros stand for storeys that this house lacks and
    // would need real values if blocks were added.
    into.floor_h_1 = {200, 0, 0};
    // Block 2 starts 170 above the base, so its centre lies at 500 - 170 - 65 = 265.
    into.floor_h_2 = {170, 130, 0};
    into.floor_h_3 = {155, 120, 130};
    // The third storey rests on 145 + 105 = 250, which puts the centre of blocks 4 and 5 at 500 -
    // 250 - 60 = 190.
    into.floor_h_4 = {145, 105, 120};
    into.floor_h_5 = {155, 120, 130};
}
