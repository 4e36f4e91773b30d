#include "minigames/demolition/houses.h"

#include "assets/minigames/demolition.h"

// Each entry is a piece of the house picture and where its origin lies, in the table's units; the
// pieces of a block lie over the part of the house that the block stands for.
void scr_build1(HouseTables& into) {
    into.build1 = {
        {
            // block 0
            {spr_one_1, 419, 449},
            {spr_one_12, 306, 484},
            {spr_one_13, 373, 484},
            {spr_one_2, 327, 372},
            {spr_one_3, 440.5, 372},
            {spr_one_4, 381.5, 372},
            {spr_one_5, 433.5, 307},
            {spr_one_6, 325.5, 307},
            {spr_one_7, 333, 228},
            {spr_one_8, 371, 228},
            {spr_one_9, 458, 228},
            {spr_one_11, 298, 228},
            {spr_one_14, 407, 228},
            {spr_one_15, 330, 484},
        },
        {
            // block 1
            {spr_one_10, 208, 307},
            {spr_one_16, 179, 484},
            {spr_one_17, 236, 449},
            {spr_one_18, 138, 449},
            {spr_one_19, 157, 372},
            {spr_one_20, 227, 372},
            {spr_one_21, 270, 372},
            {spr_one_22, 109, 372},
            {spr_one_23, 133.5, 307},
            {spr_one_24, 189, 228},
            {spr_one_25, 114, 228},
            {spr_one_26, 222.5, 228},
            {spr_one_27, 258, 228},
            {spr_one_28, 160, 228},
        },
    };
    into.build2 = {
        {
            // block 0
            {spr_two_1, 386, 311},
            {spr_two_2, 410, 411},
            {spr_two_3, 289, 411},
            {spr_two_4, 459, 411},
            {spr_two_5, 333.5, 411},
        },
        {
            // block 1
            {spr_two_6, 179, 311},
            {spr_two_7, 192.5, 411},
            {spr_two_8, 239.5, 411},
            {spr_two_9, 263.5, 411},
            {spr_two_10, 109, 411},
            {spr_two_11, 169.5, 411},
            {spr_two_12, 141.5, 411},
            {spr_two_13, 215.5, 411},
        },
        {
            // block 2
            {spr_two_21, 283.5, 230},
            {spr_two_14, 459, 230},
            {spr_two_15, 379, 230},
            {spr_two_16, 421.5, 230},
            {spr_two_17, 339, 230},
            {spr_two_18, 459, 114},
            {spr_two_19, 398, 114},
            {spr_two_20, 349.5, 114},
            {spr_two_22, 303, 114},
        },
        {
            // block 3
            {spr_two_23, 204.5, 230},
            {spr_two_24, 139.5, 230},
            {spr_two_25, 175.5, 230},
            {spr_two_26, 267, 230},
            {spr_two_27, 109, 230},
            {spr_two_28, 238, 230},
            {spr_two_29, 111, 114},
            {spr_two_30, 222, 114},
            {spr_two_31, 258, 114},
            {spr_two_32, 157, 114},
            {spr_two_33, 188.5, 114},
        },
    };
    into.build3 = {
        {
            // block 0
            {spr_three_2, 386, 323},
            {spr_three_41, 153, 323},
            {spr_three_3, 396.5, 414},
            {spr_three_4, 347, 414},
            {spr_three_5, 459, 414},
            {spr_three_6, 309.5, 414},
        },
        {
            // block 1
            {spr_three_7, 176.5, 414},
            {spr_three_8, 124, 414},
            {spr_three_9, 235.5, 414},
            {spr_three_10, 150, 414},
            {spr_three_11, 137, 414},
            {spr_three_12, 211.5, 414},
            {spr_three_13, 247.5, 414},
            {spr_three_14, 189, 414},
            {spr_three_15, 261, 414},
            {spr_three_16, 200, 414},
            {spr_three_17, 109, 414},
            {spr_three_18, 223.5, 414},
            {spr_three_19, 272, 414},
            {spr_three_20, 162.5, 414},
        },
        {
            // block 2
            {spr_three_21, 319.5, 300},
            {spr_three_22, 426.5, 300},
            {spr_three_23, 375.5, 241},
            {spr_three_24, 319, 241},
            {spr_three_25, 459, 241},
            {spr_three_26, 287.5, 241},
            {spr_three_27, 421.5, 241},
            {spr_three_28, 354, 241},
            {spr_three_29, 386, 184.5},
        },
        {
            // block 3
            {spr_three_30, 131, 300},
            {spr_three_31, 229.5, 300},
            {spr_three_32, 202.5, 241},
            {spr_three_33, 109, 241},
            {spr_three_34, 138.5, 241},
            {spr_three_35, 237.5, 241},
            {spr_three_36, 268, 241},
            {spr_three_37, 173.5, 241},
            {spr_three_38, 179, 184.5},
        },
        {
            // block 4
            {spr_three_39, 322, 161.5},
            {spr_three_40, 430, 161.5},
            {spr_three_42, 378.5, 95},
            {spr_three_43, 358, 95},
            {spr_three_44, 404, 95},
            {spr_three_45, 310.5, 95},
            {spr_three_46, 436, 95},
            {spr_three_47, 459, 95},
            {spr_three_48, 288.5, 95},
            {spr_three_49, 335.5, 95},
            {spr_three_1, 243, 22.5},
            {spr_three_50, 439, 23},
        },
        {
            // block 5
            {spr_three_51, 242.5, 161.5},
            {spr_three_52, 143.5, 161.5},
            {spr_three_53, 134, 95},
            {spr_three_54, 225.5, 95},
            {spr_three_55, 202.5, 95},
            {spr_three_56, 250, 95},
            {spr_three_57, 269.5, 95},
            {spr_three_58, 109, 95},
            {spr_three_59, 164.5, 95},
            {spr_three_60, 186.5, 95},
            {spr_three_61, 130.5, 23},
            {spr_three_62, 228, 23},
        },
    };
    into.build4 = {
        {
            // block 0
            {spr_four_58_door, 375, 416},
            {spr_four_1, 291.5, 416},
            {spr_four_2, 320, 416},
            {spr_four_3, 435, 416},
            {spr_four_4, 459, 416},
            {spr_four_5, 338, 330.5},
            {spr_four_6, 378, 330.5},
            {spr_four_7, 419, 330.5},
            {spr_four_8, 459, 330.5},
            {spr_four_9, 298, 330.5},
        },
        {
            // block 1
            {spr_four_10, 211, 416},
            {spr_four_12, 194, 416},
            {spr_four_13, 140, 416},
            {spr_four_14, 231, 416},
            {spr_four_15, 109, 416},
            {spr_four_16, 250, 416},
            {spr_four_17, 157.5, 416},
            {spr_four_18, 267.5, 416},
            {spr_four_19, 176.5, 416},
            {spr_four_20, 179, 330.5},
        },
        {
            // block 2
            {spr_four_21, 441, 314.5},
            {spr_four_22, 333, 314.5},
            {spr_four_23, 286.5, 261.5},
            {spr_four_24, 421.5, 261.5},
            {spr_four_25, 330.5, 261.5},
            {spr_four_26, 376, 261.5},
            {spr_four_27, 459, 261.5},
            {spr_four_28, 386, 211},
        },
        {
            // block 3
            {spr_four_29, 132.5, 314.5},
            {spr_four_30, 231.5, 314.5},
            {spr_four_31, 246.5, 261.5},
            {spr_four_32, 186, 261.5},
            {spr_four_33, 138, 261.5},
            {spr_four_34, 109, 261.5},
            {spr_four_35, 269.5, 261.5},
            {spr_four_36, 211.5, 261.5},
            {spr_four_37, 171, 261.5},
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
    into.build5 = {
        {
            // block 0
            {spr_five_1, 313.5, 473},
            {spr_five_2, 421.5, 473},
            {spr_five_3, 352.5, 388},
            {spr_five_4, 401, 388},
            {spr_five_5, 298, 388},
            {spr_five_6, 331.5, 388},
            {spr_five_7, 459, 388},
            {spr_five_8, 386, 320},
        },
        {
            // block 1
            {spr_five_9, 253, 473},
            {spr_five_10, 124, 473},
            {spr_five_11, 198.5, 473},
            {spr_five_12, 268, 388},
            {spr_five_13, 192, 388},
            {spr_five_14, 138, 388},
            {spr_five_15, 231, 388},
            {spr_five_16, 109, 388},
            {spr_five_17, 155, 388},
            {spr_five_18, 210, 388},
            {spr_five_19, 173, 388},
            {spr_five_20, 251, 388},
            {spr_five_21, 179, 320},
        },
        {
            // block 2
            {spr_five_22, 426.5, 300},
            {spr_five_23, 320, 300},
            {spr_five_24, 381.5, 241},
            {spr_five_25, 290.5, 241},
            {spr_five_26, 422.5, 241},
            {spr_five_27, 459, 241},
            {spr_five_28, 334.5, 241},
            {spr_five_29, 372.5, 241},
            {spr_five_30, 332.5, 184.5},
            {spr_five_31, 440.5, 184.5},
        },
        {
            // block 3
            {spr_five_32, 241.5, 300},
            {spr_five_33, 143, 300},
            {spr_five_34, 177.5, 241},
            {spr_five_35, 228, 241},
            {spr_five_36, 109, 241},
            {spr_five_37, 201, 241},
            {spr_five_38, 263, 241},
            {spr_five_39, 142.5, 241},
            {spr_five_40, 179, 184.5},
        },
        {
            // block 4
            {spr_five_41, 433, 160.5},
            {spr_five_42, 325.5, 160.5},
            {spr_five_43, 403.5, 95},
            {spr_five_44, 311, 95},
            {spr_five_45, 334.5, 95},
            {spr_five_46, 459, 95},
            {spr_five_47, 380, 95},
            {spr_five_48, 289.5, 95},
            {spr_five_49, 435, 95},
            {spr_five_50, 360.5, 95},
            {spr_five_51, 445.5, 26},
            {spr_five_52, 307, 26},
            {spr_five_53, 367, 26},
        },
        {
            // block 5
            {spr_five_54, 139.5, 160.5},
            {spr_five_55, 238.5, 160.5},
            {spr_five_56, 243, 95},
            {spr_five_57, 161.5, 95},
            {spr_five_58, 136.5, 95},
            {spr_five_59, 200, 95},
            {spr_five_60, 220, 95},
            {spr_five_61, 109, 95},
            {spr_five_62, 265.5, 95},
            {spr_five_63, 183, 95},
            {spr_five_64, 140, 26},
            {spr_five_65, 239, 26},
        },
    };
}

void scr_demolition_floor(HouseTables& into) {
    into.floor_h_1 = {200, 0, 0};
    into.floor_h_2 = {170, 130, 0};
    into.floor_h_3 = {155, 120, 130};
    into.floor_h_4 = {145, 105, 120};
    into.floor_h_5 = {155, 120, 130};
}
