// The eleven things that lie beside the worker: his safety kit first, then three that are no part of it.
#pragma once

#include "assets/menus/dress_up.h"

struct Garment {
    std::string_view name; ///< in the play record
    Sprite sprite;
    // start and place are c_x_arr, c_y_arr and target_x, target_y, one garment at a time.
    Vec2 start;
    Vec2 place;    ///< on the worker
    Sprite back{}; ///< its inside, seen while it is not worn
    Vec2 back_offset{};
};

inline constexpr Garment garments[] = {
    {"vest", spr_dress_1, {528, 370}, {201, 266}, spr_dress_1_back, {0, -30}},
    {"helmet", spr_dress_2, {954, 404}, {200, 94}},
    {"glov_right_hand", spr_dress_3, {652, 402}, {100, 306}},
    {"glov_left_hand", spr_dress_4, {862, 332}, {300, 308}},
    {"right_knee", spr_dress_5, {737, 158}, {164, 379}, spr_dress_5_back, {14, 0}},
    {"left_knee", spr_dress_6, {771, 406}, {236, 380}, spr_dress_6_back, {-14, 0}},
    {"right_shoe", spr_dress_7, {950, 283}, {143, 428}},
    {"left_shoe", spr_dress_8, {814, 236}, {256, 431}},
    {"cowboy_hat", spr_dress_9, {698, 304}, {202, 94}},
    {"pullover", spr_dress_10, {531, 184}, {199, 264}},
    {"shorts", spr_dress_11, {921, 169}, {200, 346}, spr_dress_11_back, {0, -32}},
};

inline constexpr int garment_count = int(std::size(garments));
inline constexpr int safety_kit_size = 8;
/// Of the garments and of the worker.
inline constexpr double dress_up_scale = 0.36;

constexpr bool is_safety_kit(int item) {
    return item < safety_kit_size;
}

/// Each garment's sprite shows it hanging on the board in its first frame, and worn in its second.
inline constexpr int hanging_frame = 0;
inline constexpr int worn_frame = 1;

/// The part of the worker that a worn garment moves with; empty for his body, which keeps still.
constexpr std::string_view worn_on(int item) {
    if (item == 1)
        return "head";
    return item == 2 || item == 3 ? "arms" : "";
}

/// Empty for a number that is no garment's.
constexpr std::string_view scr_cloth_name(int item) {
    return item >= 0 && item < garment_count ? garments[item].name : std::string_view();
}
