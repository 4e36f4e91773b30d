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
    into.build2 = {
        {
            // block 0
            {spr_two_1, 386, 311},
            {spr_two_2, 334.5, 411},
            {spr_two_3, 459, 411},
            {spr_two_4, 289, 411},
            {spr_two_5, 410, 411},
        },
        {
            // block 1
            {spr_two_6, 179, 311},
            {spr_two_7, 192.5, 411},
            {spr_two_8, 142.5, 411},
            {spr_two_9, 239.5, 411},
            {spr_two_10, 263.5, 411},
            {spr_two_11, 109, 411},
            {spr_two_12, 170, 411},
            {spr_two_13, 216, 411},
        },
        {
            // block 2
            {spr_two_14, 340, 230},
            {spr_two_15, 420.5, 230},
            {spr_two_16, 378.5, 230},
            {spr_two_21, 283.5, 230},
            {spr_two_17, 459, 230},
            {spr_two_18, 398.5, 114},
            {spr_two_19, 459, 114},
            {spr_two_20, 302.5, 114},
            {spr_two_22, 349.5, 114},
        },
        {
            // block 3
            {spr_two_23, 140.5, 230},
            {spr_two_24, 204.5, 230},
            {spr_two_25, 266.5, 230},
            {spr_two_26, 175, 230},
            {spr_two_27, 109, 230},
            {spr_two_28, 237.5, 230},
            {spr_two_29, 258, 114},
            {spr_two_30, 111, 114},
            {spr_two_31, 222.5, 114},
            {spr_two_32, 157, 114},
            {spr_two_33, 189, 114},
        },
    };
    into.build3 = {
        {
            // block 0
            {spr_three_2, 386, 323},
            {spr_three_41, 153, 323},
            {spr_three_3, 395, 414},
            {spr_three_4, 309, 414},
            {spr_three_5, 459, 414},
            {spr_three_6, 347, 414},
        },
        {
            // block 1
            {spr_three_7, 124.5, 414},
            {spr_three_8, 176.5, 414},
            {spr_three_9, 235.5, 414},
            {spr_three_10, 150.5, 414},
            {spr_three_11, 211, 414},
            {spr_three_12, 247.5, 414},
            {spr_three_13, 137, 414},
            {spr_three_14, 188.5, 414},
            {spr_three_15, 109, 414},
            {spr_three_16, 199.5, 414},
            {spr_three_17, 261, 414},
            {spr_three_18, 223.5, 414},
            {spr_three_19, 272, 414},
            {spr_three_20, 162, 414},
        },
        {
            // block 2
            {spr_three_21, 427.5, 300},
            {spr_three_22, 319.5, 300},
            {spr_three_23, 377, 241},
            {spr_three_24, 319.5, 241},
            {spr_three_25, 289, 241},
            {spr_three_26, 420, 241},
            {spr_three_27, 459, 241},
            {spr_three_28, 352.5, 241},
            {spr_three_29, 386, 184.5},
        },
        {
            // block 3
            {spr_three_30, 229.5, 300},
            {spr_three_31, 131, 300},
            {spr_three_32, 205, 241},
            {spr_three_33, 140.5, 241},
            {spr_three_34, 109, 241},
            {spr_three_35, 266.5, 241},
            {spr_three_36, 237, 241},
            {spr_three_37, 176, 241},
            {spr_three_38, 179, 184.5},
        },
        {
            // block 4
            {spr_three_39, 322, 161.5},
            {spr_three_40, 430, 161.5},
            {spr_three_42, 435, 95},
            {spr_three_43, 358, 95},
            {spr_three_44, 379.5, 95},
            {spr_three_45, 405.5, 95},
            {spr_three_46, 335, 95},
            {spr_three_47, 289, 95},
            {spr_three_48, 459, 95},
            {spr_three_49, 311, 95},
            {spr_three_50, 438.5, 23},
            {spr_three_1, 243, 22.5},
        },
        {
            // block 5
            {spr_three_51, 242.5, 161.5},
            {spr_three_52, 143.5, 161.5},
            {spr_three_53, 226.5, 95},
            {spr_three_54, 134, 95},
            {spr_three_55, 269.5, 95},
            {spr_three_56, 186.5, 95},
            {spr_three_57, 109, 95},
            {spr_three_58, 250, 95},
            {spr_three_59, 164, 95},
            {spr_three_60, 203.5, 95},
            {spr_three_61, 129.5, 23},
            {spr_three_62, 228.5, 23},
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
            {spr_four_12, 193.5, 416},
            {spr_four_13, 140, 416},
            {spr_four_14, 157.5, 416},
            {spr_four_15, 230.5, 416},
            {spr_four_16, 109, 416},
            {spr_four_17, 250, 416},
            {spr_four_18, 268, 416},
            {spr_four_19, 176.5, 416},
            {spr_four_20, 179, 330.5},
        },
        {
            // block 2
            {spr_four_21, 441, 314.5},
            {spr_four_22, 333, 314.5},
            {spr_four_23, 419.5, 261.5},
            {spr_four_24, 376.5, 261.5},
            {spr_four_25, 287.5, 261.5},
            {spr_four_26, 459, 261.5},
            {spr_four_27, 331, 261.5},
            {spr_four_28, 386, 211},
        },
        {
            // block 3
            {spr_four_29, 132.5, 314.5},
            {spr_four_30, 231.5, 314.5},
            {spr_four_31, 244.5, 261.5},
            {spr_four_32, 139.5, 261.5},
            {spr_four_33, 186.5, 261.5},
            {spr_four_34, 109, 261.5},
            {spr_four_35, 267.5, 261.5},
            {spr_four_36, 212.5, 261.5},
            {spr_four_37, 170, 261.5},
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
            {spr_five_1, 425.5, 473},
            {spr_five_2, 317.5, 473},
            {spr_five_3, 353, 388},
            {spr_five_4, 400.5, 388},
            {spr_five_5, 297, 388},
            {spr_five_6, 459, 388},
            {spr_five_7, 331, 388},
            {spr_five_8, 386, 320},
        },
        {
            // block 1
            {spr_five_9, 253, 473},
            {spr_five_10, 123, 473},
            {spr_five_11, 197, 473},
            {spr_five_12, 268, 388},
            {spr_five_13, 192.5, 388},
            {spr_five_14, 137.5, 388},
            {spr_five_15, 230.5, 388},
            {spr_five_16, 172.5, 388},
            {spr_five_17, 109, 388},
            {spr_five_18, 210.5, 388},
            {spr_five_19, 155, 388},
            {spr_five_20, 250.5, 388},
            {spr_five_21, 179, 320},
        },
        {
            // block 2
            {spr_five_22, 427.5, 300},
            {spr_five_23, 319.5, 300},
            {spr_five_24, 383.5, 241},
            {spr_five_25, 335, 241},
            {spr_five_26, 459, 241},
            {spr_five_27, 420, 241},
            {spr_five_28, 291.5, 241},
            {spr_five_29, 371.5, 241},
            {spr_five_30, 332.5, 184.5},
            {spr_five_31, 440.5, 184.5},
        },
        {
            // block 3
            {spr_five_32, 143, 300},
            {spr_five_33, 242, 300},
            {spr_five_34, 177, 241},
            {spr_five_35, 228.5, 241},
            {spr_five_36, 201, 241},
            {spr_five_37, 109, 241},
            {spr_five_38, 262.5, 241},
            {spr_five_39, 144.5, 241},
            {spr_five_40, 179, 184.5},
        },
        {
            // block 4
            {spr_five_41, 433, 160.5},
            {spr_five_42, 325.5, 160.5},
            {spr_five_43, 312, 95},
            {spr_five_44, 403, 95},
            {spr_five_45, 380, 95},
            {spr_five_46, 335.5, 95},
            {spr_five_47, 459, 95},
            {spr_five_48, 290.5, 95},
            {spr_five_49, 434, 95},
            {spr_five_50, 360, 95},
            {spr_five_51, 447, 26},
            {spr_five_52, 366.5, 26},
            {spr_five_53, 305.5, 26},
        },
        {
            // block 5
            {spr_five_54, 139.5, 160.5},
            {spr_five_55, 238.5, 160.5},
            {spr_five_56, 161, 95},
            {spr_five_57, 243, 95},
            {spr_five_58, 266, 95},
            {spr_five_59, 109, 95},
            {spr_five_60, 199.5, 95},
            {spr_five_61, 137, 95},
            {spr_five_62, 221.5, 95},
            {spr_five_63, 182, 95},
            {spr_five_64, 239, 26},
            {spr_five_65, 140, 26},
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
