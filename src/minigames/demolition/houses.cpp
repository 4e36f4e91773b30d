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
            {spr_one_2, 295, 228},
            {spr_one_3, 328.5, 237.5},
            {spr_one_4, 366.5, 229.5},
            {spr_one_5, 402, 225},
            {spr_one_6, 437.5, 227},
            {spr_one_7, 476, 233},
            {spr_one_8, 298.5, 363},
            {spr_one_9, 338.5, 364.5},
            {spr_one_11, 383, 359},
            {spr_one_14, 425.5, 369.5},
            {spr_one_15, 468.5, 358.5},
        },
        {
            // block 1
            {spr_one_10, 208, 307},
            {spr_one_16, 94.5, 231.5},
            {spr_one_17, 125, 231.5},
            {spr_one_18, 159, 227.5},
            {spr_one_19, 196, 231},
            {spr_one_20, 228.5, 231.5},
            {spr_one_21, 259.5, 227.5},
            {spr_one_22, 100.5, 360.5},
            {spr_one_23, 141, 363.5},
            {spr_one_24, 179, 366},
            {spr_one_25, 258.5, 363},
            {spr_one_26, 108, 460.5},
            {spr_one_27, 168.5, 460},
            {spr_one_28, 239.5, 462},
        },
    };
    into.build2 = {
        {
            // block 0
            {spr_two_1, 388.5, 317.5},
            {spr_two_2, 336, 379},
            {spr_two_3, 444, 379},
            {spr_two_4, 328, 458.5},
            {spr_two_5, 436, 458},
        },
        {
            // block 1
            {spr_two_6, 123.5, 317.5},
            {spr_two_7, 222.5, 317},
            {spr_two_8, 113, 377.5},
            {spr_two_9, 173.5, 379.5},
            {spr_two_10, 239.5, 380},
            {spr_two_11, 115, 457.5},
            {spr_two_12, 184, 458.5},
            {spr_two_13, 248, 459},
        },
        {
            // block 2
            {spr_two_21, 283.5, 230},
            {spr_two_14, 318.5, 105},
            {spr_two_15, 396, 107.5},
            {spr_two_16, 464, 105.5},
            {spr_two_17, 332, 166},
            {spr_two_18, 440, 168},
            {spr_two_19, 356.5, 245},
            {spr_two_20, 410.5, 240},
            {spr_two_22, 469, 242},
        },
        {
            // block 3
            {spr_two_23, 102, 105},
            {spr_two_24, 148, 104.5},
            {spr_two_25, 196.5, 106.5},
            {spr_two_26, 249.5, 108},
            {spr_two_27, 133, 167},
            {spr_two_28, 232.5, 167.5},
            {spr_two_29, 108.5, 222.5},
            {spr_two_30, 171.5, 221},
            {spr_two_31, 242, 220},
            {spr_two_32, 127.5, 276.5},
            {spr_two_33, 226.5, 276},
        },
    };
    into.build3 = {
        {
            // block 0
            {spr_three_41, 153, 451.5},
            {spr_three_2, 319, 361.5},
            {spr_three_3, 397, 359},
            {spr_three_4, 464, 359.5},
            {spr_three_5, 377.5, 452.5},
            {spr_three_6, 454, 450},
        },
        {
            // block 1
            {spr_three_7, 107.5, 331},
            {spr_three_8, 172.5, 332.5},
            {spr_three_9, 244, 332.5},
            {spr_three_10, 103.5, 377},
            {spr_three_11, 154, 378},
            {spr_three_12, 208.5, 377.5},
            {spr_three_13, 257.5, 380},
            {spr_three_14, 95.5, 453.5},
            {spr_three_15, 123.5, 450.5},
            {spr_three_16, 151.5, 450},
            {spr_three_17, 180.5, 451.5},
            {spr_three_18, 206, 450},
            {spr_three_19, 235.5, 453.5},
            {spr_three_20, 265.5, 448.5},
        },
        {
            // block 2
            {spr_three_21, 394, 174.5},
            {spr_three_22, 300, 211.5},
            {spr_three_23, 350.5, 210},
            {spr_three_24, 405.5, 210},
            {spr_three_25, 463, 209},
            {spr_three_26, 304, 281},
            {spr_three_27, 353, 277},
            {spr_three_28, 412, 278.5},
            {spr_three_29, 470.5, 280},
        },
        {
            // block 3
            {spr_three_30, 200.5, 174.5},
            {spr_three_31, 104.5, 211.5},
            {spr_three_32, 153.5, 207},
            {spr_three_33, 199.5, 211.5},
            {spr_three_34, 249.5, 210},
            {spr_three_35, 101.5, 281},
            {spr_three_36, 149.5, 278},
            {spr_three_37, 200.5, 280.5},
            {spr_three_38, 251, 277},
        },
        {
            // block 4
            {spr_three_1, 243, 22.5},
            {spr_three_39, 333, 25},
            {spr_three_40, 441, 25},
            {spr_three_42, 349.5, 69.5},
            {spr_three_43, 390, 70.5},
            {spr_three_44, 429, 70.5},
            {spr_three_45, 470.5, 71},
            {spr_three_46, 298.5, 135.5},
            {spr_three_47, 339, 137},
            {spr_three_48, 385.5, 138},
            {spr_three_49, 431.5, 135},
            {spr_three_50, 472.5, 136},
        },
        {
            // block 5
            {spr_three_51, 127.5, 24.5},
            {spr_three_52, 227, 25.5},
            {spr_three_53, 96.5, 69},
            {spr_three_54, 132.5, 68.5},
            {spr_three_55, 174, 70},
            {spr_three_56, 215.5, 71},
            {spr_three_57, 256.5, 71.5},
            {spr_three_58, 101, 135},
            {spr_three_59, 144, 135},
            {spr_three_60, 182, 137},
            {spr_three_61, 221, 138.5},
            {spr_three_62, 261.5, 137.5},
        },
    };
    into.build4 = {
        {
            // block 0
            {spr_four_58_door, 375, 416},
            {spr_four_1, 298, 349},
            {spr_four_2, 338, 349},
            {spr_four_3, 378, 349},
            {spr_four_4, 419, 349},
            {spr_four_5, 467, 349},
            {spr_four_6, 291.5, 434},
            {spr_four_7, 320, 434},
            {spr_four_8, 435, 434},
            {spr_four_9, 474.5, 434},
        },
        {
            // block 1
            {spr_four_10, 115, 348.5},
            {spr_four_12, 184.5, 349.5},
            {spr_four_13, 248.5, 348.5},
            {spr_four_14, 101, 405.5},
            {spr_four_15, 152, 406},
            {spr_four_16, 208.5, 407.5},
            {spr_four_17, 257, 405},
            {spr_four_18, 116.5, 469},
            {spr_four_19, 185.5, 467},
            {spr_four_20, 248, 468.5},
        },
        {
            // block 2
            {spr_four_21, 307, 233},
            {spr_four_22, 358, 233},
            {spr_four_23, 406, 234},
            {spr_four_24, 463.5, 233},
            {spr_four_25, 301.5, 296},
            {spr_four_26, 359.5, 295},
            {spr_four_27, 420, 296},
            {spr_four_28, 470, 293},
        },
        {
            // block 3
            {spr_four_29, 96.5, 235},
            {spr_four_30, 139, 233.5},
            {spr_four_31, 183.5, 233.5},
            {spr_four_32, 220, 231.5},
            {spr_four_33, 258.5, 233},
            {spr_four_34, 103, 296.5},
            {spr_four_35, 142, 294.5},
            {spr_four_36, 181.5, 296},
            {spr_four_37, 223.5, 291.5},
            {spr_four_38, 260.5, 296},
        },
        {
            // block 4
            {spr_four_39, 329, 32},
            {spr_four_40, 437, 32},
            {spr_four_41, 304, 79},
            {spr_four_42, 375, 79},
            {spr_four_43, 457, 79},
            {spr_four_44, 315, 130},
            {spr_four_11, 380, 130},
            {spr_four_45, 451, 130},
            {spr_four_46, 304, 180},
            {spr_four_47, 375, 180},
            {spr_four_48, 457, 180},
        },
        {
            // block 5
            {spr_four_49, 135, 32},
            {spr_four_50, 234, 32},
            {spr_four_51, 135, 79},
            {spr_four_52, 234, 79},
            {spr_four_53, 118.5, 130},
            {spr_four_11, 185, 130},
            {spr_four_54, 245.5, 130},
            {spr_four_55, 135, 180},
            {spr_four_56, 234, 180},
        },
    };
    into.build5 = {
        {
            // block 0
            {spr_five_1, 329.5, 331.5},
            {spr_five_2, 438, 332.5},
            {spr_five_3, 331, 377.5},
            {spr_five_4, 439, 378.5},
            {spr_five_5, 306, 453},
            {spr_five_6, 363.5, 450},
            {spr_five_7, 416, 452.5},
            {spr_five_8, 466, 450},
        },
        {
            // block 1
            {spr_five_9, 107, 333.5},
            {spr_five_10, 176.5, 332},
            {spr_five_11, 248.5, 331},
            {spr_five_12, 102, 378},
            {spr_five_13, 151, 379},
            {spr_five_14, 205.5, 377.5},
            {spr_five_15, 255.5, 377.5},
            {spr_five_16, 97, 449.5},
            {spr_five_17, 129, 450},
            {spr_five_18, 161.5, 454},
            {spr_five_19, 196, 450},
            {spr_five_20, 230.5, 452},
            {spr_five_21, 263, 451.5},
        },
        {
            // block 2
            {spr_five_22, 412.5, 174.5},
            {spr_five_23, 305, 209},
            {spr_five_24, 361, 208.5},
            {spr_five_25, 414.5, 209.5},
            {spr_five_26, 466.5, 213},
            {spr_five_27, 300, 276.5},
            {spr_five_28, 343, 281.5},
            {spr_five_29, 389, 279},
            {spr_five_30, 434, 278.5},
            {spr_five_31, 474, 280},
        },
        {
            // block 3
            {spr_five_32, 156.5, 174.5},
            {spr_five_33, 101, 209.5},
            {spr_five_34, 148.5, 211.5},
            {spr_five_35, 197.5, 207.5},
            {spr_five_36, 249.5, 211},
            {spr_five_37, 106.5, 277},
            {spr_five_38, 158, 281.5},
            {spr_five_39, 210, 277},
            {spr_five_40, 256.5, 281.5},
        },
        {
            // block 4
            {spr_five_41, 330.5, 24.5},
            {spr_five_42, 438.5, 25.5},
            {spr_five_43, 299.5, 71},
            {spr_five_44, 346.5, 71.5},
            {spr_five_45, 392, 69},
            {spr_five_46, 429, 68.5},
            {spr_five_47, 469.5, 69.5},
            {spr_five_48, 295.5, 137.5},
            {spr_five_49, 332, 139},
            {spr_five_50, 367, 132},
            {spr_five_51, 401, 137},
            {spr_five_52, 437, 135},
            {spr_five_53, 474.5, 137.5},
        },
        {
            // block 5
            {spr_five_54, 122, 25},
            {spr_five_55, 221, 25},
            {spr_five_56, 98, 71},
            {spr_five_57, 134.5, 70.5},
            {spr_five_58, 178, 71.5},
            {spr_five_59, 219, 69.5},
            {spr_five_60, 256.5, 67},
            {spr_five_61, 97, 136.5},
            {spr_five_62, 136, 138},
            {spr_five_63, 181.5, 138},
            {spr_five_64, 224, 132},
            {spr_five_65, 260.5, 138},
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
