// The back key, and the developers' keys that only a desktop reports.
#pragma once

#include <optional>
#include <string_view>

// clang-format off
enum class Key {
    back, left, right, up, down, enter, space, tab, backspace, insert, del, home, end, page_up, page_down,
    left_shift, right_shift, left_control, right_control, left_alt, right_alt,
    keypad_divide, keypad_multiply, keypad_plus, keypad_minus, right_button, wheel_up, wheel_down,
    a, b, c, d, e, f, g, h, i, j, k, l, m, n, o, p, q, r, s, t, u, v, w, x, y, z,
    digit_0, digit_1, digit_2, digit_3, digit_4, digit_5, digit_6, digit_7, digit_8, digit_9,
    keypad_0, keypad_1, keypad_2, keypad_3, keypad_4, keypad_5, keypad_6, keypad_7, keypad_8, keypad_9,
    f1, f2, f3, f4, f5, f6, f7, f8, f9, f10, f11, f12,
};
// clang-format on

inline constexpr int key_count = int(Key::f12) + 1;

/// From "back" or SDL's name of a key, in either case.
std::optional<Key> key_named(std::string_view spelling);
