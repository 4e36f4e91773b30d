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
            {spr_one_2, 325, 449},
            {spr_one_3, 365.5, 372},
            {spr_one_4, 443.5, 372},
            {spr_one_5, 308, 372},
            {spr_one_6, 433.5, 307},
            {spr_one_7, 325.5, 307},
            {spr_one_8, 331, 228},
            {spr_one_9, 458.5, 228},
            {spr_one_11, 370.5, 228},
            {spr_one_14, 295.5, 228},
            {spr_one_15, 407.5, 228},
        },
        {
            // block 1
            {spr_one_10, 208, 307},
            {spr_one_16, 179, 484},
            {spr_one_17, 237.5, 449},
            {spr_one_18, 138.5, 449},
            {spr_one_19, 257.5, 372},
            {spr_one_20, 172, 372},
            {spr_one_21, 117.5, 372},
            {spr_one_22, 212.5, 372},
            {spr_one_23, 133.5, 307},
            {spr_one_24, 189.5, 228},
            {spr_one_25, 113, 228},
            {spr_one_26, 222.5, 228},
            {spr_one_27, 258.5, 228},
            {spr_one_28, 160, 228},
        },
    };
    into.build2 = {
        {
            // block 0
            {spr_two_1, 347, 411},
            {spr_two_2, 456.5, 411},
            {spr_two_3, 299.5, 411},
            {spr_two_4, 396.5, 411},
            {spr_two_5, 386, 311},
        },
        {
            // block 1
            {spr_two_6, 192.5, 411},
            {spr_two_7, 142.5, 411},
            {spr_two_8, 239.5, 411},
            {spr_two_9, 264, 411},
            {spr_two_10, 104.5, 411},
            {spr_two_11, 169.5, 411},
            {spr_two_12, 215.5, 411},
            {spr_two_13, 179, 311},
        },
        {
            // block 2
            {spr_two_14, 408, 230},
            {spr_two_21, 283.5, 230},
            {spr_two_15, 337, 230},
            {spr_two_16, 458, 230},
            {spr_two_17, 373, 230},
            {spr_two_18, 459.5, 114},
            {spr_two_19, 398, 114},
            {spr_two_20, 302, 114},
            {spr_two_22, 349, 114},
        },
        {
            // block 3
            {spr_two_23, 150, 230},
            {spr_two_24, 265.5, 230},
            {spr_two_25, 205.5, 230},
            {spr_two_26, 175.5, 230},
            {spr_two_27, 109.5, 230},
            {spr_two_28, 237, 230},
            {spr_two_29, 258, 114},
            {spr_two_30, 222, 114},
            {spr_two_31, 111, 114},
            {spr_two_32, 156.5, 114},
            {spr_two_33, 189, 114},
        },
    };
    into.build3 = {
        {
            // block 0
            {spr_three_2, 319, 460.5},
            {spr_three_3, 427, 460.5},
            {spr_three_41, 153, 460.5},
            {spr_three_4, 333, 380.5},
            {spr_three_5, 440.5, 380.5},
            {spr_three_6, 386, 325},
        },
        {
            // block 1
            {spr_three_7, 234.5, 460.5},
            {spr_three_8, 109, 460.5},
            {spr_three_9, 179.5, 460.5},
            {spr_three_10, 208.5, 460.5},
            {spr_three_11, 261.5, 460.5},
            {spr_three_12, 244, 380.5},
            {spr_three_13, 141, 380.5},
            {spr_three_14, 192.5, 380.5},
            {spr_three_15, 166, 380.5},
            {spr_three_16, 105, 380.5},
            {spr_three_17, 217, 380.5},
            {spr_three_18, 267.5, 380.5},
            {spr_three_19, 237, 325},
            {spr_three_20, 138, 325},
        },
        {
            // block 2
            {spr_three_21, 439.5, 300},
            {spr_three_22, 331.5, 300},
            {spr_three_23, 291, 241},
            {spr_three_24, 385, 241},
            {spr_three_25, 461.5, 241},
            {spr_three_26, 352, 241},
            {spr_three_27, 320, 241},
            {spr_three_28, 415.5, 241},
            {spr_three_29, 386, 184.5},
        },
        {
            // block 3
            {spr_three_30, 133, 300},
            {spr_three_31, 232, 300},
            {spr_three_32, 176.5, 241},
            {spr_three_33, 203, 241},
            {spr_three_34, 108, 241},
            {spr_three_35, 263, 241},
            {spr_three_36, 232.5, 241},
            {spr_three_37, 150, 241},
            {spr_three_38, 179, 184.5},
        },
        {
            // block 4
            {spr_three_39, 433.5, 161.5},
            {spr_three_40, 325.5, 161.5},
            {spr_three_42, 430.5, 95},
            {spr_three_43, 339, 95},
            {spr_three_44, 405, 95},
            {spr_three_45, 360, 95},
            {spr_three_46, 382, 95},
            {spr_three_47, 469.5, 95},
            {spr_three_48, 317, 95},
            {spr_three_49, 292, 95},
            {spr_three_1, 243, 22.5},
            {spr_three_50, 433.5, 22.5},
        },
        {
            // block 5
            {spr_three_51, 143, 161.5},
            {spr_three_52, 242, 161.5},
            {spr_three_53, 267, 95},
            {spr_three_54, 103, 95},
            {spr_three_55, 247.5, 95},
            {spr_three_56, 158.5, 95},
            {spr_three_57, 136.5, 95},
            {spr_three_58, 180.5, 95},
            {spr_three_59, 227.5, 95},
            {spr_three_60, 203.5, 95},
            {spr_three_61, 134.5, 22.5},
            {spr_three_62, 233.5, 22.5},
        },
    };
    into.build4 = {
        {
            // block 0
            {spr_four_58_door, 375, 416},
            {spr_four_1, 291.5, 416},
            {spr_four_2, 320, 416},
            {spr_four_3, 435, 416},
            {spr_four_4, 474.5, 416},
            {spr_four_5, 338, 330.5},
            {spr_four_6, 378, 330.5},
            {spr_four_7, 419, 330.5},
            {spr_four_8, 467, 330.5},
            {spr_four_9, 298, 330.5},
        },
        {
            // block 1
            {spr_four_10, 248.5, 416},
            {spr_four_12, 175.5, 416},
            {spr_four_13, 231.5, 416},
            {spr_four_14, 104.5, 416},
            {spr_four_15, 195.5, 416},
            {spr_four_16, 154.5, 416},
            {spr_four_17, 267.5, 416},
            {spr_four_18, 214, 416},
            {spr_four_19, 136, 416},
            {spr_four_20, 179, 330.5},
        },
        {
            // block 2
            {spr_four_21, 319, 314.5},
            {spr_four_22, 427, 314.5},
            {spr_four_23, 414.5, 261.5},
            {spr_four_24, 329.5, 261.5},
            {spr_four_25, 372.5, 261.5},
            {spr_four_26, 294.5, 261.5},
            {spr_four_27, 463, 261.5},
            {spr_four_28, 386, 211},
        },
        {
            // block 3
            {spr_four_29, 240.5, 314.5},
            {spr_four_30, 141.5, 314.5},
            {spr_four_31, 195, 261.5},
            {spr_four_32, 243, 261.5},
            {spr_four_33, 108, 261.5},
            {spr_four_34, 147, 261.5},
            {spr_four_35, 219, 261.5},
            {spr_four_36, 169.5, 261.5},
            {spr_four_37, 267.5, 261.5},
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
            {spr_four_44, 304, 76},
            {spr_four_45, 375, 76},
            {spr_four_46, 457, 76},
            {spr_four_47, 329, 32},
            {spr_four_48, 437, 32},
        },
        {
            // block 5
            {spr_four_49, 234, 183},
            {spr_four_50, 135, 183},
            {spr_four_51, 115.5, 130},
            {spr_four_11, 185, 130},
            {spr_four_52, 248.5, 130},
            {spr_four_53, 135, 76},
            {spr_four_54, 234, 76},
            {spr_four_55, 135, 32},
            {spr_four_56, 234, 32},
        },
    };
    into.build5 = {
        {
            // block 0
            {spr_five_1, 432, 473},
            {spr_five_2, 324, 473},
            {spr_five_3, 334.5, 388},
            {spr_five_4, 458, 388},
            {spr_five_5, 297, 388},
            {spr_five_6, 372.5, 388},
            {spr_five_7, 406.5, 388},
            {spr_five_8, 386, 320},
        },
        {
            // block 1
            {spr_five_9, 249.5, 473},
            {spr_five_10, 125, 473},
            {spr_five_11, 196, 473},
            {spr_five_12, 135.5, 388},
            {spr_five_13, 230, 388},
            {spr_five_14, 175, 388},
            {spr_five_15, 268, 388},
            {spr_five_16, 192.5, 388},
            {spr_five_17, 248, 388},
            {spr_five_18, 211, 388},
            {spr_five_19, 155.5, 388},
            {spr_five_20, 103, 388},
            {spr_five_21, 179, 320},
        },
        {
            // block 2
            {spr_five_22, 438.5, 300},
            {spr_five_23, 331, 300},
            {spr_five_24, 296, 241},
            {spr_five_25, 357.5, 241},
            {spr_five_26, 467, 241},
            {spr_five_27, 422, 241},
            {spr_five_28, 329.5, 241},
            {spr_five_29, 386.5, 241},
            {spr_five_30, 328.5, 184.5},
            {spr_five_31, 436.5, 184.5},
        },
        {
            // block 3
            {spr_five_32, 143.5, 300},
            {spr_five_33, 242.5, 300},
            {spr_five_34, 235.5, 241},
            {spr_five_35, 206, 241},
            {spr_five_36, 106.5, 241},
            {spr_five_37, 150, 241},
            {spr_five_38, 265.5, 241},
            {spr_five_39, 181, 241},
            {spr_five_40, 179, 184.5},
        },
        {
            // block 4
            {spr_five_41, 322, 160.5},
            {spr_five_42, 430, 160.5},
            {spr_five_43, 337, 95},
            {spr_five_44, 428.5, 95},
            {spr_five_45, 382, 95},
            {spr_five_46, 466, 95},
            {spr_five_47, 311.5, 95},
            {spr_five_48, 359, 95},
            {spr_five_49, 288.5, 95},
            {spr_five_50, 407, 95},
            {spr_five_51, 309.5, 26},
            {spr_five_52, 447, 26},
            {spr_five_53, 370.5, 26},
        },
        {
            // block 5
            {spr_five_54, 229, 160.5},
            {spr_five_55, 130.5, 160.5},
            {spr_five_56, 247.5, 95},
            {spr_five_57, 204, 95},
            {spr_five_58, 161, 95},
            {spr_five_59, 106.5, 95},
            {spr_five_60, 180, 95},
            {spr_five_61, 268, 95},
            {spr_five_62, 226.5, 95},
            {spr_five_63, 142.5, 95},
            {spr_five_64, 135.5, 26},
            {spr_five_65, 234.5, 26},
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
