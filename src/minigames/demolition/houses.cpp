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
            {spr_one_2, 406.5, 362.5},
            {spr_one_3, 330.5, 362.5},
            {spr_one_4, 296, 362.5},
            {spr_one_5, 458, 362.5},
            {spr_one_6, 369, 362.5},
            {spr_one_7, 322, 230},
            {spr_one_8, 464.5, 230},
            {spr_one_9, 355, 230},
            {spr_one_11, 293, 230},
            {spr_one_14, 417, 230},
            {spr_one_15, 386, 230},
        },
        {
            // block 1
            {spr_one_10, 208, 307},
            {spr_one_16, 245, 460.5},
            {spr_one_17, 118, 460.5},
            {spr_one_18, 184, 460.5},
            {spr_one_19, 193, 362.5},
            {spr_one_20, 160.5, 362.5},
            {spr_one_21, 261.5, 362.5},
            {spr_one_22, 111.5, 362.5},
            {spr_one_23, 235.5, 230},
            {spr_one_24, 147, 230},
            {spr_one_25, 106.5, 230},
            {spr_one_26, 208, 230},
            {spr_one_27, 262, 230},
            {spr_one_28, 176, 230},
        },
    };
    into.build2 = {
        {
            // block 0
            {spr_two_1, 321.5, 458},
            {spr_two_2, 430, 458},
            {spr_two_3, 328.5, 375},
            {spr_two_4, 436.5, 375},
            {spr_two_5, 389, 313},
        },
        {
            // block 1
            {spr_two_6, 252.5, 458},
            {spr_two_7, 197.5, 458},
            {spr_two_8, 124, 458},
            {spr_two_9, 253.5, 375},
            {spr_two_10, 210.5, 375},
            {spr_two_11, 112.5, 375},
            {spr_two_12, 169, 375},
            {spr_two_13, 179.5, 313},
        },
        {
            // block 2
            {spr_two_14, 382.5, 282},
            {spr_two_15, 346.5, 221.5},
            {spr_two_16, 458.5, 221.5},
            {spr_two_17, 393.5, 221.5},
            {spr_two_21, 283.5, 230},
            {spr_two_18, 355, 119.5},
            {spr_two_19, 456.5, 119.5},
            {spr_two_20, 399, 119.5},
            {spr_two_22, 304.5, 119.5},
        },
        {
            // block 3
            {spr_two_23, 179.5, 282},
            {spr_two_24, 109, 221.5},
            {spr_two_25, 263, 221.5},
            {spr_two_26, 191, 221.5},
            {spr_two_27, 155, 221.5},
            {spr_two_28, 228.5, 221.5},
            {spr_two_29, 262.5, 119.5},
            {spr_two_30, 109, 119.5},
            {spr_two_31, 188, 119.5},
            {spr_two_32, 226, 119.5},
            {spr_two_33, 154.5, 119.5},
        },
    };
    into.build3 = {
        {
            // block 0
            {spr_three_2, 319.5, 460.5},
            {spr_three_3, 428, 460.5},
            {spr_three_41, 153, 381.5},
            {spr_three_4, 373, 380.5},
            {spr_three_5, 444.5, 380.5},
            {spr_three_6, 383.5, 325},
        },
        {
            // block 1
            {spr_three_7, 227, 460.5},
            {spr_three_8, 111.5, 460.5},
            {spr_three_9, 161, 460.5},
            {spr_three_10, 191, 460.5},
            {spr_three_11, 263, 460.5},
            {spr_three_12, 220.5, 380.5},
            {spr_three_13, 168.5, 380.5},
            {spr_three_14, 242.5, 380.5},
            {spr_three_15, 143.5, 380.5},
            {spr_three_16, 106, 380.5},
            {spr_three_17, 265.5, 380.5},
            {spr_three_18, 195, 380.5},
            {spr_three_19, 228.5, 325},
            {spr_three_20, 129.5, 325},
        },
        {
            // block 2
            {spr_three_21, 332, 300},
            {spr_three_22, 440, 300},
            {spr_three_23, 291, 241},
            {spr_three_24, 384.5, 241},
            {spr_three_25, 461.5, 241},
            {spr_three_26, 352, 241},
            {spr_three_27, 320, 241},
            {spr_three_28, 415.5, 241},
            {spr_three_29, 387, 184.5},
        },
        {
            // block 3
            {spr_three_30, 133.5, 300},
            {spr_three_31, 232.5, 300},
            {spr_three_32, 176.5, 241},
            {spr_three_33, 203, 241},
            {spr_three_34, 108, 241},
            {spr_three_35, 263, 241},
            {spr_three_36, 232.5, 241},
            {spr_three_37, 150, 241},
            {spr_three_38, 182, 184.5},
        },
        {
            // block 4
            {spr_three_39, 326, 161.5},
            {spr_three_40, 434, 161.5},
            {spr_three_42, 430.5, 96},
            {spr_three_43, 339, 96},
            {spr_three_44, 405, 96},
            {spr_three_45, 360, 96},
            {spr_three_46, 382, 96},
            {spr_three_47, 469.5, 96},
            {spr_three_48, 317, 96},
            {spr_three_49, 292, 96},
            {spr_three_50, 434, 26},
            {spr_three_1, 243, 22.5},
        },
        {
            // block 5
            {spr_three_51, 241.5, 161.5},
            {spr_three_52, 141.5, 161.5},
            {spr_three_53, 267, 96},
            {spr_three_54, 247.5, 96},
            {spr_three_55, 180.5, 96},
            {spr_three_56, 158.5, 96},
            {spr_three_57, 103, 96},
            {spr_three_58, 136.5, 96},
            {spr_three_59, 227.5, 96},
            {spr_three_60, 203.5, 96},
            {spr_three_61, 234, 26},
            {spr_three_62, 135, 26},
        },
    };
    into.build4 = {
        {
            // block 0
            {spr_four_58_door, 375, 416},
            {spr_four_1, 291.5, 434},
            {spr_four_2, 320, 434},
            {spr_four_3, 435, 434},
            {spr_four_4, 474.5, 434},
            {spr_four_5, 298, 349},
            {spr_four_6, 338, 349},
            {spr_four_7, 378, 349},
            {spr_four_8, 419, 349},
            {spr_four_9, 467, 349},
        },
        {
            // block 1
            {spr_four_10, 141, 477},
            {spr_four_12, 239.5, 477},
            {spr_four_13, 196.5, 415},
            {spr_four_14, 108.5, 415},
            {spr_four_15, 157.5, 415},
            {spr_four_16, 231, 415},
            {spr_four_17, 262.5, 415},
            {spr_four_18, 197.5, 349},
            {spr_four_19, 124, 349},
            {spr_four_20, 252.5, 349},
        },
        {
            // block 2
            {spr_four_21, 390, 316},
            {spr_four_22, 352, 263},
            {spr_four_23, 383.5, 263},
            {spr_four_24, 466.5, 263},
            {spr_four_25, 419, 263},
            {spr_four_26, 324.5, 263},
            {spr_four_27, 295, 263},
            {spr_four_28, 390, 211},
        },
        {
            // block 3
            {spr_four_29, 234, 316},
            {spr_four_30, 134.5, 316},
            {spr_four_31, 243.5, 263},
            {spr_four_32, 195.5, 263},
            {spr_four_33, 104.5, 263},
            {spr_four_34, 168.5, 263},
            {spr_four_35, 267.5, 263},
            {spr_four_36, 140.5, 263},
            {spr_four_37, 218, 263},
            {spr_four_38, 183, 211},
        },
        {
            // block 4
            {spr_four_39, 457, 180},
            {spr_four_40, 304, 180},
            {spr_four_41, 375, 180},
            {spr_four_42, 315, 130},
            {spr_four_11, 380, 130},
            {spr_four_43, 451, 130},
            {spr_four_44, 304, 79},
            {spr_four_45, 375, 79},
            {spr_four_46, 457, 79},
            {spr_four_47, 329, 32},
            {spr_four_48, 437, 32},
        },
        {
            // block 5
            {spr_four_49, 234, 180},
            {spr_four_50, 135, 180},
            {spr_four_51, 118.5, 130},
            {spr_four_11, 185, 130},
            {spr_four_52, 245.5, 130},
            {spr_four_53, 135, 79},
            {spr_four_54, 234, 79},
            {spr_four_55, 135, 32},
            {spr_four_56, 234, 32},
        },
    };
    into.build5 = {
        {
            // block 0
            {spr_five_1, 326.5, 473},
            {spr_five_2, 434.5, 473},
            {spr_five_3, 334.5, 388},
            {spr_five_4, 461, 388},
            {spr_five_5, 408.5, 388},
            {spr_five_6, 374, 388},
            {spr_five_7, 294.5, 388},
            {spr_five_8, 393.5, 320},
        },
        {
            // block 1
            {spr_five_9, 191, 473},
            {spr_five_10, 250, 473},
            {spr_five_11, 120.5, 473},
            {spr_five_12, 268.5, 388},
            {spr_five_13, 152.5, 388},
            {spr_five_14, 210.5, 388},
            {spr_five_15, 103.5, 388},
            {spr_five_16, 231.5, 388},
            {spr_five_17, 173.5, 388},
            {spr_five_18, 250.5, 388},
            {spr_five_19, 135, 388},
            {spr_five_20, 193, 388},
            {spr_five_21, 180, 320},
        },
        {
            // block 2
            {spr_five_22, 432, 300},
            {spr_five_23, 324.5, 300},
            {spr_five_24, 325, 241},
            {spr_five_25, 464.5, 241},
            {spr_five_26, 419, 241},
            {spr_five_27, 357.5, 241},
            {spr_five_28, 388.5, 241},
            {spr_five_29, 294, 241},
            {spr_five_30, 436, 184.5},
            {spr_five_31, 328, 184.5},
        },
        {
            // block 3
            {spr_five_32, 237.5, 300},
            {spr_five_33, 138, 300},
            {spr_five_34, 261.5, 241},
            {spr_five_35, 204, 241},
            {spr_five_36, 176.5, 241},
            {spr_five_37, 106.5, 241},
            {spr_five_38, 148, 241},
            {spr_five_39, 232, 241},
            {spr_five_40, 181.5, 184.5},
        },
        {
            // block 4
            {spr_five_41, 322.5, 160.5},
            {spr_five_42, 431, 160.5},
            {spr_five_43, 339, 95},
            {spr_five_44, 431, 95},
            {spr_five_45, 313, 95},
            {spr_five_46, 405.5, 95},
            {spr_five_47, 289.5, 95},
            {spr_five_48, 363.5, 95},
            {spr_five_49, 468, 95},
            {spr_five_50, 383.5, 95},
            {spr_five_51, 373.5, 26},
            {spr_five_52, 306, 26},
            {spr_five_53, 453.5, 26},
        },
        {
            // block 5
            {spr_five_54, 234, 160.5},
            {spr_five_55, 134.5, 160.5},
            {spr_five_56, 203, 95},
            {spr_five_57, 266, 95},
            {spr_five_58, 158.5, 95},
            {spr_five_59, 225, 95},
            {spr_five_60, 106.5, 95},
            {spr_five_61, 180, 95},
            {spr_five_62, 243.5, 95},
            {spr_five_63, 140.5, 95},
            {spr_five_64, 240, 26},
            {spr_five_65, 142, 26},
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
